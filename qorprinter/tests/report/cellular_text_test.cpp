// Texts written one character to a cell, as forms ask for a name or an account number: every
// character in a box of its own, the row's empty boxes drawn too.
#include "fr3_fixture.h"
#include "fr3_saver.h"

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// Where the page's content starts: the 10 mm margins, in pixels.
constexpr double kMargin = 10 * 96 / 25.4;

// A box 200 wide and 50 tall for cells 20 by 20, 5 apart across and 10 down: eight cells to a
// row, two rows.
QByteArray form(const QString& text, const QString& extra = {}) {
  return fr3Report(QStringLiteral("<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"100\">"
                                  "<TfrxCellularTextObject Name=\"Surname\" Left=\"10\" "
                                  "Top=\"10\" Width=\"200\" Height=\"50\" CellWidth=\"20\" "
                                  "CellHeight=\"20\" HorzSpacing=\"5\" VertSpacing=\"10\" "
                                  "Frame.Typ=\"15\" %2 Text=\"%1\"/></TfrxReportTitle>")
                       .arg(text, extra));
}

}  // namespace

TEST(CellularText, EachCharacterTakesACellAndTheRowsEmptyCellsAreDrawn) {
  struct Case {
    QString text;
    QStringList rows;  // the cells' characters, "_" for an empty one
  };
  const Case cases[] = {
      {"ИВАНОВ", {"ИВАНОВ__", "________"}},
      {"ПЕТРОВА-ВОДКИНА", {"ПЕТРОВА-", "ВОДКИНА_"}},
      {"АБВГДЕЁЖЗИЙКЛМНОП", {"АБВГДЕЁЖ", "ЗИЙКЛМНО", "П_______"}},  // the text needs a third
      {"12&#13;&#10;34", {"12______", "34______"}},  // a line break starts the next row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const ReportTemplate report = parseTemplate(form(c.text), "t.fr3");
    EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join('\n').toStdString();
    const PreparedReport prepared = prepareReport(report, nullptr);
    ASSERT_EQ(prepared.pages.size(), 1u);
    QStringList rows;
    for (const PreparedItem& item : prepared.pages[0].items) {
      const QPointF at = item.rect.topLeft() - QPointF(kMargin, kMargin);
      const int row = qRound((at.y() - 10) / 30);
      const int column = qRound((at.x() - 10) / 25);
      EXPECT_NEAR(at.y(), 10 + row * 30, 0.01);
      EXPECT_NEAR(at.x(), 10 + column * 25, 0.01);
      EXPECT_EQ(item.rect.size(), QSizeF(20, 20));
      EXPECT_EQ(item.frame.sides, 15);
      while (rows.size() <= row) rows << QString();
      rows[row] += item.text.isEmpty() ? QStringLiteral("_") : item.text;
    }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST(CellularText, CellsWithoutASizeAreAsTallAsTheBoxAndSquare) {
  const QByteArray xml = fr3Report(
      "<TfrxReportTitle Name=\"Title\" Width=\"700\" Height=\"100\">"
      "<TfrxCellularTextObject Name=\"Code\" Width=\"100\" Height=\"30\" Text=\"007\"/>"
      "</TfrxReportTitle>");
  const PreparedReport prepared = prepareReport(parseTemplate(xml, "t.fr3"), nullptr);
  const auto& items = prepared.pages.at(0).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2].rect.translated(-kMargin, -kMargin), QRectF(60, 0, 30, 30));
  EXPECT_EQ(items[2].text, "7");
  EXPECT_EQ(items[2].frame.sides, 0) << "no frame asked for";
}

TEST(CellularText, PrintsCharactersCentredInTheirCellsAndSavesBackAsWritten) {
  QTemporaryDir dir;
  const QString pdf = printToPdf(form("ИВАН"), dir);
  const auto words = pdfWords(pdf);
  for (int i = 0; i < 4; ++i) {
    const QString letter = QString("ИВАН")[i];
    const QRectF box = wordBox(words, letter).translated(-kMargin * 0.75, -kMargin * 0.75);
    ASSERT_FALSE(box.isEmpty()) << letter.toStdString();
    // In points: the cell's centre is 3/4 of its pixel place.
    EXPECT_NEAR(box.center().x(), (10 + i * 25 + 10) * 0.75, 1.5) << letter.toStdString();
    EXPECT_NEAR(box.center().y(), (10 + 10) * 0.75, 2.5) << letter.toStdString();
  }
  const ReportTemplate report = parseTemplate(form("ИВАН"), "t.fr3");
  const QByteArray saved = serializeTemplate(report);
  EXPECT_TRUE(saved.contains("<TfrxCellularTextObject Name=\"Surname\"")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("CellWidth=\"20\""));
  EXPECT_EQ(serializeTemplate(parseTemplate(saved, "t.fr3")), saved);
}
