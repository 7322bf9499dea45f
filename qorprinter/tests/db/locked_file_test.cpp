// A results file that another program holds open is reported as such, not as a broken file.

#include <QProcess>
#include <QStandardPaths>

#include "results_file_fixture.h"

namespace qor::test {
namespace {

class LockedFileTest : public ResultsFileTest {};

TEST_F(LockedFileTest, OpeningAFileHeldByAnotherProgramSaysSo) {
  const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
  if (isql.isEmpty()) GTEST_SKIP() << "isql-fb (firebird3.0-utils) is not installed";
  // Another program attaches to the file and keeps it open while we try.
  QProcess other;
  other.start(isql, {QStringLiteral("-q")});
  ASSERT_TRUE(other.waitForStarted());
  other.write(QStringLiteral("connect '%1' user sysdba password plumbgate;\n"
                             "select 'attached' from rdb$database;\n")
                  .arg(file)
                  .toUtf8());
  QByteArray output;
  // Generous: the other program may take long to start on a loaded machine.
  while (!output.contains("attached") && other.waitForReadyRead(60000)) output += other.readAll();
  ASSERT_TRUE(output.contains("attached")) << output.toStdString();

  try {
    database.open();
    FAIL() << "opened a file held by another program";
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), db::DatabaseError::Kind::FileLocked)
        << error.engineText().toStdString();
    EXPECT_TRUE(error.message().contains(QStringLiteral("занят другой программой")));
  }
  other.closeWriteChannel();
  other.waitForFinished(60000);

  database.open();  // free again
  EXPECT_TRUE(database.connected());
}

}  // namespace
}  // namespace qor::test
