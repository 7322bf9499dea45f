#include "app/session/results_session.h"

#include "app/session/query_report_data_set.h"
#include "db/statements.h"
#include "db/update_object.h"

namespace qor::app {

namespace sql = db::statements;

db::Query* makeQuery(QObject* owner, db::ResultsDatabase* database, const QString& name,
                     const QStringList& sql) {
  auto* query = new db::Query(database, name, owner);
  query->setSql(sql);
  return query;
}

namespace {

db::ResultsDatabase* makeConnection(QObject* owner) {
  auto* database = new db::ResultsDatabase(owner);
  database->setObjectName(QStringLiteral("IBDatabase1"));
  database->setParams(sql::connectionParams());
  return database;
}

}  // namespace

ResultsSession::ResultsSession(QObject* parent)
    : QObject(parent),
      database_(makeConnection(this)),
      markScratch_(makeQuery(this, database_, QStringLiteral("IBQuery5"), {})) {
  setObjectName(QStringLiteral("ResultsSession"));
  markScratch_->setTransaction(database_->writeTransaction());
  offerStatementDataSets();
}

ResultsSession::~ResultsSession() = default;

void ResultsSession::offerStatementDataSets() {
  // The statement's data sets under the user names its template uses. Three share the name
  // "frxDBDataset6"; the holders' list per degree, offered first, is the one templates read.
  // The statement print opens the first six; the skills per participant and the tasks above 25
  // are opened by the templates that read them.
  struct Offered {
    const char* userName;
    db::Query* query;
  };
  const Offered offered[] = {
      {"frxDBDataset1",
       makeQuery(this, database_, QStringLiteral("MainQueryReport"), sql::statementMain())},
      {"frxDBDataset2",
       makeQuery(this, database_, QStringLiteral("SubQueryReport"), sql::statementAverages())},
      {"frxDBDataset3",
       makeQuery(this, database_, QStringLiteral("Sub2Query"), sql::statementCounts())},
      {"frxDBDataset6",
       makeQuery(this, database_, QStringLiteral("IBQuery5"), {sql::kDiplomaHolders})},
      {"frxDBDataset6",
       makeQuery(this, database_, QStringLiteral("IBQuery6"), {sql::kSchoolTasksOver15})},
      {"frxDBDataset8",
       makeQuery(this, database_, QStringLiteral("IBQuery7"), {sql::kLearningSkills})},
      {"frxDBDataset9",
       makeQuery(this, database_, QStringLiteral("IBQuery8"), {sql::kSkillsPerParticipant})},
      {"frxDBDataset6",
       makeQuery(this, database_, QStringLiteral("IBQuery9"), {sql::kSchoolTasksOver25})}};
  for (const auto& [userName, query] : offered) {
    if (statementDataSets_.size() < 6) statementDataSets_.push_back(query);
    offerReportDataSet(QString::fromLatin1(userName), query);
  }
}

QueryReportDataSet* ResultsSession::offerReportDataSet(const QString& userName, db::Query* query) {
  offeredDataSets_.push_back(std::make_unique<QueryReportDataSet>(userName, query));
  reportDataSets_.add(offeredDataSets_.back().get());
  return offeredDataSets_.back().get();
}

std::vector<db::Query*> PrintDataSets::all() const {
  std::vector<db::Query*> dataSets = listed;
  dataSets.push_back(main);
  return dataSets;
}

PrintDataSets ResultsSession::makePrintDataSets(QObject* owner, const QString& participantsSql,
                                                const QStringList& mainSql, const QString& userName,
                                                bool markable) {
  PrintDataSets made;
  made.participants = makeQuery(owner, database_, QStringLiteral("IBQuery1"), {participantsSql});
  if (markable)
    made.participants->setUpdateObject(
        new db::UpdateObject(sql::kMarkUpdate, QStringLiteral("IBUpdateSQLW1"), owner));
  made.listed = {made.participants,
                 makeQuery(owner, database_, QStringLiteral("IBQuery2"), {sql::kRegion}),
                 makeQuery(owner, database_, QStringLiteral("IBQuery3"), {sql::kMunicipality}),
                 makeQuery(owner, database_, QStringLiteral("IBQuery4"), {sql::kSchool})};
  made.main = makeQuery(owner, database_, QStringLiteral("MainQueryReport"), mainSql);
  offerReportDataSet(userName, made.main);
  return made;
}

void ResultsSession::setAllMarks(const QString& markStatement) {
  markScratch_->setSql(QStringList{markStatement});
  markScratch_->execSql();
  database_->close();
}

void ResultsSession::clearAllMarks() {
  setAllMarks(sql::kClearAllMarks);
}

}  // namespace qor::app
