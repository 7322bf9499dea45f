#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "file_identity.h"
#include "login.h"

namespace qor::db {

class Query;
class Transaction;

// The one connection to the results file that every window shares. A local path opens the file
// through the embedded engine (nothing to install or start); a server name (database_location.h)
// goes to the server unchanged. Text crosses the connection in Windows-1251 (see windows1251.h).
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

  // The user name and password the connection logs in with; the built-in login until set.
  void setLogin(const Login& login) { login_ = login; }
  const Login& login() const { return login_; }

  Transaction* readTransaction() const { return readTransaction_; }
  Transaction* writeTransaction() const { return writeTransaction_; }

  bool connected() const { return handle_ != 0; }

  // Makes the connection active; nothing happens when it already is. Throws DatabaseError with a
  // message the user can act on (missing file, not a database, other engine version, locked,
  // server unreachable, login refused...).
  void open();
  // Commits every open transaction, closes every data set of every window (unposted edits are
  // discarded) and makes the connection inactive. Nothing happens when it is not connected. After
  // a lost connection to a server it still forgets the connection (and throws), so that the next
  // open() connects anew; a lost connection under the read transaction alone, which holds no
  // change, is not an error.
  void close();
  // Close, then open: afterwards every read sees the committed state of the file. A connection
  // that the server dropped is replaced by a new one.
  void reconnect();

  // Throws DatabaseError of kind FileGone or FileReplaced when the local file this connection
  // opened is no longer the file at its path (deleted, moved away, or another file put in its
  // place), after letting go of the connection: the data sets keep their rows and unsaved edits,
  // and the next use connects to whatever file the path then names. Nothing for a server's file or
  // when not connected. Writes call it before and after they commit, so that a change the engine
  // put into a file that is no longer there is never reported as saved.
  void checkSameFile();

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
  // Lets go of a connection that the server has dropped, leaving the data sets as they are.
  void forgetLostConnection();

  QString databaseName_;
  Login login_ = builtInLogin();
  std::uint32_t handle_ = 0;
  // The file the engine opened, for a local file.
  std::optional<FileIdentity> openedFile_;
  Transaction* readTransaction_;
  Transaction* writeTransaction_;
  QList<Query*> dataSets_;
};

// A name that is not a server's (see isServerName in database_location.h) is a local file that
// the embedded engine opens.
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

  // Opens the connection when needed, and anew when the server dropped it; nothing when active.
  void start();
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
  void begin();
  void end(bool commit);

  ResultsDatabase* database_;
  std::uint32_t handle_ = 0;
};

}  // namespace qor::db
