/*
 * Owns the single connection to the results file and every data set made on it; each data set is a
 * QObject child of the session or of the window passed as owner. Windows register through
 * startUsing and leave through letGo, and the connection stays open while any window is
 * registered. Before a reconnect each registered ConnectionUser settles its unsaved work, and
 * afterwards each shows its rows again. Data sets the templates read are wrapped in
 * QueryReportDataSet adapters, which the session owns and adds to one shared registry in the order
 * offered.
 */
#include "app/session/results_session.h"

#include "app/session/query_report_data_set.h"
#include "db/database_error.h"
#include "db/results_file_check.h"
#include "db/statements.h"
#include "db/update_object.h"

namespace qor::app {

namespace sql = db::statements;

namespace {

db::ResultsDatabase* makeConnection(QObject* owner) {
  auto* database = new db::ResultsDatabase(owner);
  database->setObjectName(QStringLiteral("IBDatabase1"));
  return database;
}

}  // namespace

ResultsSession::ResultsSession(QObject* parent)
    : QObject(parent),
      database_(makeConnection(this)),
      markScratch_(makeQuery(this, QStringLiteral("IBQuery5"), {})) {
  setObjectName(QStringLiteral("ResultsSession"));
  // Mark statements run on the write transaction, which the later reconnect in setAllMarks
  // commits.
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
      {"frxDBDataset1", makeQuery(this, QStringLiteral("MainQueryReport"), sql::statementMain())},
      {"frxDBDataset2",
       makeQuery(this, QStringLiteral("SubQueryReport"), sql::statementAverages())},
      {"frxDBDataset3", makeQuery(this, QStringLiteral("Sub2Query"), sql::statementCounts())},
      {"frxDBDataset6", makeQuery(this, QStringLiteral("IBQuery5"), {sql::kDiplomaHolders})},
      {"frxDBDataset6", makeQuery(this, QStringLiteral("IBQuery6"), {sql::kSchoolTasksOver15})},
      {"frxDBDataset8", makeQuery(this, QStringLiteral("IBQuery7"), {sql::kLearningSkills})},
      {"frxDBDataset9", makeQuery(this, QStringLiteral("IBQuery8"), {sql::kSkillsPerParticipant})},
      {"frxDBDataset6", makeQuery(this, QStringLiteral("IBQuery9"), {sql::kSchoolTasksOver25})}};
  for (const auto& [userName, query] : offered) {
    // Only the first six entries go into statementDataSets_, so IBQuery8 and IBQuery9 are
    // registered for the templates but not opened by the statement print.
    if (statementDataSets_.size() < 6) statementDataSets_.push_back(query);
    offerReportDataSet(QString::fromLatin1(userName), query);
  }
}

QueryReportDataSet* ResultsSession::offerReportDataSet(const QString& userName, db::Query* query) {
  // The session owns each adapter and the registry holds only its raw pointer, so an offered data
  // set stays readable until the session is destroyed.
  offeredDataSets_.push_back(std::make_unique<QueryReportDataSet>(userName, query));
  reportDataSets_.add(offeredDataSets_.back().get());
  return offeredDataSets_.back().get();
}

std::vector<db::Query*> PrintDataSets::all() const {
  std::vector<db::Query*> dataSets = listed;
  // The main data set comes last, after participants, region, municipality and school, making five
  // in all.
  dataSets.push_back(main);
  return dataSets;
}

PrintDataSets ResultsSession::makePrintDataSets(QObject* owner, const QString& participantsSql,
                                                const QStringList& mainSql, const QString& userName,
                                                bool markable) {
  PrintDataSets made;
  made.participants = makeQuery(owner, QStringLiteral("IBQuery1"), {participantsSql});
  if (markable)
    made.participants->setUpdateObject(
        new db::UpdateObject(sql::kMarkUpdate, QStringLiteral("IBUpdateSQLW1"), owner));
  made.listed = {made.participants, makeQuery(owner, QStringLiteral("IBQuery2"), {sql::kRegion}),
                 makeQuery(owner, QStringLiteral("IBQuery3"), {sql::kMunicipality}),
                 makeQuery(owner, QStringLiteral("IBQuery4"), {sql::kSchool})};
  made.main = makeQuery(owner, QStringLiteral("MainQueryReport"), mainSql);
  // Only the main data set is offered to the templates; the participants and school lists are
  // opened by the print but not registered.
  offerReportDataSet(userName, made.main);
  return made;
}

db::Query* ResultsSession::makeQuery(QObject* owner, const QString& name,
                                     const QStringList& sql) const {
  // The query is a QObject child of owner, so it is destroyed with that window, and letGo finds it
  // again through this parentage.
  auto* query = new db::Query(database_, name, owner);
  query->setSql(sql);
  return query;
}

void ResultsSession::setResultsFile(const QString& databaseName) {
  database_->setDatabaseName(databaseName);
}

void ResultsSession::setLogin(const db::Login& login) {
  database_->setLogin(login);
}

void ResultsSession::open() {
  database_->open();
}

void ResultsSession::checkResultsTables() {
  try {
    db::checkResultsTables(*database_);
  } catch (const db::DatabaseError&) {
    try {
      database_->close();
    } catch (const db::DatabaseError&) {
      // The check's error is the one that tells the user what is wrong.
    }
    // Rethrows the check's error with its own type and message once the close has been tried.
    throw;
  }
}

void ResultsSession::startUsing(QObject* window, ConnectionUser* user) {
  // Opening first means a window whose connection fails is never registered; registering the same
  // window again replaces its user.
  database_->open();
  windowsUsing_.insert(window, user);
}

void ResultsSession::letGo(const QObject* owner) {
  windowsUsing_.remove(owner);
  // Without this check, data sets with no parent would match a null owner and be closed.
  if (owner)
    for (db::Query* dataSet : database_->dataSets())
      if (dataSet->parent() == owner) dataSet->close();
  if (windowsUsing_.isEmpty()) database_->close();
}

void ResultsSession::settleUnsavedWork() {
  for (ConnectionUser* user : windowsUsing_)
    if (user) user->settleUnsavedWork();
}

void ResultsSession::readAfresh() {
  // If a user throws while settling, the reconnect and the redisplay are skipped and nothing is
  // discarded.
  settleUnsavedWork();
  database_->reconnect();
  showRowsAgain();
}

void ResultsSession::showRowsAgain() {
  for (ConnectionUser* user : windowsUsing_)
    if (user) user->showRowsAgain();
}

void ResultsSession::setAllMarks(const QString& markStatement) {
  settleUnsavedWork();
  database_->reconnect();
  markScratch_->setSql(QStringList{markStatement});
  markScratch_->execSql();
  // Closing the connection commits the write transaction; the marks are then read back.
  database_->reconnect();
  showRowsAgain();
}

void ResultsSession::clearAllMarks() {
  setAllMarks(sql::kClearAllMarks);
}

}  // namespace qor::app
