// Correcting a participant's surname and first name: saving, cancelling, the question asked when
// the user leaves a changed participant, and what a failed save does.

#include <QHeaderView>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "app/data_grid.h"
#include "app/data_navigator.h"
#include "app/form2_main_window.h"
#include "app/startup.h"
#include "app/user_dialogs.h"
#include "db/query.h"
#include "edit_window_fixture.h"
#include "preview_dialog.h"
#include "support/sample_files.h"

namespace qor::test {
namespace {

using app::MessageButton;
namespace texts = app::edit_texts;

using ParticipantEditTest = EditWindowTest;

TEST_F(ParticipantEditTest, TheWindowOpensOnTheParticipantsWithNothingPending) {
  app::TForm1& form = openEditor();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), texts::kCaption);
  EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);
  EXPECT_EQ(form.PageControl1->tabText(0), "ОО");
  EXPECT_EQ(form.PageControl1->tabText(1), "Участники");
  EXPECT_EQ(gridRowCount(), 60);
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(form.SEdit->text(), gridText(0, "SURNAME"));
  EXPECT_EQ(form.NEdit->text(), gridText(0, "Name"));
  EXPECT_FALSE(form.DBEdit1->text().isEmpty());
  for (QPushButton* button : {form.Button1, form.Button2, form.Button3, form.Button4})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
  EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(ParticipantEditTest, TheGridShowsNamesAndGradesAndCannotBeEdited) {
  app::TForm1& form = openEditor();
  db::QueryModel* model = form.DBGridEh1->queryModel();
  QStringList titles;
  for (int column = 0; column < model->columnCount(); ++column)
    titles << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(titles, (QStringList{"ID", "Фамилия", "Имя", "Класс"}));
  EXPECT_TRUE(form.DBGridEh1->isColumnHidden(0));
  for (int column = 0; column < model->columnCount(); ++column)
    EXPECT_FALSE(model->flags(model->index(0, column)) & Qt::ItemIsEditable);
  // Double-clicking a cell opens no editor.
  const QModelIndex cell = model->index(1, 1);
  QTest::mouseDClick(form.DBGridEh1->viewport(), Qt::LeftButton, {},
                     form.DBGridEh1->visualRect(cell).center());
  EXPECT_TRUE(form.DBGridEh1->findChildren<QLineEdit*>().isEmpty());
  EXPECT_EQ(form.DBGridEh1->query()->state(), db::Query::State::Browse);
}

TEST_F(ParticipantEditTest, TheRowIndicatorMarksTheCurrentRowOnly) {
  app::TForm1& form = openEditor();
  clickRow(3);
  QHeaderView* indicator = form.DBGridEh1->verticalHeader();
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

TEST_F(ParticipantEditTest, TypingMarksTheParticipantPendingAndCancelRestoresIt) {
  app::TForm1& form = openEditor();
  const QString name = form.NEdit->text();
  type(form.NEdit, "Мария");
  EXPECT_TRUE(form.Button1->isEnabled());
  EXPECT_TRUE(form.Button2->isEnabled());
  EXPECT_EQ(gridText(0, "Name"), "Мария");
  form.Button2->click();
  EXPECT_EQ(form.NEdit->text(), name);
  EXPECT_EQ(gridText(0, "Name"), name);
  EXPECT_FALSE(form.Button1->isEnabled());
  EXPECT_FALSE(form.Button2->isEnabled());
  EXPECT_EQ(fileValue("select Name from Answers where ID=" + idAt(0)), name);
}

TEST_F(ParticipantEditTest, SaveWritesAtOnceWithoutAQuestion) {
  app::TForm1& form = openEditor();
  type(form.SEdit, "Сидоренко");
  type(form.NEdit, "Ёлка");
  form.Button1->click();
  EXPECT_TRUE(messageTexts().isEmpty());
  EXPECT_EQ(surnameInFile(idAt(0)), "Сидоренко");
  EXPECT_EQ(fileValue("select Name from Answers where ID=" + idAt(0)), "Ёлка");
  EXPECT_FALSE(form.Button1->isEnabled());
  EXPECT_EQ(form.DBGridEh1->query()->state(), db::Query::State::Browse);
}

// Leaving a changed participant for another row asks whether to save him: Yes writes him and
// moves on, No restores his names and keeps him selected.
TEST_P(EditQuestionTest, ClickingAnotherRowAsksWhetherToSaveTheParticipant) {
  app::TForm1& form = openEditor();
  const QString id = idAt(0);
  const QString surname = form.SEdit->text();
  type(form.SEdit, "Новикова");
  program.dialogs.answer(GetParam());
  clickRow(2);
  expectQuestion(0, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(messageTexts().size(), 1);
  EXPECT_EQ(surnameInFile(id), yes() ? "Новикова" : surname);
  EXPECT_EQ(gridText(0, "SURNAME"), yes() ? "Новикова" : surname);
  const int row = yes() ? 2 : 0;
  EXPECT_EQ(gridRow(), row);
  EXPECT_EQ(form.DBGridEh1->query()->recNo(), row);
  EXPECT_EQ(form.SEdit->text(), gridText(row, "SURNAME"));
  EXPECT_FALSE(form.Button1->isEnabled());
  EXPECT_FALSE(form.Button2->isEnabled());
}

TEST_F(ParticipantEditTest, MovingWithoutAChangeAsksNothing) {
  app::TForm1& form = openEditor();
  clickRow(3);
  EXPECT_EQ(gridRow(), 3);
  EXPECT_EQ(form.SEdit->text(), gridText(3, "SURNAME"));
  form.DBNavigator1->Last->click();
  EXPECT_EQ(gridRow(), gridRowCount() - 1);
  EXPECT_FALSE(form.DBNavigator1->Next->isEnabled());
  form.DBNavigator1->First->click();
  EXPECT_EQ(gridRow(), 0);
  EXPECT_FALSE(form.DBNavigator1->Prior->isEnabled());
  EXPECT_TRUE(messageTexts().isEmpty());
}

// The navigator moves and posts through the same question as the grid.
TEST_F(ParticipantEditTest, TheNavigatorPostsAndMovesThroughTheSameQuestion) {
  app::TForm1& form = openEditor();
  app::DataNavigator* navigator = form.DBNavigator1;
  EXPECT_FALSE(navigator->Post->isEnabled());
  type(form.SEdit, "Орлова");
  EXPECT_TRUE(navigator->Post->isEnabled());
  EXPECT_TRUE(navigator->Cancel->isEnabled());
  program.dialogs.answer(MessageButton::Yes);
  navigator->Post->click();
  expectQuestion(0, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(surnameInFile(idAt(0)), "Орлова");
  EXPECT_EQ(gridRow(), 0);

  type(form.SEdit, "Орлов");
  program.dialogs.answer(MessageButton::No);
  navigator->Next->click();
  expectQuestion(1, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(form.SEdit->text(), "Орлова");

  type(form.SEdit, "Орлов");
  navigator->Cancel->click();
  EXPECT_EQ(form.SEdit->text(), "Орлова");
  EXPECT_FALSE(form.Button1->isEnabled());
  navigator->Next->click();
  EXPECT_EQ(gridRow(), 1);
  EXPECT_EQ(messageTexts().size(), 2);
}

TEST_P(EditQuestionTest, SwitchingToTheSchoolPageAsksAboutTheParticipant) {
  app::TForm1& form = openEditor();
  const QString surname = form.SEdit->text();
  type(form.SEdit, "Белова");
  program.dialogs.answer(GetParam());
  clickPage(form.TabSheet1);
  EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
  expectQuestion(0, texts::kSaveParticipant);
  EXPECT_EQ(messageTexts().size(), 1);
  const QString expected = yes() ? "Белова" : surname;
  EXPECT_EQ(surnameInFile(idAt(0)), expected);
  EXPECT_EQ(form.SEdit->text(), expected);
  EXPECT_FALSE(form.Button1->isEnabled());
}

TEST_F(ParticipantEditTest, ASavedNameSurvivesReopeningTheWindowAndRestartingTheProgram) {
  app::TForm1& form = openEditor();
  clickRow(4);
  const QString id = idAt(4);
  type(form.SEdit, "Ястребова");
  form.Button1->click();
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(program.windows().database().connected());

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

TEST_F(ParticipantEditTest, ReopeningSelectsTheFirstParticipantWithBothFlagsOff) {
  app::TForm1& form = openEditor();
  clickRow(7);
  clickPage(form.TabSheet1);
  type(form.DBEdit2, "Октябрьский район");
  type(form.DBEdit2, "");  // the user changes his mind but never saves
  program.dialogs.answer(MessageButton::No);
  form.close();
  reopenEditor();
  EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1) << "the last page stays";
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(form.DBGridEh1->query()->recNo(), 0);
  EXPECT_EQ(form.SEdit->text(), gridText(0, "SURNAME"));
  EXPECT_FALSE(form.DBEdit2->text().isEmpty());
  for (QPushButton* button : {form.Button1, form.Button2, form.Button3, form.Button4})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

// A save that writes no row (another program removed the participant) rolls the reading back:
// the window empties, whatever it showed no longer being the file's, and the error is shown.
TEST_F(ParticipantEditTest, AFailedSaveEmptiesTheWindowAndShowsTheError) {
  app::TForm1& form = openEditor();
  runStatements(file, {"delete from Answers where ID=" + idAt(0)});
  type(form.SEdit, "Петрова");
  form.Button1->click();
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  const app::MessageRequest& box = program.dialogs.messages[0];
  EXPECT_EQ(box.title, app::startup_texts::kErrorTitle);
  EXPECT_EQ(box.icon, app::MessageIcon::Error);
  EXPECT_TRUE(box.text.contains("0")) << box.text.toStdString();
  EXPECT_EQ(gridRowCount(), 0);
  EXPECT_TRUE(form.SEdit->text().isEmpty());
  EXPECT_TRUE(form.DBEdit1->text().isEmpty());
  EXPECT_FALSE(form.Button1->isEnabled());

  form.close();
  reopenEditor();
  EXPECT_EQ(gridRowCount(), 59);
}

// Leaving the row posts it; when that write fails the grid stays on the participant, whose
// change is kept, and the standard error box tells why.
TEST_F(ParticipantEditTest, AFailedWriteOnLeavingTheRowKeepsTheGridOnIt) {
  app::TForm1& form = openEditor();
  runStatements(file, {"delete from Answers where ID=" + idAt(0)});
  type(form.SEdit, "Петрова");
  program.dialogs.answer(MessageButton::Yes);
  clickRow(2);
  ASSERT_EQ(program.dialogs.messages.size(), 2);
  expectQuestion(0, texts::kSaveParticipant, texts::kBeforePostTitle);
  EXPECT_EQ(program.dialogs.messages[1].title, app::standardErrorTitle());
  EXPECT_EQ(program.dialogs.messages[1].icon, app::MessageIcon::Error);
  EXPECT_EQ(gridRow(), 0);
  EXPECT_EQ(form.DBGridEh1->query()->recNo(), 0);
  EXPECT_EQ(form.SEdit->text(), "Петрова");
}

TEST_F(ParticipantEditTest, AnotherWindowsPrintEmptiesTheGridAndDropsTheChange) {
  app::TForm1& form = openEditor();
  const QString id = idAt(0);
  const QString surname = form.SEdit->text();
  type(form.SEdit, "Кузнецова");
  // "Печать ведомости": the preview is closed as soon as it opens.
  bool previewed = false;
  report::PreviewDialog::setOpenHook([&](report::PreviewDialog& preview) {
    previewed = true;
    preview.accept();
  });
  program.windows().Form2->Button2->click();
  report::PreviewDialog::setOpenHook(nullptr);
  EXPECT_TRUE(previewed);
  EXPECT_EQ(gridRowCount(), 0);
  EXPECT_TRUE(form.SEdit->text().isEmpty());
  EXPECT_FALSE(form.Button1->isEnabled());
  form.close();
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(surnameInFile(id), surname);
  reopenEditor();
  EXPECT_EQ(gridText(0, "SURNAME"), surname);
}

}  // namespace
}  // namespace qor::test
