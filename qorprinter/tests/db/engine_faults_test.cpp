// How the connection reports the faults a results file meets in the world: damaged pages, a
// file on a read-only disk, a full disk, an engine whose start-up lock another process keeps.
// The disks are small filesystems mounted by the test, so those cases need root; elsewhere they
// are skipped.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "db/engine_lock.h"
#include "results_file_fixture.h"
#include "support/small_disk.h"

namespace qor::test {
namespace {

using Kind = db::DatabaseError::Kind;

constexpr qint64 kPageSize = 8192;

// Fills every page from the third on with one byte: the header and page inventory stay whole, so
// the engine opens the file and finds the damage when it reads the tables.
void damagePages(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  const QByteArray garbage(kPageSize, 'A');
  for (qint64 at = 3 * kPageSize; at < f.size(); at += kPageSize) {
    f.seek(at);
    f.write(garbage);
  }
}

class EngineFaultTest : public ResultsFileTest {
 protected:
  // Opens `path` and reads the participants, then writes `writes` new count rows in one
  // transaction; returns the error the connection threw.
  db::DatabaseError failureOf(const QString& path, int writes = 0) {
    db::ResultsDatabase other;
    other.setDatabaseName(path);
    try {
      db::PreparedStatement(*other.readTransaction(), db::statements::kParticipants).fetchAll();
      db::PreparedStatement insert(*other.writeTransaction(),
                                   QStringLiteral("INSERT INTO count_forreport VALUES (:C,:N)"));
      const QString code = QStringLiteral("x").repeated(8);
      for (int i = 0; i < writes; ++i) insert.execute({code, i});
      other.writeTransaction()->commit();
    } catch (const db::DatabaseError& error) {
      return error;
    }
    ADD_FAILURE() << "no error for " << path.toStdString();
    return db::DatabaseError(Kind::Other, {});
  }

  void expectMessage(const db::DatabaseError& error, Kind kind, const QString& words) {
    EXPECT_EQ(error.kind(), kind) << error.message().toStdString();
    EXPECT_TRUE(error.message().contains(words)) << error.message().toStdString();
    // The engine's own words stay below the Russian text, for whoever looks into the fault.
    EXPECT_TRUE(error.message().contains(QStringLiteral("Сообщение ядра базы данных")))
        << error.message().toStdString();
  }
};

TEST_F(EngineFaultTest, DamagedPagesAreReportedAsADamagedFile) {
  damagePages(file);
  expectMessage(failureOf(file), Kind::Damaged, QStringLiteral("повреждён"));
}

TEST_F(EngineFaultTest, AFileOnAReadOnlyDiskIsReportedAsReadOnlyWithTheWayOut) {
  SmallDisk disk(dir.filePath(QStringLiteral("disk")), 8 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a filesystem needs root";
  const QString onDisk = dir.filePath(QStringLiteral("disk/school.qor"));
  ASSERT_TRUE(QFile::copy(file, onDisk));
  disk.makeReadOnly();
  const db::DatabaseError error = failureOf(onDisk);
  expectMessage(error, Kind::FileReadOnly, QStringLiteral("только для чтения"));
  EXPECT_TRUE(error.message().contains(QStringLiteral("Снимите с файла атрибут")));
}

TEST_F(EngineFaultTest, AFullDiskIsReportedAsFullAndTheSavedRowsStay) {
  const QVector<QStringList> before = queryRows(file, QStringLiteral("select * from Answers"));
  SmallDisk disk(dir.filePath(QStringLiteral("disk")), QFileInfo(file).size() + 16 * kPageSize);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a filesystem needs root";
  const QString onDisk = dir.filePath(QStringLiteral("disk/school.qor"));
  ASSERT_TRUE(QFile::copy(file, onDisk));
  expectMessage(failureOf(onDisk, 20000), Kind::DiskFull, QStringLiteral("не осталось места"));
  EXPECT_EQ(queryRows(onDisk, QStringLiteral("select * from Answers")), before);
}

TEST_F(EngineFaultTest, AnEngineStartLockHeldElsewhereIsReportedWithinTheWaitNotAwaited) {
  QString lockFolder = qEnvironmentVariable("FIREBIRD_LOCK");
  if (lockFolder.isEmpty()) lockFolder = QStringLiteral("/tmp/firebird");
  QDir().mkpath(lockFolder);
  const QString lockFile = QDir(lockFolder).filePath(QStringLiteral("fb_init"));
  // A lock on a description of its own conflicts with the check's, as another process's would.
  const int held =
      ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  try {
    db::waitForEngineStartLock(std::chrono::milliseconds(200));
    ADD_FAILURE() << "the held lock was not noticed";
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), Kind::EngineBusy);
    EXPECT_TRUE(error.message().contains(lockFile)) << error.message().toStdString();
  }
  ::close(held);
  EXPECT_NO_THROW(db::waitForEngineStartLock(std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace qor::test
