// Two programs editing the one results file on a server at once, each through its own connection
// and with the program's own statements: every save lands, and a later save of the same participant
// wins.

#include <gtest/gtest.h>

#include "db/login.h"
#include "db/query.h"
#include "db/results_database.h"
#include "db/statements.h"
#include "db/update_object.h"
#include "test_server.h"

namespace qor::test {
namespace {

// One program's connection and its participants' data set with the update object.
struct ProgramConnection {
  ProgramConnection() {
    database.setLogin(TestServer::ordinaryLogin());
    database.setDatabaseName(TestServer::databaseName());
    participants = new db::Query(&database, QStringLiteral("IBQuery1"), &database);
    participants->setSql(db::statements::kParticipants);
    participants->setUpdateObject(new db::UpdateObject(db::statements::kParticipantsUpdate,
                                                       QStringLiteral("IBUpdateSQL1"), &database));
    participants->open();
  }

  void rename(int row, const QString& surname) {
    ASSERT_TRUE(participants->moveTo(row));
    participants->setValue(QStringLiteral("Surname"), surname);
    ASSERT_TRUE(participants->post());
  }

  QString id(int row) {
    participants->moveTo(row);
    return participants->value(QStringLiteral("ID")).toString();
  }

  db::ResultsDatabase database;
  db::Query* participants;
};

QString surnameOnServer(const QString& id) {
  return TestServer::isqlRows(QStringLiteral("select Surname from Answers where ID = %1").arg(id))
      .value(0);
}

TEST(TwoProgramsTest, BothSavesLandAndTheLaterOneOfTheSameParticipantWins) {
  REQUIRE_TEST_SERVER();
  ProgramConnection first, second;
  const QString a = first.id(0), b = first.id(1);
  const QString oldA = surnameOnServer(a), oldB = surnameOnServer(b);

  // Both programs read the file before either saves.
  first.rename(0, QStringLiteral("Первая"));
  second.rename(1, QStringLiteral("Вторая"));
  EXPECT_EQ(surnameOnServer(a), QStringLiteral("Первая"));
  EXPECT_EQ(surnameOnServer(b), QStringLiteral("Вторая"));

  second.rename(0, QStringLiteral("Позже"));
  EXPECT_EQ(surnameOnServer(a), QStringLiteral("Позже"));

  TestServer::isqlRun(QStringLiteral("update Answers set Surname = '%1' where ID = %2;\n"
                                     "update Answers set Surname = '%3' where ID = %4;")
                          .arg(oldA, a, oldB, b));
}

}  // namespace
}  // namespace qor::test
