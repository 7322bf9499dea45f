/*
 * Checks that a chosen file is a usable results file. It opens the file on a connection of its own
 * and prepares every statement the windows read from it. When the engine can only read the file,
 * the check runs instead on a writable copy in a temporary folder. Errors from that copy are
 * renamed back to the path the user chose.
 */
#include "results_file_check.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "database_error.h"
#include "prepared_statement.h"
#include "results_database.h"
#include "statements.h"
#include "writable_copy.h"

namespace qor::db {
namespace {

// A fresh connection rather than the shared one, so checking a candidate file does not touch the
// data sets the windows hold.
void checkOpenable(const QString& path) {
  ResultsDatabase database;
  database.setDatabaseName(path);
  database.open();
  checkResultsTables(database);
  database.close();
}

}  // namespace

void checkResultsTables(ResultsDatabase& database) {
  QStringList needed = {statements::kParticipants, statements::kRegion, statements::kMunicipality,
                        statements::kSchool};
  needed << statements::statementMain().join(u'\n');
  // Each PreparedStatement is a temporary that is discarded at once; only its construction
  // matters, and a missing table or column throws there.
  for (const QString& sql : needed) PreparedStatement(*database.readTransaction(), sql);
}

void checkResultsFile(const QString& path) {
  try {
    checkOpenable(path);
  } catch (const DatabaseError& error) {
    // Only a read-only file gets a second try; an invalid temporary folder or a failed copy
    // rethrows the original error, and the copy is removed when scratch goes out of scope.
    if (error.kind() != DatabaseError::Kind::FileReadOnly) throw;
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    if (!scratch.isValid() || !copyWritable(path, copy)) throw;
    try {
      checkOpenable(copy);
    } catch (const DatabaseError& copyError) {
      // The user knows the file by the name he picked.
      throw DatabaseError(copyError.kind(), QString(copyError.message()).replace(copy, path),
                          copyError.engineText(), copyError.engineCodes());
    }
  }
}

}  // namespace qor::db
