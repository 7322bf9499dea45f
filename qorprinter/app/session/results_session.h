#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

#include "db/query.h"
#include "db/results_database.h"
#include "report_dataset.h"

namespace qor::app {

class QueryReportDataSet;

// The data sets of a print: the participants listed ("IBQuery1"), the file's own region,
// municipality and school, and the print's main data set ("MainQueryReport"), which the templates
// read under a user name.
struct PrintDataSets {
  db::Query* participants = nullptr;
  db::Query* main = nullptr;
  // The participants and the school's names, in the order they are opened.
  std::vector<db::Query*> listed;

  // Everything a print opens: the listed data sets, then the main one.
  std::vector<db::Query*> all() const;
};

// Makes a data set of `owner` on the connection, named as the templates and the windows know it.
db::Query* makeQuery(QObject* owner, db::ResultsDatabase* database, const QString& name,
                     const QStringList& sql);

// The program's one connection to the results file, shared by every window: the connection with
// its read transaction (every data set reads on it) and write transaction (update objects and
// mark statements), the data sets of the statement of results, and the registry of report data
// sets that every template reads. Made before the windows and gone after them.
class ResultsSession : public QObject {
  Q_OBJECT

 public:
  explicit ResultsSession(QObject* parent = nullptr);
  ~ResultsSession() override;

  db::ResultsDatabase& database() const { return *database_; }
  db::Transaction* readTransaction() const { return database_->readTransaction(); }
  db::Transaction* writeTransaction() const { return database_->writeTransaction(); }

  // The data sets the statement of results opens before printing: its main list, averages and
  // counts, the diploma holders per degree, the school's tasks above 15 and the learning skills.
  const std::vector<db::Query*>& statementDataSets() const { return statementDataSets_; }

  // The report data sets of all windows by user name, which every report reads: a template of
  // one window may name a data set of another (the certificates read the participant counts of
  // the statement). When names repeat, the one registered first wins.
  report::DataSetRegistry& reportDataSets() { return reportDataSets_; }
  // Offers a data set to the reports under a user name, from now until the session ends.
  QueryReportDataSet* offerReportDataSet(const QString& userName, db::Query* query);

  // The data sets of a print, owned by `owner`, with the main one offered to the templates under
  // `userName`. With `markable` the participants' print marks are written back as the user
  // clicks them.
  PrintDataSets makePrintDataSets(QObject* owner, const QString& participantsSql,
                                  const QStringList& mainSql, const QString& userName,
                                  bool markable);

  // Sets or clears the print mark of every participant ("Update Answers set Reserve=0/1") on the
  // write transaction, then closes the connection, which commits it. Data sets of every window
  // lose their rows with the connection.
  void setAllMarks(const QString& markStatement);
  void clearAllMarks();

 private:
  void offerStatementDataSets();

  db::ResultsDatabase* const database_;
  std::vector<db::Query*> statementDataSets_;
  db::Query* const markScratch_;
  report::DataSetRegistry reportDataSets_;
  std::vector<std::unique_ptr<QueryReportDataSet>> offeredDataSets_;
};

}  // namespace qor::app
