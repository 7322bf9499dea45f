// Every statement of the program runs on a generated results file and delivers the columns the
// windows and templates read.

#include "results_file_fixture.h"

namespace qor::test {
namespace {

namespace sql = db::statements;

// text is a function, so statements built at call time and fixed constants fit in the same field.
struct StatementCase {
  const char* name;
  QStringList (*text)();
  QStringList columns;  // some of the columns the templates or windows read
};

// Test names show the case, not its bytes.
void PrintTo(const StatementCase& c, std::ostream* os) {
  *os << c.name;
}

class StatementTest : public ResultsFileTest,
                      public ::testing::WithParamInterface<StatementCase> {};

TEST_P(StatementTest, RunsAndDeliversItsColumns) {
  db::Query* q = query(GetParam().name, GetParam().text());
  q->open();
  // The sample file must give every statement at least one row, so a broken join shows up as an
  // empty result.
  EXPECT_FALSE(q->isEmpty());
  for (const QString& column : GetParam().columns)
    EXPECT_TRUE(q->hasField(column))
        << column.toStdString() << " in " << q->fieldNames().join(',').toStdString();
}

// A capture-free lambda converts to the plain function pointer that StatementCase::text takes.
#define LINE(s) [] { return QStringList{s}; }

INSTANTIATE_TEST_SUITE_P(
    All, StatementTest,
    ::testing::Values(
        StatementCase{"Participants", LINE(sql::kParticipants), {"ID", "SURNAME", "NAME", "CLASS"}},
        StatementCase{"Region", LINE(sql::kRegion), {"CODE", "NAME_REGION"}},
        StatementCase{"Municipality", LINE(sql::kMunicipality), {"CODE", "NAME_OBLAST"}},
        StatementCase{"School", LINE(sql::kSchool), {"CODE", "NAME_SCHOOL"}},
        StatementCase{"StatementMain",
                      sql::statementMain,
                      {"TER_ED", "KEN_CODE", "CLASSINT", "NAME", "SCORE", "PLACEINRUSSIA",
                       "BETTERTHANINRUSSIA", "NAME_SCHOOL", "NAME_OBLAST", "NAME_REGION", "RESULT1",
                       "RESULT2", "RESULT3", "ATTR", "CODE3"}},
        StatementCase{"Averages", sql::statementAverages, {"CLASS", "AVG1", "AVG26", "RAVG26"}},
        StatementCase{"Counts", sql::statementCounts, {"ID", "SCHOOL1", "OBLAST11", "RUSSIA11"}},
        StatementCase{"DiplomaHolders", LINE(sql::kDiplomaHolders), {"FIO"}},
        StatementCase{"TasksOver15", LINE(sql::kSchoolTasksOver15), {"CNT"}},
        StatementCase{"Skills", LINE(sql::kLearningSkills), {}},
        StatementCase{"SkillsPerParticipant",
                      LINE(sql::kSkillsPerParticipant),
                      {"CLASS", "L_UUD", "KT_IK", "CODE3"}},
        StatementCase{"TasksOver25", LINE(sql::kSchoolTasksOver25), {"CNT"}},
        StatementCase{"CertificateParticipants",
                      LINE(sql::kCertificateParticipants),
                      {"ID", "RESERVE", "SCORE"}},
        StatementCase{"DiplomaAll",
                      LINE(sql::kDiplomaAllParticipants),
                      {"PLACEINSCHOOL", "PLACEINUNITEDREGION", "PLACEINRUSSIA", "DIPLOM"}},
        StatementCase{"DiplomaHoldersList", LINE(sql::kDiplomaHoldersList), {"DIPLOM"}},
        StatementCase{"SchoolCertificateParticipants",
                      LINE(sql::kSchoolCertificateParticipants),
                      {"PLACEINRUSSIA"}},
        StatementCase{"SchoolCertificate",
                      sql::schoolCertificateMain,
                      {"REGOK", "NAME_REGION", "NAME_SCHOOL", "NAME_OBLAST", "SUM"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The marked-participant statements print nothing until participants are marked.
TEST_F(ResultsFileTest, MarkedStatementsFollowTheMarks) {
  // Each marked statement is run twice: once with all marks cleared, then with all participants
  // marked.
  for (auto text : {sql::certificateMain, sql::diplomaMain}) {
    // runStatements changes the file outside this connection. reconnect below closes marked and
    // ends its read transaction before the second open.
    runStatements(file, {sql::kClearAllMarks});
    db::Query* marked = query("MainQueryReport", text());
    marked->open();
    EXPECT_TRUE(marked->isEmpty());
    runStatements(file, {sql::kMarkAll});
    database.reconnect();
    marked->open();
    EXPECT_EQ(marked->recordCount(), 60);
    // Closing ends the pass, so the next statement starts on a closed connection.
    database.close();
  }
}

TEST_F(ResultsFileTest, GradesOutsideOneToElevenComeLast) {
  db::Query* main = query("MainQueryReport", sql::statementMain());
  main->open();
  // The participant in the grade outside one to eleven sorts last, with CLASSINT 99 while CLASS
  // still reads 0.
  main->last();
  EXPECT_EQ(main->value("CLASSINT").toInt(), 99);
  EXPECT_EQ(main->value("CLASS").toInt(), 0);
  int previousGrade = 0;
  int previousScore = 1000;
  // Rows must ascend by CLASSINT and, within one grade, descend by score. The first row is
  // compared with the starting values 0 and 1000.
  for (main->first(); !main->eof(); main->next()) {
    const int grade = main->value("CLASSINT").toInt();
    const int score = main->value("SCORE").toInt();
    EXPECT_GE(grade, previousGrade);
    if (grade == previousGrade) {
      EXPECT_LE(score, previousScore);
    }
    previousGrade = grade;
    previousScore = score;
  }
}

TEST_F(ResultsFileTest, AParticipantWithoutAllRussiaPlaceIsListedOnlyWhereTheJoinIsLeft) {
  db::Query* statement = query("MainQueryReport", sql::statementMain());
  db::Query* diplomas = query("IBQuery1", {sql::kDiplomaAllParticipants});
  statement->open();
  diplomas->open();
  int withoutPlace = 0;
  for (statement->first(); !statement->eof(); statement->next())
    if (statement->value("PLACEINRUSSIA").isNull()) ++withoutPlace;
  // The main statement keeps the one participant without an all-Russia place, with a NULL there.
  // The diploma list drops that participant, so it has one row fewer.
  EXPECT_EQ(withoutPlace, 1);
  EXPECT_EQ(diplomas->recordCount(), statement->recordCount() - 1);
}

TEST_F(ResultsFileTest, ASharedPlaceIsARange) {
  const auto rows = queryRows(file, "select count(*) from Answers where PlaceInSchool like '%-%'");
  // At least two participants share a place, written as a range with a hyphen.
  EXPECT_GE(rows[0][0].toInt(), 2);
}

TEST_F(ResultsFileTest, AMissingTableIsReportedAsSuch) {
  // Dropping D_Sch before the open makes the engine's missing-table error come out as
  // MissingObject.
  runStatements(file, {"drop table D_Sch"});
  db::Query* tasks = query("IBQuery6", {sql::kSchoolTasksOver15});
  try {
    tasks->open();
    FAIL();
  } catch (const db::DatabaseError& error) {
    EXPECT_EQ(error.kind(), db::DatabaseError::Kind::MissingObject);
    EXPECT_TRUE(error.message().contains("нет нужной таблицы")) << error.message().toStdString();
  }
}

}  // namespace
}  // namespace qor::test
