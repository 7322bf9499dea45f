#pragma once

#include <QString>
#include <QVector>
#include <stdexcept>

namespace qor::db {

// An error of the data-access layer. `message()` is the Russian text the user sees in the
// "Ошибка" box; `engineText()` keeps the engine's own wording for diagnostics.
class DatabaseError : public std::runtime_error {
 public:
  enum class Kind {
    FileMissing,     // the results file does not exist or cannot be read
    NotADatabase,    // the file exists but is not a Firebird database
    WrongVersion,    // a database of an engine version this one cannot open
    FileLocked,      // another program holds the file
    EngineBusy,      // another process keeps the engine's start-up lock
    FileReadOnly,    // the file or its disk allows reading only, and the engine must write
    NoPermission,    // the operating system refuses access to the file
    DiskFull,        // no room left on the file's disk: the change was not written
    Damaged,         // damaged database pages
    ConnectionLost,  // the connection or the engine went away
    FileGone,        // the open results file was deleted or moved away: a write reached no file
    FileReplaced,    // another file took the open results file's place: a write missed it
    Credentials,     // user name or password refused
    Unreachable,     // the server named in the database name cannot be reached
    Refused,         // a server answered there but refused the connection
    MissingObject,   // a table, view or column the statements need is absent
    UpdateCount,     // an update object changed a number of rows other than one
    ReadOnly,        // a post on a data set without an update object
    Statement,       // any other error of a statement or transaction
    Other,
  };

  DatabaseError(Kind kind, QString message, QString engineText = {},
                QVector<long> engineCodes = {});

  Kind kind() const { return kind_; }
  const QString& message() const { return message_; }
  const QString& engineText() const { return engineText_; }
  const QVector<long>& engineCodes() const { return engineCodes_; }

 private:
  Kind kind_;
  QString message_;
  QString engineText_;
  QVector<long> engineCodes_;
};

}  // namespace qor::db
