// Edit boxes bound to a field show the current row and put what the user types into the edit
// buffer, as the participant's surname and first-name boxes of the editing window do.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QApplication>
#include <QKeyEvent>

#include "app/field_link.h"
#include "app/form1_window.h"
#include "app/program_windows.h"
#include "support/program_fixture.h"

namespace qor::test {
namespace {

TEST(FieldLink, StartUpBindsTheParticipantBoxesToTheirFields) {
  ProgramFixture program;
  program.configureProgramFolder();
  app::TForm1* editing = program.start().Form1;
  db::Query* participants = editing->data().IBQuery1;
  participants->open();
  participants->moveTo(2);
  EXPECT_EQ(editing->SEdit->text(), participants->value("Surname").toString());
  EXPECT_EQ(editing->NEdit->text(), participants->value("Name").toString());

  editing->show();
  // Typed key by key, as the user does (the test library's key clicks know only ASCII keys).
  for (QChar c : QStringLiteral("-Ёлкина")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editing->SEdit, &press);
  }
  EXPECT_EQ(participants->state(), db::Query::State::Edit);
  EXPECT_TRUE(participants->value("Surname").toString().endsWith(QStringLiteral("-Ёлкина")));

  participants->cancel();
  EXPECT_EQ(editing->SEdit->text(), participants->value("Surname").toString());
  participants->next();
  EXPECT_EQ(editing->NEdit->text(), participants->value("Name").toString());
  program.windows().database().close();
  EXPECT_TRUE(editing->SEdit->text().isEmpty());
}

}  // namespace
}  // namespace qor::test
