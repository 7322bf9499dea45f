// Edit boxes bound to a field show the current row and put what the user types into the edit
// buffer, as the participant's surname and first-name boxes of the editing window do.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/widgets/field_link.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/program_windows.h"
#include "db/query.h"
#include "support/program_fixture.h"

namespace qor::test {
namespace {

TEST(FieldLink, StartUpBindsTheParticipantBoxesToTheirFields) {
  ProgramFixture program;
  program.configureProgramFolder();
  app::DataEditingWindow* editing = &program.start().dataEditingWindow();
  db::Query* participants = editing->participants();
  auto* surnameEdit = child<QLineEdit>(*editing, "SEdit");
  auto* firstNameEdit = child<QLineEdit>(*editing, "NEdit");
  participants->open();
  participants->moveTo(2);
  EXPECT_EQ(surnameEdit->text(), participants->value("Surname").toString());
  EXPECT_EQ(firstNameEdit->text(), participants->value("Name").toString());

  editing->show();
  // Typed key by key, as the user does (the test library's key clicks know only ASCII keys).
  for (QChar c : QStringLiteral("-Ёлкина")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(surnameEdit, &press);
  }
  EXPECT_EQ(participants->state(), db::Query::State::Edit);
  EXPECT_TRUE(participants->value("Surname").toString().endsWith(QStringLiteral("-Ёлкина")));

  participants->cancel();
  EXPECT_EQ(surnameEdit->text(), participants->value("Surname").toString());
  participants->next();
  EXPECT_EQ(firstNameEdit->text(), participants->value("Name").toString());
  participants->close();
  EXPECT_TRUE(surnameEdit->text().isEmpty());
}

}  // namespace
}  // namespace qor::test
