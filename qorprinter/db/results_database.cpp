#include "results_database.h"

#include <ibase.h>

#include <QFileInfo>
#include <optional>

#include "database_error.h"
#include "database_location.h"
#include "engine_lifetime.h"
#include "engine_lock.h"
#include "engine_status.h"
#include "query.h"

namespace qor::db {
namespace {

// Text crosses the connection in Windows-1251 whatever the columns are declared with.
constexpr char kConnectionCharset[] = "WIN1251";

void appendItem(QByteArray& dpb, char item, const QByteArray& value) {
  dpb.append(item);
  dpb.append(static_cast<char>(value.size()));
  dpb.append(value);
}

}  // namespace

bool isLocalFile(const QString& name) {
  return !isServerName(name);
}

namespace {

void checkLocalFile(const QString& name) {
  using Kind = DatabaseError::Kind;
  if (name.trimmed().isEmpty())
    throw DatabaseError(Kind::FileMissing, QStringLiteral("Не указан файл с результатами."));
  const QFileInfo info(name);
  if (info.isDir())
    throw DatabaseError(Kind::FileMissing,
                        QStringLiteral("«%1» — это папка, а не файл с результатами.").arg(name));
  if (!info.exists())
    throw DatabaseError(Kind::FileMissing,
                        QStringLiteral("Файл с результатами «%1» не найден.").arg(name));
  if (!info.isReadable())
    throw DatabaseError(Kind::FileMissing,
                        QStringLiteral("Нет прав на чтение файла с результатами «%1».").arg(name));
}

}  // namespace

ResultsDatabase::ResultsDatabase(QObject* parent)
    : QObject(parent),
      readTransaction_(new Transaction(this, QStringLiteral("IBTR"))),
      writeTransaction_(new Transaction(this, QStringLiteral("IBTW"))) {}

ResultsDatabase::~ResultsDatabase() {
  try {
    close();
  } catch (const DatabaseError&) {
    // Nothing left to tell the user at this point; the engine rolls back what stayed open.
  }
  for (Query* dataSet : dataSets_) dataSet->database_ = nullptr;
}

void ResultsDatabase::setDatabaseName(const QString& name) {
  databaseName_ = name;
}

void ResultsDatabase::open() {
  if (connected()) return;
  // A file on a server is the server's to find; a local one is checked first for a clear message.
  if (isLocalFile(databaseName_)) {
    checkLocalFile(databaseName_);
    waitForEngineStartLock();
  }

  QByteArray dpb;
  dpb.append(static_cast<char>(isc_dpb_version1));
  appendItem(dpb, isc_dpb_user_name, login_.user.toUtf8());
  appendItem(dpb, isc_dpb_password, login_.password.toUtf8());
  appendItem(dpb, isc_dpb_lc_ctype, kConnectionCharset);
  dpb.append(static_cast<char>(isc_dpb_utf8_filename));
  dpb.append(static_cast<char>(0));

  // A local file goes to the engine as an absolute path: the engine would read a relative name
  // with a colon in it ("./a/b:c.qor") as a server name.
  const QByteArray name =
      (isServerName(databaseName_) ? databaseName_ : QFileInfo(databaseName_).absoluteFilePath())
          .toUtf8();
  ISC_STATUS_ARRAY status;
  isc_db_handle handle = 0;
  isc_attach_database(status, 0, name.constData(), &handle, static_cast<short>(dpb.size()),
                      dpb.constData());
  detail::checkStatus(status, databaseName_);
  handle_ = handle;
  EngineLifetime::attachmentOpened(handle_);
  openedFile_.reset();
  if (isLocalFile(databaseName_)) openedFile_ = fileIdentity(QString::fromUtf8(name));
  emit opened();
}

void ResultsDatabase::close() {
  if (!connected()) return;
  emit aboutToClose();
  std::optional<DatabaseError> firstError;
  for (Transaction* transaction : {readTransaction_, writeTransaction_}) {
    try {
      if (transaction->active()) transaction->commit();
    } catch (const DatabaseError& error) {
      // The read transaction holds no change: when the engine has dropped the connection under
      // it, ending it loses nothing, and the next open connects anew.
      const bool nothingLost =
          transaction == readTransaction_ && error.kind() == DatabaseError::Kind::ConnectionLost;
      if (!firstError && !nothingLost) firstError = error;
    }
  }
  for (Query* dataSet : QList<Query*>(dataSets_)) dataSet->close();
  ISC_STATUS_ARRAY status;
  isc_db_handle handle = handle_;
  EngineLifetime::attachmentClosing(handle_);
  isc_detach_database(status, &handle);
  handle_ = 0;
  openedFile_.reset();
  emit closed();
  if (firstError) throw *firstError;
  detail::checkStatus(status, databaseName_);
}

void ResultsDatabase::reconnect() {
  try {
    close();
  } catch (const DatabaseError& error) {
    // Nothing can be committed on a connection the server has dropped; the new one starts clean.
    if (error.kind() != DatabaseError::Kind::ConnectionLost) throw;
  }
  open();
}

void ResultsDatabase::forgetLostConnection() {
  // A server that dropped the connection no longer knows these handles, and asking it to end them
  // only tidies the client side; on a local file the engine rolls back what was left open.
  ISC_STATUS_ARRAY status;
  for (Transaction* transaction : {readTransaction_, writeTransaction_}) {
    if (!transaction->active()) continue;
    isc_tr_handle handle = transaction->handle_;
    isc_rollback_transaction(status, &handle);
    transaction->handle_ = 0;
  }
  isc_db_handle handle = handle_;
  EngineLifetime::attachmentClosing(handle_);
  isc_detach_database(status, &handle);
  handle_ = 0;
  openedFile_.reset();
}

void ResultsDatabase::checkSameFile() {
  if (!connected() || !openedFile_) return;
  const QString path = QFileInfo(databaseName_).absoluteFilePath();
  const std::optional<FileIdentity> now = fileIdentity(path);
  if (now == openedFile_) return;
  // The engine would go on reading and writing the file it holds open, which is no longer the one
  // the user means; the next use opens whatever the path names then.
  forgetLostConnection();
  if (!now)
    throw DatabaseError(
        DatabaseError::Kind::FileGone,
        QStringLiteral("Файл результатов «%1» удалён или перемещён, пока программа работала с "
                       "ним: последнее изменение никуда не записано. Верните файл на место и "
                       "повторите действие.")
            .arg(databaseName_));
  throw DatabaseError(
      DatabaseError::Kind::FileReplaced,
      QStringLiteral("Файл результатов «%1» заменён другим файлом, пока программа работала с ним: "
                     "последнее изменение в новый файл не записано. Повторите действие — "
                     "программа откроет новый файл.")
          .arg(databaseName_));
}

void ResultsDatabase::registerDataSet(Query* dataSet) {
  dataSets_.append(dataSet);
}

void ResultsDatabase::unregisterDataSet(Query* dataSet) {
  dataSets_.removeOne(dataSet);
}

void ResultsDatabase::closeDataSetsOf(const Transaction* transaction) {
  for (Query* dataSet : QList<Query*>(dataSets_))
    if (dataSet->transaction() == transaction) dataSet->close();
}

Transaction::Transaction(ResultsDatabase* database, const QString& objectName)
    : QObject(database), database_(database) {
  setObjectName(objectName);
}

Transaction::~Transaction() {
  if (active()) {
    ISC_STATUS_ARRAY status;
    isc_tr_handle handle = handle_;
    isc_rollback_transaction(status, &handle);
  }
}

void Transaction::start() {
  if (active()) return;
  database_->open();
  try {
    begin();
  } catch (const DatabaseError& error) {
    if (error.kind() != DatabaseError::Kind::ConnectionLost) throw;
    // The server went away since the last statement (stopped, restarted, the network cut) and
    // may be back: connect anew and begin once more. The data sets keep the rows they fetched and
    // their unsaved edits, so an edit that failed to save can be saved again.
    database_->forgetLostConnection();
    database_->open();
    begin();
  }
}

void Transaction::begin() {
  ISC_STATUS_ARRAY status;
  isc_db_handle db = database_->engineHandle();
  isc_tr_handle handle = 0;
  // No parameter block: the server's defaults (snapshot, wait, read-write).
  isc_start_transaction(status, &handle, 1, &db, 0, nullptr);
  detail::checkStatus(status, database_->databaseName());
  handle_ = handle;
}

void Transaction::commit() {
  end(true);
}

void Transaction::rollback() {
  end(false);
}

void Transaction::end(bool commit) {
  if (!active()) return;
  // The rows of a data set belong to the snapshot of its transaction: they go with it.
  database_->closeDataSetsOf(this);
  ISC_STATUS_ARRAY status;
  isc_tr_handle handle = handle_;
  if (commit)
    isc_commit_transaction(status, &handle);
  else
    isc_rollback_transaction(status, &handle);
  if (commit && status[0] == 1 && status[1] != 0) {
    // A failed commit leaves the transaction open; roll it back so the connection stays usable.
    ISC_STATUS_ARRAY rollbackStatus;
    isc_rollback_transaction(rollbackStatus, &handle);
  }
  handle_ = 0;
  emit ended();
  detail::checkStatus(status, database_->databaseName());
}

}  // namespace qor::db
