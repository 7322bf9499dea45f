// "Печать ведомости": the statement of results printed from a sample results file, exported to
// PDF from the preview and read back as text.

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "db/results_database.h"
#include "preview_dialog.h"
#include "support/pdf_text.h"
#include "support/program_fixture.h"
#include "support/sample_files.h"
#include "support/widget_lookup.h"

namespace qor::test {
namespace {

class StatementPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results = program.configureProgramFolder();
    program.start();
  }

  // Presses "Печать ведомости"; the preview exports its pages to a PDF file and closes.
  // Returns the PDF's text (empty when no preview opened) and keeps the preview's pages.
  QString printStatement() {
    const QString pdf = scratch.filePath(QStringLiteral("statement%1.pdf").arg(++prints));
    program.dialogs.pickFile(pdf);
    bool previewOpened = false;
    OpenWatch<report::PreviewDialog> exportAndClose([&](report::PreviewDialog& preview) {
      previewOpened = true;
      connectedDuringPreview = program.windows().session().database().connected();
      pages.clear();
      for (const auto& page : preview.report().pages) pages << page.text();
      messages = preview.report().messages;
      preview.exportToPdf();
      preview.accept();
    });
    child<QPushButton>(program.windows().mainWindow(), "Button2")->click();
    return previewOpened && QFile::exists(pdf) ? pdfText(pdf) : QString();
  }

  ProgramFixture program;
  QTemporaryDir scratch;
  QString results;
  int prints = 0;
  bool connectedDuringPreview = false;
  QStringList pages, messages;
};

TEST_F(StatementPrintTest, PrintsEveryParticipantOfTheSchoolGroupedByGrade) {
  const QString text = printStatement();
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(connectedDuringPreview);
  EXPECT_FALSE(program.windows().session().database().connected());  // closed after the preview
  EXPECT_TRUE(program.dialogs.messages.isEmpty())
      << program.dialogs.messageTexts().join('\n').toStdString();
  ASSERT_EQ(program.dialogs.fileRequests.size(), 1);
  EXPECT_EQ(program.dialogs.fileRequests[0].kind, app::FileRequest::Kind::Save);

  const auto school = queryRows(results, "select Name_School from Schools where Dest=1");
  const auto region = queryRows(results, "select Name_Region from Region where Dest=1");
  ASSERT_EQ(school.size(), 1);
  for (const QString& expected :
       {school[0][0], region[0][0], QStringLiteral("Результаты конкурса \"Qor-2012\""),
        QStringLiteral("1. Результаты в школе"), QStringLiteral("Класс 1"),
        QStringLiteral("Класс 11"), QStringLiteral("2. Средние баллы по параллелям"),
        QStringLiteral("3. Количество участников по параллелям"), QStringLiteral("Страница 1")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

  // Every participant of the file's school, once; the grade outside 1 to 11 after all grades.
  const auto participants = queryRows(
      results,
      "select a.Surname, a.Name, a.Class from Answers a join Schools s on a.Code1=s.Code1 and "
      "a.Code2=s.Code2 and a.Code3=s.Code3 where s.Dest=1");
  ASSERT_FALSE(participants.isEmpty());
  const QString joined = pages.join('\n');
  for (const QStringList& row : participants) {
    const QString name = row[0] + ' ' + row[1];
    const auto namesakes =
        std::count_if(participants.begin(), participants.end(),
                      [&](const QStringList& other) { return other[0] + ' ' + other[1] == name; });
    EXPECT_EQ(joined.count(name), namesakes) << name.toStdString();
  }
  EXPECT_GT(joined.indexOf(QStringLiteral("Класс 99")), joined.indexOf(QStringLiteral("Класс 11")));
}

TEST_F(StatementPrintTest, PrintingTwiceGivesTheSamePagesAndShowsSavedEdits) {
  const QString first = printStatement();
  const QStringList firstPages = pages;
  EXPECT_EQ(printStatement(), first);
  EXPECT_EQ(pages, firstPages);

  const auto someone =
      queryRows(results, "select first 1 ID, Surname, Name from Answers order by ID");
  runStatements(results, {QStringLiteral("update Answers set Surname='Переименованный' where ID=%1")
                              .arg(someone[0][0])});
  const QString edited = printStatement();
  EXPECT_TRUE(edited.contains(QStringLiteral("Переименованный ") + someone[0][2]));
}

TEST_F(StatementPrintTest, AMissingTemplateGivesAnEmptyPreviewWithoutAMessage) {
  QTemporaryDir elsewhere;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(elsewhere.path());
  printStatement();
  QDir::setCurrent(previous);
  EXPECT_TRUE(pages.isEmpty());
  EXPECT_TRUE(program.dialogs.messages.isEmpty());
}

TEST_F(StatementPrintTest, AQueryThatCannotOpenIsReportedAndNothingIsShown) {
  program.windows().session().letGo();
  runStatements(results, {QStringLiteral("drop table Count_forReportNew")});
  EXPECT_TRUE(printStatement().isEmpty());
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_TRUE(
      program.windows().session().database().connected());  // the print was abandoned midway
}

}  // namespace
}  // namespace qor::test
