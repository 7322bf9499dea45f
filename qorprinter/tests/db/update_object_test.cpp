// Writing edited rows back: named and OLD_ parameters, the exactly-one-row rule, the commit.

#include "results_file_fixture.h"

namespace qor::test {
namespace {

namespace sql = db::statements;
using Kind = db::DatabaseError::Kind;

class UpdateObjectTest : public ResultsFileTest {
 protected:
  // Builds an open data set from the select, with the given update statement as its update object.
  db::Query* editable(const QString& select, const QString& update) {
    db::Query* q = query("IBQuery", {select});
    q->setUpdateObject(new db::UpdateObject(update, "IBUpdateSQLW", &database));
    q->open();
    return q;
  }
  // Counts Schools rows with that name by reading the file itself, so only committed writes count.
  int schoolsNamed(const QString& name) {
    return queryRows(file, "select count(*) from Schools where NAME_School='" + name + "'")[0][0]
        .toInt();
  }
};

TEST_F(UpdateObjectTest, ParametersAreFilledByFieldNameInAnyCase) {
  db::UpdateObject update(sql::kParticipantsUpdate, "W");
  // Parameter names keep the case used in the statement text and come in order of first
  // appearance.
  EXPECT_EQ(update.parameterNames(), (QStringList{"Surname", "Name", "ID"}));
  // The school statement delivers NAME_SCHOOL; the update names it Name_School.
  db::Query* school = editable(sql::kSchool, sql::kSchoolUpdate);
  // The field NAME_SCHOOL fills :Name_School, because parameters match fields regardless of case.
  school->setValue("NAME_SCHOOL", QStringLiteral("Лицей № 1"));
  school->post();
  EXPECT_EQ(schoolsNamed(QStringLiteral("Лицей № 1")), 1);
}

TEST_F(UpdateObjectTest, OldParametersTakeTheValueBeforeTheEdit) {
  // Renaming by the old name finds the row even though the new one is different.
  db::Query* region = editable(sql::kRegion,
                               "Update Region set Name_Region=:Name_Region "
                               "where Name_Region=:OLD_Name_Region");
  // :OLD_Name_Region takes this pre-edit value, so the where clause still finds the stored row
  // after the rename.
  const QString old = region->value("NAME_REGION").toString();
  region->setValue("NAME_REGION", QStringLiteral("Нижегородская обл."));
  region->post();
  EXPECT_EQ(queryRows(file, "select count(*) from Region where NAME_REGION='" + old + "'")[0][0],
            "0");
  EXPECT_EQ(queryRows(file, "select Dest from Region where NAME_REGION='Нижегородская обл.'")[0][0],
            "1");
}

TEST_F(UpdateObjectTest, TwoOwnSchoolRowsAreBothWrittenThenTheUpdateErrorComes) {
  // The rows with Code3 '031' are given Dest=1, so the school update matches two rows instead of
  // one.
  runStatements(file, {"update Schools set Dest=1 where Code3='031'"});
  db::Query* school = editable(sql::kSchool, sql::kSchoolUpdate);
  school->setValue("NAME_SCHOOL", QStringLiteral("Школа"));
  try {
    school->post();
    FAIL() << "the update changed two rows";
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), Kind::UpdateCount);
    // The message carries the count of rows changed.
    EXPECT_TRUE(error.message().contains("2")) << error.message().toStdString();
  }
  // Committed all the same, and the edit stays for the user to decide.
  EXPECT_EQ(schoolsNamed(QStringLiteral("Школа")), 2);
  EXPECT_FALSE(database.writeTransaction()->active());
  EXPECT_EQ(school->state(), db::Query::State::Edit);
}

TEST_F(UpdateObjectTest, AnUpdateThatFindsNoRowIsAnError) {
  db::Query* participants = editable(sql::kParticipants, sql::kParticipantsUpdate);
  // Deleting the current row from the file behind the open data set leaves the update with zero
  // rows to change.
  runStatements(file, {"delete from Answers where ID=" + participants->value("ID").toString()});
  participants->setValue("Surname", QStringLiteral("Нет такого"));
  try {
    participants->post();
    FAIL();
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), Kind::UpdateCount);
  }
}

TEST_F(UpdateObjectTest, AnEngineErrorStillLeavesTheWriteTransactionCommitted) {
  db::Query* participants = editable(sql::kParticipants, sql::kParticipantsUpdate);
  // 60 characters exceed the column, so the engine rejects the post.
  participants->setValue("Surname", QString(60, u'Ж'));  // longer than the column
  EXPECT_THROW(participants->post(), db::DatabaseError);
  // The write transaction has ended even though the post failed, so the next post starts a new one
  // and succeeds.
  EXPECT_FALSE(database.writeTransaction()->active());
  participants->setValue("Surname", QStringLiteral("Жукова"));
  EXPECT_TRUE(participants->post());
}

TEST_F(UpdateObjectTest, AParameterWithoutAFieldIsReported) {
  // The update names :Regok, which the region data set has no field for, so post throws.
  db::Query* region = editable(sql::kRegion, "Update Region set Regok=:Regok where Dest=1");
  region->setValue("NAME_REGION", QStringLiteral("x"));
  EXPECT_THROW(region->post(), db::DatabaseError);
}

// Only names outside single quotes, double quotes, block comments and line comments become ?. Line
// breaks end a line comment, so :e1 after the newline counts.
TEST(NamedParameters, BecomePositionalOutsideQuotesAndComments) {
  const db::PositionalSql p = db::toPositionalSql(
      "update T set A=:A, B=':not' /* :nor */ where \"C:D\"=:OLD_C -- :neither\n and E=:e1");
  EXPECT_EQ(p.text, "update T set A=?, B=':not' /* :nor */ where \"C:D\"=? -- :neither\n and E=?");
  // Names keep their case and the OLD_ prefix, in the order they appear.
  EXPECT_EQ(p.parameterNames, (QStringList{"A", "OLD_C", "e1"}));
}

}  // namespace
}  // namespace qor::test
