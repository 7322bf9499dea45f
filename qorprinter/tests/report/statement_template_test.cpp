// The statement template shipped with the program, prepared from rows shaped like the results
// file's and checked on paper (as PDF text).
#include "page_renderer.h"
#include "report.h"
#include "statement_sample.h"
#include "support/pdf_text.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;
using namespace qor::test;

TEST(StatementTemplate, LoadsWithoutWarningsAndPrintsEverySection) {
  StatementSample sample(40);
  Report report(&sample.registry);
  ASSERT_TRUE(report.loadFromFile(QOR_TEMPLATE_SOURCE_DIR "/MainFerp.fr3"));
  EXPECT_TRUE(report.definition().warnings.isEmpty())
      << report.definition().warnings.join('\n').toStdString();
  const PreparedReport prepared = report.prepare();
  EXPECT_TRUE(prepared.messages.isEmpty()) << prepared.messages.join('\n').toStdString();
  ASSERT_GE(prepared.pages.size(), 2u);

  QTemporaryDir dir;
  const QString pdf = qEnvironmentVariableIsSet("QOR_KEEP_PDF")
                          ? qEnvironmentVariable("QOR_KEEP_PDF")
                          : dir.filePath("statement.pdf");
  exportPdf(prepared, pdf);
  const QString first = pdfText(pdf, 1);
  for (const char* expected : {"50123",
                               "QOR 2012",
                               "Центральный Оргкомитет конкурса \"Qor\"",
                               "Результаты конкурса \"Qor-2012\"",
                               "Московская область",
                               "Район (населенный пункт)",
                               "Городской округ Королёв",
                               "МБОУ СОШ № 7",
                               "(Код",
                               "1. Результаты в школе",
                               "Класс 1",
                               "Фамилия и имя",
                               "районе",
                               "Процент*",
                               "(5 баллов)",
                               "Иванов Участник1",
                               "aBcde.xaBcd",
                               "* В графе 'Процент' указан процент участников",
                               "*** Для учащихся 1-3 классов процент не определяется",
                               "Страница 1"}) {
    EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected;
  }
  const QString all = pdfText(pdf);
  for (const char* expected :
       {"Класс 11", "2. Средние баллы по параллелям", "Номер задания", "По России",
        "3. Количество участников по параллелям", "В регионе", "Итого", "4. Ответы к задачам",
        "10-11 кл", "Ведомость составлена"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_TRUE(QString(all).remove(' ').contains("**********"));
  // The page-1 notes are not repeated on later pages; page numbers are, and so is the school
  // code in the page header after the last participant.
  const QString last = pdfText(pdf, static_cast<int>(prepared.pages.size()));
  EXPECT_TRUE(last.contains("50123"));
  EXPECT_FALSE(last.contains("В графе"));
  EXPECT_TRUE(last.contains(QString("Страница %1").arg(prepared.pages.size())));
}

TEST(StatementTemplate, EveryCellOfARowStretchesWithAWrappedName) {
  StatementSample sample(11);
  // A name too long for its column wraps to a second line: the row grows, and every cell of it
  // must grow along, or the frames of the short cells leave a line through the row.
  QList<QVariantList> rows;
  const QStringList fields = sample.participants.fieldNames();
  for (sample.participants.first(); !sample.participants.eof(); sample.participants.next()) {
    QVariantList row;
    for (const QString& f : fields) row << sample.participants.value(f);
    rows << row;
  }
  rows[0][fields.indexOf("NAME")] = "Константинопольская-Преображенская Александра-Виктория";
  rows[0][fields.indexOf("BETTERTHANINRUSSIA")] = "0.5";
  sample.participants.setRows(rows);
  Report report(&sample.registry);
  ASSERT_TRUE(report.loadFromFile(QOR_TEMPLATE_SOURCE_DIR "/MainFerp.fr3"));
  const PreparedReport prepared = report.prepare();
  ASSERT_FALSE(prepared.pages.empty());
  QRectF name;
  for (const PreparedItem& item : prepared.pages[0].items)
    if (item.objectName == "CellNAME" && item.text.startsWith("Константинопольская"))
      name = item.rect;
  ASSERT_GT(name.height(), 18) << "the name did not wrap";
  int cells = 0;
  for (const PreparedItem& item : prepared.pages[0].items) {
    if (std::abs(item.rect.top() - name.top()) > 0.01 || item.objectName == "CellNAME") continue;
    ++cells;
    EXPECT_DOUBLE_EQ(item.rect.bottom(), name.bottom()) << item.objectName.toStdString();
  }
  EXPECT_EQ(cells, 8);
}
