// Correcting a participant's surname and first name: saving, cancelling, the question asked when
// the user leaves a changed participant, and a failed write on leaving the row.

#include <QHeaderView>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "app/dialogs/user_dialogs.h"
#include "app/startup/startup.h"
#include "app/widgets/data_grid.h"
#include "app/widgets/data_navigator.h"
#include "app/windows/main_window.h"
#include "db/query.h"
#include "edit_window_fixture.h"
#include "support/sample_files.h"

namespace qor::test {
namespace {

using app::MessageButton;
namespace texts = app::edit_texts;

using ParticipantEditTest = EditWindowTest;

// The starting state: the participants tab is current, and the grid holds the fixture file's 60
// rows with row 0 selected. The surname and first-name boxes show row 0's grid values, and the
// region box is already filled from the school data. With nothing typed, all four save and cancel
// buttons are disabled and no message has been shown.
TEST_F(ParticipantEditTest, TheWindowOpensOnTheParticipantsWithNothingPending) {
  app::DataEditingWindow& form = openEditor();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), texts::kCaption);
  EXPECT_EQ(pages()->currentWidget(), participantsPage());
  EXPECT_EQ(pages()->tabText(0), "ОО");
  EXPECT_EQ(pages()->tabText(1), "Участники");
  EXPECT_EQ(gridRowCount(), 60);
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(surnameEdit()->text(), gridText(0, "SURNAME"));
  EXPECT_EQ(firstNameEdit()->text(), gridText(0, "Name"));
  EXPECT_FALSE(regionEdit()->text().isEmpty());
  // The button's object name is streamed into the failure so that a failing check says which of
  // the four buttons was enabled.
  for (QPushButton* button : {saveParticipantButton(), cancelParticipantButton(),
                              saveSchoolButton(), cancelSchoolButton()})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  EXPECT_TRUE(messageTexts().isEmpty());
}

// The model has four columns with ID first and hidden. Its flags mark no cell as editable, so a
// participant's names can change only through the separate line edits.
TEST_F(ParticipantEditTest, TheGridShowsNamesAndGradesAndCannotBeEdited) {
  openEditor();
  db::QueryModel* model = grid()->queryModel();
  QStringList titles;
  for (int column = 0; column < model->columnCount(); ++column)
    titles << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(titles, (QStringList{"ID", "Фамилия", "Имя", "Класс"}));
  EXPECT_TRUE(grid()->isColumnHidden(0));
  for (int column = 0; column < model->columnCount(); ++column)
    EXPECT_FALSE(model->flags(model->index(0, column)) & Qt::ItemIsEditable);
  // Double-clicking a cell opens no editor.
  const QModelIndex cell = model->index(1, 1);
  // A double-click on the centre of row 1's surname cell must neither create a QLineEdit inside
  // the grid nor take the query out of Browse state.
  QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(cell).center());
  EXPECT_TRUE(grid()->findChildren<QLineEdit*>().isEmpty());
  EXPECT_EQ(grid()->query()->state(), db::Query::State::Browse);
}

// Checks the vertical header by its pixels after clicking row 3. A row counts as marked when any
// pixel in its section is darker than gray 96 of 255. Of the first six rows, only row 3 may be
// marked.
TEST_F(ParticipantEditTest, TheRowIndicatorMarksTheCurrentRowOnly) {
  openEditor();
  clickRow(3);
  QHeaderView* indicator = grid()->verticalHeader();
  const QImage image = indicator->grab().toImage();
  auto marked = [&](int row) {
    const int top = indicator->sectionViewportPosition(row);
    for (int y = top; y < top + indicator->sectionSize(row); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 96) return true;
    return false;
  };
  for (int row = 0; row < 6; ++row) EXPECT_EQ(marked(row), row == 3) << "row " << row;
}

// Typing enables the participant's save and cancel buttons and shows the new name in grid row 0 at
// once. Cancel restores the old name in both the box and the grid, and disables both buttons
// again.
TEST_F(ParticipantEditTest, TypingMarksTheParticipantPendingAndCancelRestoresIt) {
  openEditor();
  const QString name = firstNameEdit()->text();
  type(firstNameEdit(), "Мария");
  EXPECT_TRUE(saveParticipantButton()->isEnabled());
  EXPECT_TRUE(cancelParticipantButton()->isEnabled());
  EXPECT_EQ(gridText(0, "Name"), "Мария");
  cancelParticipantButton()->click();
  EXPECT_EQ(firstNameEdit()->text(), name);
  EXPECT_EQ(gridText(0, "Name"), name);
  EXPECT_FALSE(saveParticipantButton()->isEnabled());
  EXPECT_FALSE(cancelParticipantButton()->isEnabled());
  // Reads the file straight from the Answers table by row 0's ID, to show that the typed name
  // never reached the file.
  EXPECT_EQ(fileValue("select Name from Answers where ID=" + idAt(0)), name);
}

// Save writes both changed names immediately, with no message box, and returns the query to Browse
// state.
TEST_F(ParticipantEditTest, SaveWritesAtOnceWithoutAQuestion) {
  openEditor();
  type(surnameEdit(), "Сидоренко");
  type(firstNameEdit(), "Ёлка");
  saveParticipantButton()->click();
  EXPECT_TRUE(messageTexts().isEmpty());
  EXPECT_EQ(surnameInFile(idAt(0)), "Сидоренко");
  EXPECT_EQ(fileValue("select Name from Answers where ID=" + idAt(0)), "Ёлка");
  EXPECT_FALSE(saveParticipantButton()->isEnabled());
  EXPECT_EQ(grid()->query()->state(), db::Query::State::Browse);
}

// Leaving a changed participant for another row asks whether to save him: Yes writes him and
// moves on, No restores his names and keeps him selected.
TEST_P(EditQuestionTest, ClickingAnotherRowAsksWhetherToSaveTheParticipant) {
  // Runs once for each answer, with the expectations split on yes().
  openEditor();
  const QString id = idAt(0);
  const QString surname = surnameEdit()->text();
  type(surnameEdit(), "Новикова");
  // The answer is queued before the click because the question comes up during the row change.
  program.dialogs.answer(GetParam());
  clickRow(2);
  expectQuestion(0, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(messageTexts().size(), 1);
  EXPECT_EQ(surnameInFile(id), yes() ? "Новикова" : surname);
  EXPECT_EQ(gridText(0, "SURNAME"), yes() ? "Новикова" : surname);
  // With Yes the cursor lands on the clicked row 2. With No it stays on row 0. In both cases the
  // query's recNo must agree with the grid's current row.
  const int row = yes() ? 2 : 0;
  EXPECT_EQ(gridRow(), row);
  EXPECT_EQ(grid()->query()->recNo(), row);
  EXPECT_EQ(surnameEdit()->text(), gridText(row, "SURNAME"));
  EXPECT_FALSE(saveParticipantButton()->isEnabled());
  EXPECT_FALSE(cancelParticipantButton()->isEnabled());
}

// Moving with no pending change raises no question. The navigator's Last button disables Next, and
// First disables Prior.
TEST_F(ParticipantEditTest, MovingWithoutAChangeAsksNothing) {
  openEditor();
  clickRow(3);
  EXPECT_EQ(gridRow(), 3);
  EXPECT_EQ(surnameEdit()->text(), gridText(3, "SURNAME"));
  navigator()->Last->click();
  EXPECT_EQ(gridRow(), gridRowCount() - 1);
  EXPECT_FALSE(navigator()->Next->isEnabled());
  navigator()->First->click();
  EXPECT_EQ(gridRow(), 0);
  EXPECT_FALSE(navigator()->Prior->isEnabled());
  EXPECT_TRUE(messageTexts().isEmpty());
}

// The navigator moves and posts through the same question as the grid.
TEST_F(ParticipantEditTest, TheNavigatorPostsAndMovesThroughTheSameQuestion) {
  // The navigator's Post and Cancel buttons enable as soon as a name is typed. Post then asks the
  // same save question that a row change asks.
  openEditor();
  app::DataNavigator* buttons = navigator();
  EXPECT_FALSE(buttons->Post->isEnabled());
  type(surnameEdit(), "Орлова");
  EXPECT_TRUE(buttons->Post->isEnabled());
  EXPECT_TRUE(buttons->Cancel->isEnabled());
  program.dialogs.answer(MessageButton::Yes);
  buttons->Post->click();
  expectQuestion(0, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(surnameInFile(idAt(0)), "Орлова");
  EXPECT_EQ(gridRow(), 0);

  // Second round: answering No while moving with Next keeps row 0 and restores "Орлова", the value
  // saved in the first round, not the name the row had before.
  type(surnameEdit(), "Орлов");
  program.dialogs.answer(MessageButton::No);
  buttons->Next->click();
  expectQuestion(1, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(surnameEdit()->text(), "Орлова");

  // The navigator's Cancel discards the change without asking, so the following Next moves freely.
  // The total of two messages counts the questions from Post and from the first Next.
  type(surnameEdit(), "Орлов");
  buttons->Cancel->click();
  EXPECT_EQ(surnameEdit()->text(), "Орлова");
  EXPECT_FALSE(saveParticipantButton()->isEnabled());
  buttons->Next->click();
  EXPECT_EQ(gridRow(), 1);
  EXPECT_EQ(messageTexts().size(), 2);
}

// Clicking the school tab with a pending participant asks the save question. The page switch
// happens whatever the answer.
TEST_P(EditQuestionTest, SwitchingToTheSchoolPageAsksAboutTheParticipant) {
  openEditor();
  const QString surname = surnameEdit()->text();
  type(surnameEdit(), "Белова");
  program.dialogs.answer(GetParam());
  clickPage(schoolPage());
  EXPECT_EQ(pages()->currentWidget(), schoolPage());
  expectQuestion(0, texts::kSaveParticipant);
  EXPECT_EQ(messageTexts().size(), 1);
  const QString expected = yes() ? "Белова" : surname;
  EXPECT_EQ(surnameInFile(idAt(0)), expected);
  EXPECT_EQ(surnameEdit()->text(), expected);
  EXPECT_FALSE(saveParticipantButton()->isEnabled());
}

// Closing the window also drops the database connection. The saved row is then found again by its
// ID after reopening and after a restart, so the test does not rely on the row order staying the
// same.
TEST_F(ParticipantEditTest, ASavedNameSurvivesReopeningTheWindowAndRestartingTheProgram) {
  app::DataEditingWindow& form = openEditor();
  clickRow(4);
  const QString id = idAt(4);
  type(surnameEdit(), "Ястребова");
  saveParticipantButton()->click();
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(program.windows().session().database().connected());

  // Returns the grid row whose ID matches, or -1 when no row has it.
  auto rowOf = [&](const QString& wanted) {
    for (int row = 0; row < gridRowCount(); ++row)
      if (idAt(row) == wanted) return row;
    return -1;
  };
  reopenEditor();
  ASSERT_GE(rowOf(id), 0);
  EXPECT_EQ(gridText(rowOf(id), "SURNAME"), "Ястребова");
  restartAndOpenEditor();
  ASSERT_GE(rowOf(id), 0);
  EXPECT_EQ(gridText(rowOf(id), "SURNAME"), "Ястребова");
}

// Reopening selects row 0 whatever row was chosen before, keeps the school page current, and
// starts with all four buttons disabled. The school page is left pending before closing, and No is
// queued for the close.
TEST_F(ParticipantEditTest, ReopeningSelectsTheFirstParticipantWithBothFlagsOff) {
  app::DataEditingWindow& form = openEditor();
  clickRow(7);
  clickPage(schoolPage());
  type(municipalityEdit(), "Октябрьский район");
  type(municipalityEdit(), "");  // the user changes his mind but never saves
  program.dialogs.answer(MessageButton::No);
  form.close();
  reopenEditor();
  EXPECT_EQ(pages()->currentWidget(), schoolPage()) << "the last page stays";
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(grid()->query()->recNo(), 0);
  EXPECT_EQ(surnameEdit()->text(), gridText(0, "SURNAME"));
  // The municipality shows the name from the file again, not the empty text typed before closing.
  EXPECT_FALSE(municipalityEdit()->text().isEmpty());
  for (QPushButton* button : {saveParticipantButton(), cancelParticipantButton(),
                              saveSchoolButton(), cancelSchoolButton()})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

// Leaving the row posts it; when that write fails the grid stays on the participant, whose
// change is kept, and the standard error box tells why.
TEST_F(ParticipantEditTest, AFailedWriteOnLeavingTheRowKeepsTheGridOnIt) {
  // The participant's row is deleted from the file first, so that posting him on leaving fails.
  // After Yes, the messages are the question and then an error box with the standard title. The
  // grid, the query and the surname box stay on row 0 with the typed text.
  openEditor();
  runStatements(file, {"delete from Answers where ID=" + idAt(0)});
  type(surnameEdit(), "Петрова");
  program.dialogs.answer(MessageButton::Yes);
  clickRow(2);
  // ASSERT rather than EXPECT, so that messages[1] is never read when fewer messages arrived.
  ASSERT_EQ(program.dialogs.messages.size(), 2);
  expectQuestion(0, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(program.dialogs.messages[1].title, app::standardErrorTitle());
  EXPECT_EQ(program.dialogs.messages[1].icon, app::MessageIcon::Error);
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(grid()->query()->recNo(), 0);
  EXPECT_EQ(surnameEdit()->text(), "Петрова");
}

}  // namespace
}  // namespace qor::test
