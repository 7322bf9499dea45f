/*
 * Creates the data-editing window's non-widget components on one shared connection, along with
 * helpers that let other windows make their own data sets on that connection. Form1Data builds the
 * connection first. It then takes the connection's read and write transactions and builds each
 * data set and update object with the window data as owner. The four editing data sets are tied to
 * their update objects in the constructor body. runMarkStatement reuses a scratch data set to run
 * one statement on the write transaction.
 */
#include "form1_data.h"

#include "db/statements.h"

namespace qor::app {

namespace sql = db::statements;

db::Query* makeQuery(QObject* owner, db::ResultsDatabase* database, const QString& name,
                     const QStringList& sql) {
  auto* query = new db::Query(database, name, owner);
  query->setSql(sql);
  return query;
}

namespace {

db::ResultsDatabase* makeSharedConnection(QObject* owner) {
  auto* database = new db::ResultsDatabase(owner);
  database->setObjectName(QStringLiteral("IBDatabase1"));
  database->setParams(sql::connectionParams());
  return database;
}

}  // namespace

// Members are initialised in their declaration order, so IBDatabase1 exists before its
// transactions and data sets are made from it. Reordering the fields in the header would pass an
// uninitialised pointer here.
Form1Data::Form1Data(QObject* parent)
    : QObject(parent),
      IBDatabase1(makeSharedConnection(this)),
      IBTR(IBDatabase1->readTransaction()),
      IBTW(IBDatabase1->writeTransaction()),
      IBQuery1(makeQuery(this, IBDatabase1, QStringLiteral("IBQuery1"), {sql::kParticipants})),
      IBQuery2(makeQuery(this, IBDatabase1, QStringLiteral("IBQuery2"), {sql::kRegion})),
      IBQuery3(makeQuery(this, IBDatabase1, QStringLiteral("IBQuery3"), {sql::kMunicipality})),
      IBQuery4(makeQuery(this, IBDatabase1, QStringLiteral("IBQuery4"), {sql::kSchool})),
      IBUpdateSQLW1(
          new db::UpdateObject(sql::kParticipantsUpdate, QStringLiteral("IBUpdateSQLW1"), this)),
      IBUpdateSQLW2(
          new db::UpdateObject(sql::kRegionUpdate, QStringLiteral("IBUpdateSQLW2"), this)),
      IBUpdateSQLW3(
          new db::UpdateObject(sql::kMunicipalityUpdate, QStringLiteral("IBUpdateSQLW3"), this)),
      IBUpdateSQLW4(
          new db::UpdateObject(sql::kSchoolUpdate, QStringLiteral("IBUpdateSQLW4"), this)),
      MainQueryReport(
          makeQuery(this, IBDatabase1, QStringLiteral("MainQueryReport"), sql::statementMain())),
      SubQueryReport(
          makeQuery(this, IBDatabase1, QStringLiteral("SubQueryReport"), sql::statementAverages())),
      Sub2Query(makeQuery(this, IBDatabase1, QStringLiteral("Sub2Query"), sql::statementCounts())),
      IBQuery5(makeQuery(this, IBDatabase1, QStringLiteral("IBQuery5"), {sql::kDiplomaHolders})),
      IBQuery6(makeQuery(this, IBDatabase1, QStringLiteral("IBQuery6"), {sql::kSchoolTasksOver15})),
      IBQuery7(makeQuery(this, IBDatabase1, QStringLiteral("IBQuery7"), {sql::kLearningSkills})),
      IBQuery8(
          makeQuery(this, IBDatabase1, QStringLiteral("IBQuery8"), {sql::kSkillsPerParticipant})),
      IBQuery9(
          makeQuery(this, IBDatabase1, QStringLiteral("IBQuery9"), {sql::kSchoolTasksOver25})) {
  setObjectName(QStringLiteral("Form1Data"));
  IBQuery1->setUpdateObject(IBUpdateSQLW1);
  IBQuery2->setUpdateObject(IBUpdateSQLW2);
  IBQuery3->setUpdateObject(IBUpdateSQLW3);
  IBQuery4->setUpdateObject(IBUpdateSQLW4);
}

// Uses the same component names as the editing window's data sets, so the data sets of different
// owners carry identical names.
SchoolNameQueries makeSchoolNameQueries(QObject* owner, db::ResultsDatabase* database) {
  return {makeQuery(owner, database, QStringLiteral("IBQuery2"), {sql::kRegion}),
          makeQuery(owner, database, QStringLiteral("IBQuery3"), {sql::kMunicipality}),
          makeQuery(owner, database, QStringLiteral("IBQuery4"), {sql::kSchool})};
}

// The scratch data set is switched to the write transaction and its statement replaced, so
// whatever it held before is lost.
void runMarkStatement(db::Query* scratch, const QString& statement) {
  scratch->setTransaction(scratch->database()->writeTransaction());
  scratch->setSql(QStringList{statement});
  scratch->execSql();
  scratch->database()->close();
}

}  // namespace qor::app
