#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTabWidget>

#include "app/widgets/data_grid.h"
#include "app/widgets/data_navigator.h"
#include "app/windows/data_editing_window.h"
#include "sample/sample_results.h"
#include "support/program_fixture.h"

namespace qor::test {

// The program started on a fresh sample results file, with the data-editing window opened from
// the main window as the user opens it; helpers act as the user does (typing, clicking a grid
// row or a page tab) and read what the window shows and what the file holds.
class EditWindowTest : public ::testing::Test {
 protected:
  // Configures the program folder with a sample file (made with `options`), starts the program
  // and presses "Редактировать данные".
  app::DataEditingWindow& openEditor(const sample::SampleOptions& options = {});
  // Ends the program and starts it again on the same file, then opens the window.
  app::DataEditingWindow& restartAndOpenEditor();
  // Presses "Редактировать данные" again (after the window was closed).
  app::DataEditingWindow& reopenEditor();
  app::DataEditingWindow& editor() { return program.windows().dataEditingWindow(); }

  // The window's controls, found by their object names.
  QTabWidget* pages() { return child<QTabWidget>(editor(), "PageControl1"); }
  QWidget* schoolPage() { return child<QWidget>(editor(), "TabSheet1"); }
  QWidget* participantsPage() { return child<QWidget>(editor(), "TabSheet2"); }
  QLineEdit* regionEdit() { return child<QLineEdit>(editor(), "DBEdit1"); }
  QLineEdit* municipalityEdit() { return child<QLineEdit>(editor(), "DBEdit2"); }
  QLineEdit* schoolEdit() { return child<QLineEdit>(editor(), "DBEdit3"); }
  QPushButton* saveSchoolButton() { return child<QPushButton>(editor(), "Button3"); }
  QPushButton* cancelSchoolButton() { return child<QPushButton>(editor(), "Button4"); }
  app::DataGrid* grid() { return child<app::DataGrid>(editor(), "DBGridEh1"); }
  app::DataNavigator* navigator() { return child<app::DataNavigator>(editor(), "DBNavigator1"); }
  QLineEdit* surnameEdit() { return child<QLineEdit>(editor(), "SEdit"); }
  QLineEdit* firstNameEdit() { return child<QLineEdit>(editor(), "NEdit"); }
  QPushButton* saveParticipantButton() { return child<QPushButton>(editor(), "Button1"); }
  QPushButton* cancelParticipantButton() { return child<QPushButton>(editor(), "Button2"); }

  // Replaces the text of an edit box keystroke by keystroke.
  static void type(QLineEdit* edit, const QString& text);
  // Clicks the surname cell of a row of the participants grid.
  void clickRow(int row);
  // Clicks the tab of a page.
  void clickPage(QWidget* page);

  // What the participants grid shows: its current row and the text of a cell by field name.
  int gridRow();
  QString gridText(int row, const QString& field);
  int gridRowCount();
  // The participant's ID in a grid row.
  QString idAt(int row) { return gridText(row, QStringLiteral("ID")); }

  // The first value of the first row of a query on the results file, read outside the program.
  QString fileValue(const QString& select);

  QString surnameInFile(const QString& id) {
    return fileValue("select Surname from Answers where ID=" + id);
  }

  // Expects the message at `index` to be a Yes/No question of the window with this text and
  // title.
  void expectQuestion(int index, const QString& text, const QString& title = {});
  QStringList messageTexts() { return program.dialogs.messageTexts(); }

  ProgramFixture program;
  QString file;
};

// The user's answer to a question of the window (Yes or No) as the test's parameter.
class EditQuestionTest : public EditWindowTest,
                         public ::testing::WithParamInterface<app::MessageButton> {
 protected:
  bool yes() const { return GetParam() == app::MessageButton::Yes; }
};

}  // namespace qor::test

namespace qor::app {
// The answer's name in test names, not its bytes.
inline void PrintTo(MessageButton answer, std::ostream* os) {
  *os << (answer == MessageButton::Yes ? "Yes" : answer == MessageButton::No ? "No" : "Other");
}
}  // namespace qor::app
