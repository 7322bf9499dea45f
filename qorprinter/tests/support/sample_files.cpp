/*
 * Makes test results files and reads or writes them outside the program. copySampleFile generates
 * each option set's sample only once per process, in a static temporary folder, and copies it on
 * every call. runStatements and queryRows each open their own database, do their work and close it
 * again.
 */
#include "sample_files.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <stdexcept>

#include "db/prepared_statement.h"
#include "db/results_database.h"
#include "db/statements.h"

namespace qor::test {

QString copySampleFile(const QString& target, const sample::SampleOptions& options) {
  static QTemporaryDir cache;
  static QMap<QString, QString> made;
  // Only the character set and participant count form the key, so other options do not change
  // which cached file is reused.
  const QString key = QStringLiteral("%1-%2").arg(options.characterSet).arg(options.participants);
  if (!made.contains(key)) {
    const QString path = cache.filePath(key + QStringLiteral(".qor"));
    sample::writeSampleResults(path, options);
    made.insert(key, path);
  }
  // QFile::copy fails when the target already exists, which is why the target must be a fresh
  // path.
  if (!QFile::copy(made.value(key), target))
    throw std::runtime_error("cannot copy the sample results file to " + target.toStdString());
  // The engine wants to write to the file it opens.
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

namespace {
db::ResultsDatabase* openFile(db::ResultsDatabase& database, const QString& file) {
  database.setDatabaseName(file);
  database.open();
  return &database;
}
}  // namespace

void runStatements(const QString& file, const QStringList& statements) {
  db::ResultsDatabase database;
  openFile(database, file);
  for (const QString& sql : statements) {
    // Each statement is executed and then committed before the next one runs, so the earlier
    // statements are already committed when a later one starts.
    db::PreparedStatement(*database.writeTransaction(), sql).execute();
    database.writeTransaction()->commit();
  }
  database.close();
}

// Every value is turned into text with QVariant::toString, so a test compares strings whatever the
// column type.
QVector<QStringList> queryRows(const QString& file, const QString& select) {
  db::ResultsDatabase database;
  openFile(database, file);
  QVector<QStringList> result;
  for (const QVector<QVariant>& row :
       db::PreparedStatement(*database.readTransaction(), select).fetchAll()) {
    QStringList texts;
    for (const QVariant& value : row) texts << value.toString();
    result << texts;
  }
  database.close();
  return result;
}

}  // namespace qor::test
