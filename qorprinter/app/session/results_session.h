#pragma once

#include <QHash>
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

// A window that keeps corrections in the data sets of the shared connection (the data-editing
// window). Closing or reading the connection afresh would discard a correction not yet written, and
// would empty the window's grid: the session asks the window first, and tells it afterwards.
class ConnectionUser {
 public:
  virtual ~ConnectionUser() = default;
  // The connection is about to close or be read afresh: a correction not yet saved is saved or
  // dropped as the user answers. Throws ActionWithdrawn when the user goes back to editing (the
  // action that asked is abandoned and nothing closes); a failed save throws its error.
  virtual void settleUnsavedWork() = 0;
  // The connection was read afresh under the window: its rows are shown again.
  virtual void showRowsAgain() = 0;
};

// The program's one connection to the results file, shared by every window, and the only one
// that opens, closes and reconnects it: the windows say what they mean ("I start using the file",
// "read it afresh before printing", "I am done with it") and the session does it, asking the
// data-editing window about an unsaved correction before anything would discard it.
//
// It holds the connection with its read transaction (every data set reads on it) and write
// transaction (update objects and mark statements), the data sets of the statement of results,
// and the registry of report data sets that every template reads. Made before the windows and
// gone after them.
class ResultsSession : public QObject {
  Q_OBJECT

 public:
  explicit ResultsSession(QObject* parent = nullptr);
  ~ResultsSession() override;

  // The connection, to be looked at: the file's name, the login, whether it is connected.
  const db::ResultsDatabase& database() const { return *database_; }
  db::Transaction* readTransaction() const { return database_->readTransaction(); }
  db::Transaction* writeTransaction() const { return database_->writeTransaction(); }

  // Makes a data set of `owner` on the connection, named as the templates and the windows know it.
  db::Query* makeQuery(QObject* owner, const QString& name, const QStringList& sql) const;

  // The results file (a local path or a server's name) and the login the next opening uses.
  void setResultsFile(const QString& databaseName);
  void setLogin(const db::Login& login);

  // Connects unless connected; opening discards nothing. Throws DatabaseError.
  void open();
  // Checks that the connected file holds the tables the program reads. When it does not (another
  // program's database), lets the connection go, so that a file chosen instead is opened anew,
  // and throws the check's error.
  void checkResultsTables();

  // A window opens and shows rows of the file: connects unless connected, and keeps the
  // connection open until the window lets go. A `user` is asked before the connection closes or
  // is read afresh under it, and shows its rows again afterwards.
  void startUsing(QObject* window, ConnectionUser* user = nullptr);
  // A window (or the statement print, owner of the statement's data sets) is done with the file:
  // the data sets `owner` made are closed, and when no window uses the connection any more it is
  // closed, which commits what was written. A window still open keeps its rows and its unsaved
  // correction.
  void letGo(const QObject* owner = nullptr);
  // Before a print or a mark statement: every window using the connection settles its unsaved
  // correction (see ConnectionUser), then the connection is closed and opened again, so that
  // every read sees the committed state of the file; the data sets of every window are emptied,
  // and the data-editing window shows its rows again.
  void readAfresh();
  // Only the questions of readAfresh: the user answers about an unsaved correction before a
  // window opens that will read the file afresh.
  void settleUnsavedWork();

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

  // Sets or clears the print mark of every participant ("Update Answers set Reserve=0/1"): the
  // file is read afresh, the statement runs on the write transaction, and the connection is
  // reconnected, which commits it. Data sets of every window lose their rows, as in readAfresh.
  void setAllMarks(const QString& markStatement);
  void clearAllMarks();

 private:
  void offerStatementDataSets();
  void showRowsAgain();

  // The windows that use the connection, each with the user asked about its corrections (or
  // none).
  QHash<const QObject*, ConnectionUser*> windowsUsing_;

  db::ResultsDatabase* const database_;
  std::vector<db::Query*> statementDataSets_;
  db::Query* const markScratch_;
  report::DataSetRegistry reportDataSets_;
  std::vector<std::unique_ptr<QueryReportDataSet>> offeredDataSets_;
};

}  // namespace qor::app
