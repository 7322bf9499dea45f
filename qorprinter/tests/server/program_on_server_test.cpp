// The program with its results file on a server: the login from "ConfigQor.ini", the question for
// another one when the server refuses it, a statement printed from the server's file, and an edit
// that survives the server going away.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/startup/profile_file.h"
#include "app/widgets/data_grid.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "db/query.h"
#include "db/results_database.h"
#include "preview/preview_dialog.h"
#include "support/program_fixture.h"
#include "test_server.h"

namespace qor::test {
namespace {

using app::StartupOutcome;

// SetUp runs REQUIRE_TEST_SERVER before every test of this fixture and of the parameterized suite
// derived from it.
class ProgramOnServerTest : public ::testing::Test {
 protected:
  void SetUp() override { REQUIRE_TEST_SERVER(); }

  // Writes the configuration beside the program (or in the per-user folder) and starts.
  app::ProgramWindows& start(const db::Login& login, bool programFolder = true) {
    // programFolder chooses between the configuration beside the program and the per-user one, and
    // the parameterized suite runs both.
    const QString file = programFolder ? program.folders().programConfiguration()
                                       : program.folders().applicationConfiguration();
    // mkpath creates the folder if it is absent, so the profile can be written into a fresh
    // fixture's folders.
    QDir().mkpath(QFileInfo(file).path());
    app::ProfileFile configuration(file);
    // The BASE section carries Path, User and Password, and the database name from TestServer goes
    // in as Path.
    configuration.write(QStringLiteral("BASE"), QStringLiteral("Path"), TestServer::databaseName());
    configuration.write(QStringLiteral("BASE"), QStringLiteral("User"), login.user);
    configuration.write(QStringLiteral("BASE"), QStringLiteral("Password"), login.password);
    // The file is written in full before start, so startup reads the login given here.
    return program.start();
  }

  std::optional<StartupOutcome> outcome() {
    // The outcome is optional, so comparing it with a StartupOutcome fails when none was recorded.
    return program.windows().mainWindow().startupOutcome();
  }
  QString messages() { return program.dialogs.messageTexts().join('\n'); }

  // selectAll comes first so the typed letters replace what the field held instead of adding to
  // it.
  static void type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    // A Cyrillic letter travels as the text of a key event.
    for (QChar letter : text) {
      // Each letter is sent as the text of a key event, with Key_unknown as the key code.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(edit, &press);
    }
  }

  ProgramFixture program;
};

// GetParam() is passed to start as programFolder: true writes beside the program and false writes
// per user.
class ConfigurationPlaceTest : public ProgramOnServerTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(ConfigurationPlaceTest, StartsWithTheConfiguredLoginAndPrintsTheStatementFromTheServer) {
  app::ProgramWindows& windows = start(TestServer::ordinaryLogin(), GetParam());
  // The configured login is correct, so startup must reach Working without asking for a login.
  ASSERT_EQ(outcome(), StartupOutcome::Working) << messages().toStdString();
  EXPECT_TRUE(program.dialogs.loginRequests.isEmpty());
  EXPECT_EQ(windows.session().database().databaseName(), TestServer::databaseName());

  QStringList pages;
  {
    // The callback collects each page's text and accepts the dialog so the click below can return.
    // The watch exists only inside these braces.
    OpenWatch<preview::PreviewDialog> readAndClose([&](preview::PreviewDialog& preview) {
      for (const auto& page : preview.report().pages) pages << page.text();
      preview.accept();
    });
    child<QPushButton>(windows.mainWindow(), "Button2")->click();
  }
  EXPECT_TRUE(program.dialogs.messages.isEmpty()) << messages().toStdString();
  // The printed pages are checked against the server's own data fetched through isql: the school
  // with Dest = 1 and the first surname by ID.
  const QString school =
      TestServer::isqlRows(QStringLiteral("select Name_School from Schools where Dest = 1"))
          .value(0);
  const QString someone =
      TestServer::isqlRows(QStringLiteral("select first 1 Surname from Answers order by ID"))
          .value(0);
  // An empty surname would match every page, so its absence stops the test here.
  ASSERT_FALSE(someone.isEmpty());
  EXPECT_TRUE(pages.join(u'\n').contains(school)) << school.toStdString();
  EXPECT_TRUE(pages.join(u'\n').contains(someone)) << someone.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BesideTheProgramAndPerUser, ConfigurationPlaceTest, ::testing::Bool());

// Two answers are queued for the login question, a wrong one and then the right one. Both the
// configured login and the first answer are refused, so startup asks exactly twice.
TEST_F(ProgramOnServerTest, AWrongPasswordAsksAgainForUserAndPassword) {
  db::Login wrong = TestServer::ordinaryLogin();
  wrong.password = QStringLiteral("wrong");
  program.dialogs.giveLogin({QStringLiteral("nobody"), QStringLiteral("x")});
  program.dialogs.giveLogin(TestServer::ordinaryLogin());
  app::ProgramWindows& windows = start(wrong);

  ASSERT_EQ(outcome(), StartupOutcome::Working) << messages().toStdString();
  EXPECT_TRUE(windows.session().database().connected());
  ASSERT_EQ(program.dialogs.loginRequests.size(), 2);
  for (const app::LoginRequest& request : program.dialogs.loginRequests)
    EXPECT_TRUE(request.text.contains(QStringLiteral("неверное имя пользователя или пароль")))
        << request.text.toStdString();
  // The user name tried is offered again, the password is not.
  EXPECT_EQ(program.dialogs.loginRequests[0].user, wrong.user);
  // The second question offers "nobody", the user of the refused first answer.
  EXPECT_EQ(program.dialogs.loginRequests[1].user, QStringLiteral("nobody"));
  EXPECT_TRUE(program.dialogs.messages.isEmpty());
}

// No answer is queued for the one login question this start raises. The test expects the start to
// end at once and the refusal to be shown as a single error titled "Ошибка".
TEST_F(ProgramOnServerTest, CancellingTheLoginQuestionEndsWithTheRefusal) {
  start({QStringLiteral("nobody"), QStringLiteral("x")});
  EXPECT_EQ(outcome(), StartupOutcome::EndedAtOnce);
  EXPECT_EQ(program.dialogs.loginRequests.size(), 1);
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_EQ(program.dialogs.messages[0].title, QStringLiteral("Ошибка"));
  EXPECT_TRUE(program.dialogs.messages[0].text.contains(
      QStringLiteral("неверное имя пользователя или пароль")));
}

TEST_F(ProgramOnServerTest, AStoppedServerIsToldAtStartUpInRussian) {
  // The server is restarted right after start and before any assert, so a failing ASSERT cannot
  // leave it stopped for later tests.
  TestServer::stop();
  start(TestServer::ordinaryLogin());
  TestServer::start();
  EXPECT_EQ(outcome(), StartupOutcome::EndedAtOnce);
  EXPECT_TRUE(program.dialogs.loginRequests.isEmpty());
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_EQ(program.dialogs.messages[0].title, QStringLiteral("Ошибка"));
  EXPECT_TRUE(program.dialogs.messages[0].text.startsWith(
      QStringLiteral("Не удаётся связаться с сервером «127.0.0.1»")))
      << program.dialogs.messages[0].text.toStdString();
}

TEST_F(ProgramOnServerTest, AnEditSurvivesTheServerStoppingAndIsSavedOnceItIsBack) {
  app::ProgramWindows& windows = start(TestServer::ordinaryLogin());
  ASSERT_EQ(outcome(), StartupOutcome::Working);
  // Button1 opens the data editing window. The ID of the grid's current row then picks the
  // database row whose Surname is compared before and after saving.
  child<QPushButton>(windows.mainWindow(), "Button1")->click();
  app::DataEditingWindow& form = windows.dataEditingWindow();
  QLineEdit* surname = child<QLineEdit>(form, "SEdit");
  QPushButton* save = child<QPushButton>(form, "Button1");
  const QString id =
      child<app::DataGrid>(form, "DBGridEh1")->query()->value(QStringLiteral("ID")).toString();
  const QString surnameOf = QStringLiteral("select Surname from Answers where ID = %1").arg(id);
  const QString before = TestServer::isqlRows(surnameOf).value(0);
  type(surname, QStringLiteral("Переписанная"));

  // The server is down only for the first save, so the click meets a stopped server.
  TestServer::stop();
  save->click();
  TestServer::start();
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  // Saving begins a new transaction, which finds the server gone rather than the connection.
  EXPECT_TRUE(program.dialogs.messages[0].text.startsWith(
      QStringLiteral("Не удаётся связаться с сервером «127.0.0.1»")))
      << program.dialogs.messages[0].text.toStdString();
  // The message must say the edit was not lost: the field keeps the typed text, Save stays enabled
  // and the database still holds the old surname.
  EXPECT_TRUE(program.dialogs.messages[0].text.contains(QStringLiteral("не потеряно")));
  EXPECT_EQ(surname->text(), QStringLiteral("Переписанная"));
  EXPECT_TRUE(save->isEnabled());
  EXPECT_EQ(TestServer::isqlRows(surnameOf).value(0), before);

  // The second save adds no message, writes the new surname and disables Save.
  save->click();
  EXPECT_EQ(program.dialogs.messages.size(), 1) << messages().toStdString();
  EXPECT_EQ(TestServer::isqlRows(surnameOf).value(0), QStringLiteral("Переписанная"));
  EXPECT_FALSE(save->isEnabled());
  // This restores the original surname so other tests and runs see the same row. It runs only when
  // no ASSERT above has stopped the test.
  TestServer::isqlRun(
      QStringLiteral("update Answers set Surname = '%1' where ID = %2;").arg(before, id));
}

}  // namespace
}  // namespace qor::test
