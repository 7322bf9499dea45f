/*
 * Carries out the helpers of EditWindowTest by driving real widgets: the editor opens by clicking
 * the main window's Button1, text reaches edit boxes as key events, and grid and tab clicks land
 * at the centre of the cell's or tab's rectangle. It also checks recorded message requests and
 * names the Yes/No parameter cases.
 */
#include "edit_window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTest>

#include "app/widgets/data_grid.h"
#include "app/windows/main_window.h"
#include "db/query.h"
#include "support/sample_files.h"

namespace qor::test {

// The path kept in file is what fileValue later queries outside the program.
app::DataEditingWindow& EditWindowTest::openEditor(const sample::SampleOptions& options) {
  file = program.configureProgramFolder(QStringLiteral("school.qor"), options);
  program.start();
  return reopenEditor();
}

// Stopping before starting reuses the same file, so the editor comes back on what it now holds.
app::DataEditingWindow& EditWindowTest::restartAndOpenEditor() {
  program.stop();
  program.start();
  return reopenEditor();
}

app::DataEditingWindow& EditWindowTest::reopenEditor() {
  child<QPushButton>(program.windows().mainWindow(), "Button1")->click();
  return editor();
}

void EditWindowTest::type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  // With the text selected, Backspace clears the box when the new text is empty; otherwise the
  // first typed letter replaces the selection.
  if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
  // QTest types Latin-1 only; a Cyrillic letter travels as the text of a key event.
  for (QChar letter : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(edit, &press);
    QApplication::sendEvent(edit, &release);
  }
}

void EditWindowTest::clickRow(int row) {
  app::DataGrid* participants = grid();
  const QModelIndex cell = participants->queryModel()->index(row, 1);
  // Scrolling first makes visualRect give a visible rectangle, so the click lands on the cell.
  participants->scrollTo(cell);
  QTest::mouseClick(participants->viewport(), Qt::LeftButton, {},
                    participants->visualRect(cell).center());
}

void EditWindowTest::clickPage(QWidget* page) {
  QTabBar* tabs = pages()->tabBar();
  const int index = pages()->indexOf(page);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

int EditWindowTest::gridRow() {
  return grid()->currentIndex().row();
}

QString EditWindowTest::gridText(int row, const QString& field) {
  db::QueryModel* model = grid()->queryModel();
  return model->index(row, model->columnOf(field)).data().toString();
}

int EditWindowTest::gridRowCount() {
  return grid()->queryModel()->rowCount();
}

QString EditWindowTest::fileValue(const QString& select) {
  const QVector<QStringList> rows = queryRows(file, select);
  // An empty result gives empty text rather than failing.
  return rows.isEmpty() ? QString() : rows[0].value(0);
}

void EditWindowTest::expectQuestion(int index, const QString& text, const QString& title) {
  // The assertion ends the check when fewer messages were shown, so messages[index] below stays in
  // range.
  ASSERT_GT(program.dialogs.messages.size(), index) << "no message " << index;
  const app::MessageRequest& asked = program.dialogs.messages[index];
  EXPECT_EQ(asked.text, text);
  EXPECT_EQ(asked.title, title);
  EXPECT_EQ(asked.buttons, app::MessageButton::Yes | app::MessageButton::No);
  EXPECT_EQ(asked.icon, app::MessageIcon::Question);
  EXPECT_EQ(asked.owner, &editor());
}

namespace {
// Gives the instances readable names such as Answers/EditQuestionTest.Name/Yes; any answer other
// than Yes is named No.
std::string answerName(const ::testing::TestParamInfo<app::MessageButton>& answer) {
  return answer.param == app::MessageButton::Yes ? "Yes" : "No";
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Answers, EditQuestionTest,
                         ::testing::Values(app::MessageButton::Yes, app::MessageButton::No),
                         answerName);

}  // namespace qor::test
