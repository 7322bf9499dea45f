// "Печать ведомости": the statement of results printed from a sample results file, exported to
// PDF from the preview and read back as text.

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "db/results_database.h"
#include "preview/preview_dialog.h"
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
    OpenWatch<preview::PreviewDialog> exportAndClose([&](preview::PreviewDialog& preview) {
      previewOpened = true;
      connectedDuringPreview = program.windows().session().database().connected();
      pages.clear();
      for (const auto& page : preview.report().pages) pages << page.text();
      messages = preview.report().messages;
      shown = preview.report();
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
  report::PreparedReport shown;  // the last preview's pages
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
  // The export is offered under the document's own name, not the template's.
  const auto code = queryRows(results, "select Code1||Code2||Code3 from Schools where Dest=1");
  ASSERT_EQ(code.size(), 1);
  EXPECT_EQ(QFileInfo(program.dialogs.fileRequests[0].directory).fileName(),
            QStringLiteral("Ведомость — школа %1.pdf").arg(code[0][0]));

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
  // That grade is headed with the grade the participant has, as the editor and her certificate
  // show it, not with the number that sorts it last.
  EXPECT_GT(joined.indexOf(QRegularExpression(QStringLiteral("Класс 0(?!\\d)"))),
            joined.indexOf(QStringLiteral("Класс 11")));
  EXPECT_FALSE(joined.contains(QStringLiteral("Класс 99")));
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

TEST_F(StatementPrintTest, TheAnswersTableShowsTheRightAnswersOrSaysTheFileHasNone) {
  printStatement();
  // The participants' answer sheets of the school, task by task, per grade.
  const auto sheets = queryRows(
      results,
      "select a.Class, a.Result1||a.Result2||coalesce(a.Result3,'') from Answers a join Schools "
      "s on a.Code1=s.Code1 and a.Code2=s.Code2 and a.Code3=s.Code3 where s.Dest=1");
  const int groups[5][2] = {{2, 3}, {4, 6}, {7, 8}, {8, 9}, {10, 11}};
  int filled = 0;
  for (const auto& page : shown.pages)
    for (const auto& item : page.items) {
      static const QRegularExpression cell(QStringLiteral("^Answer(\\d)_(\\d+)$"));
      const auto match = cell.match(item.objectName);
      if (!match.hasMatch() || item.text.isEmpty()) continue;
      ++filled;
      const int group = match.captured(1).toInt() - 1, task = match.captured(2).toInt() - 1;
      // The answer is a capital some participant of those grades wrote for that task.
      EXPECT_EQ(item.text, item.text.toUpper()) << item.objectName.toStdString();
      const bool written = std::any_of(sheets.begin(), sheets.end(), [&](const QStringList& row) {
        const int grade = row[0].toInt();
        return grade >= groups[group][0] && grade <= groups[group][1] &&
               row[1].mid(task, 1) == item.text;
      });
      EXPECT_TRUE(written) << item.objectName.toStdString() << " " << item.text.toStdString();
    }
  EXPECT_GT(filled, 0) << "the table is empty although the file has answers";

  // A file without answers says so instead of printing an empty table.
  program.windows().session().letGo();
  runStatements(results, {QStringLiteral("update Answers set Result1='', Result2='', Result3=''")});
  printStatement();
  EXPECT_TRUE(pages.join(u'\n').contains(
      QStringLiteral("4. Ответы к задачам: в файле результатов ответов нет")));
  for (const auto& page : shown.pages)
    for (const auto& item : page.items)
      EXPECT_FALSE(item.objectName.startsWith(QStringLiteral("Answer")))
          << item.objectName.toStdString();
}

}  // namespace
}  // namespace qor::test
