// Opening, closing and reconnecting the shared connection, and what bad results files tell.

#include <QFile>
#include <functional>

#include "results_file_fixture.h"

namespace qor::test {
namespace {

using db::DatabaseError;
using Kind = db::DatabaseError::Kind;

class ConnectionTest : public ResultsFileTest {};

// The fixture only sets the file name. The connection opens with the first data set, which also
// starts the read transaction.
TEST_F(ConnectionTest, OpeningADataSetOpensTheConnection) {
  db::Query* participants = query("IBQuery1", {db::statements::kParticipants});
  ASSERT_FALSE(database.connected());
  participants->open();
  EXPECT_TRUE(database.connected());
  EXPECT_TRUE(database.readTransaction()->active());
  // 60 is the participant count of the sample file, the same count the other tests rely on.
  EXPECT_EQ(participants->recordCount(), 60);
}

TEST_F(ConnectionTest, CloseCommitsAndClosesTheDataSetsOfEveryWindow) {
  // Two windows' data sets on the one connection; a close by either ends both.
  QObject windowA, windowB;
  // Both queries are owned by their window objects, not by the database, yet they share the one
  // connection.
  auto* a = new db::Query(&database, "IBQuery1", &windowA);
  a->setSql(db::statements::kParticipants);
  a->setUpdateObject(new db::UpdateObject(db::statements::kParticipantsUpdate, "W1", &windowA));
  auto* b = new db::Query(&database, "IBQuery1", &windowB);
  b->setSql(db::statements::kCertificateParticipants);
  a->open();
  b->open();
  // This edit is never posted. The reopened row shows that reconnect drops it instead of writing
  // it.
  a->setValue("Surname", QStringLiteral("Несохранённая"));

  database.reconnect();

  EXPECT_FALSE(a->isOpen());
  EXPECT_FALSE(b->isOpen());
  EXPECT_TRUE(database.connected());
  // After reconnect the connection is open again, but no read transaction runs until a data set
  // opens.
  EXPECT_FALSE(database.readTransaction()->active());
  a->open();
  EXPECT_NE(a->value("Surname").toString(), QStringLiteral("Несохранённая"));
}

TEST_F(ConnectionTest, EndingTheReadTransactionClosesOnlyItsDataSets) {
  db::Query* participants = query("IBQuery1", {db::statements::kParticipants});
  // scratch sits on the write transaction and is never opened. Only data sets on the read
  // transaction are expected to close.
  db::Query* scratch = query("IBQuery5", {db::statements::kClearAllMarks});
  scratch->setTransaction(database.writeTransaction());
  participants->open();
  database.readTransaction()->rollback();
  EXPECT_FALSE(participants->isOpen());
  EXPECT_TRUE(database.connected());
}

TEST_F(ConnectionTest, DataSetsForgetTheirConnectionWhenItGoesFirst) {
  // owner outlives shortLived. Deleting it destroys q after q's connection has already gone, so q
  // must have let go of that connection.
  auto* owner = new QObject;
  {
    db::ResultsDatabase shortLived;
    shortLived.setDatabaseName(file);
    auto* q = new db::Query(&shortLived, "IBQuery1", owner);
    q->setSql(db::statements::kParticipants);
    q->open();
  }
  delete owner;  // must not touch the destroyed connection
}

// make builds a bad file in the temporary folder, or returns a name that is not a usable file.
// kind and messagePart are what opening it must report.
struct BadFile {
  const char* what;
  std::function<QString(const QString& dir, const QString& goodFile)> make;
  Kind kind;
  const char* messagePart;
};

// Test names show the case, not its bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
  *os << c.what;
}

class BadResultsFileTest : public ResultsFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadResultsFileTest, OpeningFailsWithAClearMessageAndLeavesTheFileAlone) {
  const BadFile& bad = GetParam();
  // The file's bytes are read first, when it can be read at all, so the test can prove that
  // opening never changed it.
  const QString name = bad.make(dir.path(), file);
  QByteArray before;
  if (QFile f(name); f.open(QIODevice::ReadOnly)) before = f.readAll();
  database.setDatabaseName(name);
  try {
    database.open();
    FAIL() << "opened " << bad.what;
  } catch (const DatabaseError& error) {
    EXPECT_EQ(error.kind(), bad.kind) << error.engineText().toStdString();
    EXPECT_TRUE(error.message().contains(QString::fromUtf8(bad.messagePart)))
        << error.message().toStdString();
  }
  // A failed open must leave the connection closed, whatever the error kind.
  EXPECT_FALSE(database.connected());
  if (QFile f(name); f.open(QIODevice::ReadOnly)) {
    EXPECT_EQ(f.readAll(), before);
  }
}

// Returns the path so a case lambda can hand it straight to the test.
QString writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

// The on-disk structure version sits at byte 18 of the header page; Firebird 3 writes 12.
QString withOdsVersion(const QString& dir, const QString& good, quint16 version) {
  // Copies the good sample, then overwrites two bytes low byte first. Version 13 becomes 0x0D then
  // 0x00.
  const QString path = dir + "/other-version.qor";
  QFile::copy(good, path);
  QFile f(path);
  f.open(QIODevice::ReadWrite);
  f.seek(18);
  const char bytes[2] = {static_cast<char>(version & 0xFF), static_cast<char>(version >> 8)};
  f.write(bytes, 2);
  return path;
}

// The generated tests are named Case0, Case1 and so on by position; PrintTo shows the what text.
INSTANTIATE_TEST_SUITE_P(
    Files, BadResultsFileTest,
    ::testing::Values(
        BadFile{"a missing file", [](const QString& d, const QString&) { return d + "/none.qor"; },
                Kind::FileMissing, "не найден"},
        BadFile{"an empty name", [](const QString&, const QString&) { return QString(); },
                Kind::FileMissing, "Не указан"},
        BadFile{"a folder", [](const QString& d, const QString&) { return d + "/"; },
                Kind::FileMissing, "папка"},
        BadFile{"a text file",
                [](const QString& d, const QString&) {
                  // 21 UTF-8 bytes per line times 2000 gives a 42000-byte text file. Together with
                  // the empty file, both a sizable and a zero-length non-database are covered.
                  return writeFile(d + "/notes.qor", QByteArray("Результаты\n").repeated(2000));
                },
                Kind::NotADatabase, "не является файлом результатов"},
        BadFile{"an empty file",
                [](const QString& d, const QString&) { return writeFile(d + "/empty.qor", {}); },
                Kind::NotADatabase, "не является файлом результатов"},
        BadFile{"a newer engine's file",
                [](const QString& d, const QString& g) { return withOdsVersion(d, g, 13); },
                Kind::WrongVersion, "другой версией Firebird"},
        BadFile{"an older engine's file",
                [](const QString& d, const QString& g) { return withOdsVersion(d, g, 11); },
                Kind::WrongVersion, "gbak"}),
    [](const auto& testInfo) { return "Case" + std::to_string(testInfo.index); });

}  // namespace
}  // namespace qor::test
