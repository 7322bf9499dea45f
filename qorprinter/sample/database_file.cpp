/*
 * Creates a database file by running CREATE DATABASE through the engine's client API with no
 * database attached, then reopens the given ResultsDatabase on the new path. The caller's
 * connection is closed first, and the status is checked before the handle is detached and the
 * database reopened.
 */
#include "sample/database_file.h"

#include <ibase.h>

#include "db/engine_lock.h"
#include "db/engine_status.h"
#include "db/results_database.h"

namespace qor::sample {

void createDatabaseFile(db::ResultsDatabase& database, const QString& path,
                        const QString& defaultCharacterSet) {
  database.close();
  const db::Login& login = database.login();
  // Quotes in the path are doubled, so a path like O'Brien.qor stays one SQL literal.
  QString sql =
      QStringLiteral("CREATE DATABASE '%1' USER '%2' PASSWORD '%3' PAGE_SIZE 8192")
          .arg(QString(path).replace(u'\'', QLatin1String("''")), login.user, login.password);
  if (!defaultCharacterSet.isEmpty())
    sql += QStringLiteral(" DEFAULT CHARACTER SET ") + defaultCharacterSet;
  if (db::isLocalFile(path)) db::waitForEngineStartLock();
  const QByteArray text = sql.toUtf8();
  ISC_STATUS_ARRAY status;
  isc_db_handle handle = 0;
  isc_tr_handle transaction = 0;
  isc_dsql_execute_immediate(status, &handle, &transaction, 0, text.constData(), SQL_DIALECT_V6,
                             nullptr);
  db::detail::checkStatus(status, path);
  isc_detach_database(status, &handle);
  database.setDatabaseName(path);
  database.open();
}

}  // namespace qor::sample
