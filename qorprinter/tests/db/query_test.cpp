// Data sets: cursor, fields by name, the edit buffer, posting through update objects and the
// notifications windows rely on.

#include <QSignalSpy>

#include "results_file_fixture.h"
#include "support/sample_files.h"

namespace qor::test {
namespace {

namespace sql = db::statements;

// Every test starts on an open, editable participants data set at row 0, in browse state.
class DataSetTest : public ResultsFileTest {
 protected:
  DataSetTest() {
    participants = query("IBQuery1", {sql::kParticipants});
    participants->setUpdateObject(
        new db::UpdateObject(sql::kParticipantsUpdate, "IBUpdateSQLW1", &database));
    participants->open();
  }
  // Reads from the file itself, so only committed data shows. value(0).value(0) yields an empty
  // string when the row no longer exists.
  QString storedSurname(int id) {
    return queryRows(file, QStringLiteral("select Surname from Answers where ID=%1").arg(id))
        .value(0)
        .value(0);
  }
  db::Query* participants;
};

TEST_F(DataSetTest, NavigatesLikeAClassicDataSet) {
  const int n = participants->recordCount();
  EXPECT_EQ(participants->recNo(), 0);
  EXPECT_TRUE(participants->bof());
  EXPECT_FALSE(participants->eof());
  int visited = 0;
  // The loop ends with eof set but the cursor still on the last row, so recNo reads n - 1 and not
  // n.
  for (participants->first(); !participants->eof(); participants->next()) ++visited;
  EXPECT_EQ(visited, n);
  EXPECT_EQ(participants->recNo(), n - 1);
  // prior() clears eof again.
  participants->prior();
  EXPECT_EQ(participants->recNo(), n - 2);
  EXPECT_FALSE(participants->eof());
  // last() sets eof by itself, with no failed next() needed.
  participants->last();
  EXPECT_TRUE(participants->eof());
  participants->moveTo(3);
  EXPECT_EQ(participants->recNo(), 3);
}

TEST_F(DataSetTest, FieldsAnswerToAnyCaseAndUnknownFieldsAreErrors) {
  // Names come back upper-cased. Lookups in any case resolve to the same field.
  EXPECT_EQ(participants->fieldNames(), (QStringList{"ID", "SURNAME", "NAME", "CLASS"}));
  EXPECT_EQ(participants->value("surname"), participants->value("SURNAME"));
  EXPECT_EQ(participants->fieldIndex("Name"), 2);
  // An unknown name throws; it does not return an empty value.
  EXPECT_THROW(participants->value("Patronymic"), db::DatabaseError);
}

TEST_F(DataSetTest, PostWritesTheRowAndCommitsAtOnce) {
  participants->moveTo(5);
  const int id = participants->value("ID").toInt();
  QSignalSpy posted(participants, &db::Query::posted);
  // setValue starts the edit on its own. oldValue keeps the stored value until the post.
  participants->setValue("Surname", QStringLiteral("Щербакова-Ёлкина"));
  EXPECT_TRUE(participants->isModified());
  EXPECT_EQ(participants->oldValue("Surname").toString(), storedSurname(id));
  ASSERT_TRUE(participants->post());
  EXPECT_EQ(posted.count(), 1);
  EXPECT_EQ(participants->state(), db::Query::State::Browse);
  EXPECT_EQ(participants->value("Surname").toString(), QStringLiteral("Щербакова-Ёлкина"));
  // Committed: another connection reads it while ours is still open.
  EXPECT_EQ(storedSurname(id), QStringLiteral("Щербакова-Ёлкина"));
  // post commits at once, so the write transaction is no longer active afterwards.
  EXPECT_FALSE(database.writeTransaction()->active());
}

TEST_F(DataSetTest, CancelRestoresTheOldValues) {
  const QString before = participants->value("Surname").toString();
  QSignalSpy cancelled(participants, &db::Query::cancelled);
  participants->setValue("Surname", QStringLiteral("Другая"));
  // cancel restores the old values and emits cancelled once. Nothing reaches the file.
  participants->cancel();
  EXPECT_EQ(participants->value("Surname").toString(), before);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_EQ(storedSurname(participants->value("ID").toInt()), before);
}

TEST_F(DataSetTest, MovingOffAModifiedRowPostsItAndAnAbortedPostKeepsTheCursor) {
  participants->moveTo(2);
  const int id = participants->value("ID").toInt();
  participants->setValue("Name", QStringLiteral("Ярослава"));
  // A window refuses the post (the user answered No): it cancels the edit and aborts.
  auto refusal = QObject::connect(participants, &db::Query::aboutToPost, [&] {
    participants->cancel();
    participants->abortPost();
  });
  EXPECT_FALSE(participants->next());
  EXPECT_EQ(participants->recNo(), 2);
  EXPECT_NE(participants->value("Name").toString(), QStringLiteral("Ярослава"));
  QObject::disconnect(refusal);

  participants->setValue("Name", QStringLiteral("Ярослава"));
  QSignalSpy scrolled(participants, &db::Query::scrolled);
  // With no refusal connected, next() posts row 2, moves to row 3 and emits scrolled exactly once.
  EXPECT_TRUE(participants->next());
  EXPECT_EQ(participants->recNo(), 3);
  EXPECT_EQ(scrolled.count(), 1);
  EXPECT_EQ(queryRows(file, QStringLiteral("select Name from Answers where ID=%1").arg(id))[0][0],
            QStringLiteral("Ярослава"));
}

TEST_F(DataSetTest, AnUnmodifiedEditIsCancelledOnMove) {
  // edit() with no setValue; the move must end that edit without posting.
  participants->edit();
  QSignalSpy posted(participants, &db::Query::posted);
  participants->next();
  EXPECT_EQ(posted.count(), 0);
  EXPECT_EQ(participants->state(), db::Query::State::Browse);
}

TEST_F(DataSetTest, ADataSetWithoutUpdateObjectIsReadOnly) {
  db::Query* region = query("IBQuery2", {sql::kRegion});
  region->open();
  // setValue is accepted. The ReadOnly error comes only on post, because region has no update
  // object.
  region->setValue("NAME_REGION", QStringLiteral("Новое имя"));
  try {
    region->post();
    FAIL();
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), db::DatabaseError::Kind::ReadOnly);
  }
}

TEST_F(DataSetTest, ExecSqlRunsAMarkStatementOnTheWriteTransaction) {
  db::Query* scratch = query("IBQuery5", {});
  // The mark statement is not committed on its own. The marks are checked through a fresh data set
  // only after the connection has closed.
  scratch->setTransaction(database.writeTransaction());
  scratch->setSql(sql::kMarkAll);
  scratch->execSql();
  database.close();  // commits it
  db::Query* marks = query("IBQuery1", {sql::kCertificateParticipants});
  marks->open();
  // Every returned row must carry Reserve 1, so kMarkAll reaches every certificate participant.
  for (marks->first(); !marks->eof(); marks->next()) EXPECT_EQ(marks->value("Reserve").toInt(), 1);
}

}  // namespace
}  // namespace qor::test
