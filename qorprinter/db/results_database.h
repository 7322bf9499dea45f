#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qor::db {

class Query;
class Transaction;

// The one connection to the results file that every window shares. A local path opens the file
// through the embedded engine (nothing to install or start); "host:path" goes to a server
// unchanged. Text crosses the connection in Windows-1251 (see windows1251.h).
//
// The connection owns its two transactions: the read transaction "IBTR", on which every data set
// reads, and the write transaction "IBTW", on which update objects and mark statements write.
// Data sets made on this connection register themselves, so that closing the connection closes
// the data sets of every window at once.
class ResultsDatabase : public QObject {
  Q_OBJECT

 public:
  explicit ResultsDatabase(QObject* parent = nullptr);
  ~ResultsDatabase() override;

  void setDatabaseName(const QString& name);
  const QString& databaseName() const { return databaseName_; }

  // Connection parameters as "name=value" lines: "user_name=...", "password=...".
  void setParams(const QStringList& params);
  const QStringList& params() const { return params_; }

  Transaction* readTransaction() const { return readTransaction_; }
  Transaction* writeTransaction() const { return writeTransaction_; }

  bool connected() const { return handle_ != 0; }

  // Makes the connection active; nothing happens when it already is. Throws DatabaseError with a
  // message the user can act on (missing file, not a database, other engine version, locked...).
  void open();
  // Commits every open transaction, closes every data set of every window (unposted edits are
  // discarded) and makes the connection inactive. Nothing happens when it is not connected.
  void close();
  // Close, then open: afterwards every read sees the committed state of the file.
  void reconnect();

  // Every data set made on this connection, in the order they were made.
  const QList<Query*>& dataSets() const { return dataSets_; }

  // Engine handle for the data-access classes; 0 when not connected.
  std::uint32_t& engineHandle() { return handle_; }

 signals:
  void opened();
  void aboutToClose();
  void closed();

 private:
  friend class Query;
  friend class Transaction;
  void registerDataSet(Query* dataSet);
  void unregisterDataSet(Query* dataSet);
  void closeDataSetsOf(const Transaction* transaction);

  QString databaseName_;
  QStringList params_;
  std::uint32_t handle_ = 0;
  Transaction* readTransaction_;
  Transaction* writeTransaction_;
  QList<Query*> dataSets_;
};

// "host:path" (or "host/port:path") names a database on a server; anything else is a local file
// that the embedded engine opens.
bool isLocalFile(const QString& name);

// A transaction of the shared connection, started on demand with the server's default
// parameters. Ending it (commit or roll back) closes the data sets that read through it, since
// their rows belong to its snapshot.
class Transaction : public QObject {
  Q_OBJECT

 public:
  Transaction(ResultsDatabase* database, const QString& objectName);
  ~Transaction() override;

  ResultsDatabase* database() const { return database_; }
  bool active() const { return handle_ != 0; }

  void start();  // opens the connection when needed; nothing when already active
  void startIfInactive() {
    if (!active()) start();
  }
  void commit();
  void rollback();

  std::uint32_t& engineHandle() { return handle_; }

 signals:
  void ended();

 private:
  friend class ResultsDatabase;
  void end(bool commit);

  ResultsDatabase* database_;
  std::uint32_t handle_ = 0;
};

}  // namespace qor::db
