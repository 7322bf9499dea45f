/*
 * Implements the in-memory data set. open() runs the statement through a PreparedStatement on the
 * data set's transaction and keeps every fetched row. The cursor methods move current_ over those
 * rows and set bof_ and eof_. Edits live in editBuffer_ until post() writes them through the
 * update object or cancel() drops them. Each cursor move goes through leaveRow(), so a pending
 * edit is posted or dropped before current_ changes. The database keeps a list of the registered
 * data sets, so it can close them when a transaction or the connection ends.
 */
#include "query.h"

#include <algorithm>

#include "database_error.h"
#include "prepared_statement.h"
#include "results_database.h"
#include "update_object.h"

namespace qor::db {

Query::Query(ResultsDatabase* database, const QString& objectName, QObject* parent)
    : QObject(parent), database_(database), transaction_(database->readTransaction()) {
  setObjectName(objectName);
  // Registration lets ResultsDatabase close this data set when its transaction ends or the
  // connection closes; the destructor undoes it.
  database_->registerDataSet(this);
}

Query::~Query() {
  // database_ is null when the database was destroyed first, because its destructor clears the
  // pointer in each registered data set.
  if (database_) database_->unregisterDataSet(this);
}

void Query::setTransaction(Transaction* transaction) {
  // Rows belong to the snapshot of the old transaction, so an open data set is closed before
  // switching.
  close();
  transaction_ = transaction;
}

void Query::setSql(const QStringList& lines) {
  close();
  sql_ = lines;
}

void Query::open() {
  if (isOpen()) return;
  transaction_->startIfInactive();
  PreparedStatement statement(*transaction_, sqlText());
  QVector<QVector<QVariant>> rows = statement.fetchAll();
  fieldNames_ = statement.columnNames();
  rows_ = std::move(rows);
  state_ = State::Browse;
  modified_ = false;
  // With 3 rows this gives current_ 0, bof true and eof false; with no rows, current_ is -1 and
  // both flags are true.
  current_ = rows_.isEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = rows_.isEmpty();
  emit opened();
  emit scrolled();
}

void Query::close() {
  if (!isOpen()) return;
  // Emitted while the rows still exist, so a model can begin its reset before they go.
  emit aboutToClose();
  discardRows();
  emit closed();
}

void Query::discardRows() {
  state_ = State::Inactive;
  rows_.clear();
  editBuffer_.clear();
  modified_ = false;
  current_ = -1;
  bof_ = eof_ = true;
}

void Query::execSql() {
  transaction_->startIfInactive();
  PreparedStatement statement(*transaction_, sqlText());
  statement.execute();
}

// Only an edit can block a move: a modified row must post successfully, and an unmodified edit is
// dropped.
bool Query::leaveRow() {
  if (state_ != State::Edit) return true;
  if (modified_) return post();
  cancel();
  return true;
}

bool Query::moveCursor(int row) {
  // On a closed or empty set nothing moves, and the move counts as accepted.
  if (!isOpen() || rows_.isEmpty()) return true;
  // Out-of-range rows are clamped: with 5 rows, moveTo(9) lands on 4 and moveTo(-2) lands on 0.
  row = std::clamp(row, 0, recordCount() - 1);
  // The edit is left before current_ changes, so a refused post keeps the cursor where it was.
  if (!leaveRow()) return false;
  const bool moved = row != current_;
  current_ = row;
  if (moved) emit scrolled();
  return true;
}

bool Query::first() {
  if (!moveCursor(0)) return false;
  bof_ = true;
  eof_ = rows_.isEmpty();
  return true;
}

bool Query::last() {
  if (!moveCursor(recordCount() - 1)) return false;
  eof_ = true;
  bof_ = rows_.isEmpty();
  return true;
}

bool Query::next() {
  // At the last row, or on an empty set where both sides are -1, next() does not move but still
  // leaves the edit and sets eof.
  if (current_ >= recordCount() - 1) {
    if (!leaveRow()) return false;
    eof_ = true;
    return true;
  }
  if (!moveCursor(current_ + 1)) return false;
  bof_ = eof_ = false;
  return true;
}

bool Query::prior() {
  // At the first row, or with no current row (-1), prior() stays put but still leaves the edit.
  if (current_ <= 0) {
    if (!leaveRow()) return false;
    bof_ = true;
    return true;
  }
  if (!moveCursor(current_ - 1)) return false;
  bof_ = eof_ = false;
  return true;
}

bool Query::moveTo(int row) {
  if (!moveCursor(row)) return false;
  // Landing on a row by number clears both flags unless there are no rows.
  bof_ = eof_ = rows_.isEmpty();
  return true;
}

int Query::fieldIndex(const QString& name) const {
  for (int i = 0; i < fieldNames_.size(); ++i)
    if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int Query::requireField(const QString& name) const {
  const int index = fieldIndex(name);
  if (index < 0)
    throw DatabaseError(
        DatabaseError::Kind::MissingObject,
        QStringLiteral("В наборе данных %1 нет поля «%2».").arg(objectName(), name));
  // The name is checked first, so an unknown field is reported as missing even when there is no
  // current row.
  if (current_ < 0)
    throw DatabaseError(DatabaseError::Kind::Statement,
                        QStringLiteral("Набор данных %1 пуст или закрыт.").arg(objectName()));
  return index;
}

QVariant Query::value(const QString& field) const {
  const int index = requireField(field);
  return state_ == State::Edit ? editBuffer_[index] : rows_[current_][index];
}

QVariant Query::oldValue(const QString& field) const {
  // Reads the stored row, which post() replaces only after a successful write.
  return rows_[current_][requireField(field)];
}

QVariant Query::valueAt(int row, int column) const {
  // Out-of-range indexes, including column -1 for an absent field, give a null QVariant.
  if (row < 0 || row >= recordCount() || column < 0 || column >= fieldNames_.size()) return {};
  if (row == current_ && state_ == State::Edit) return editBuffer_[column];
  return rows_[row][column];
}

void Query::edit() {
  // Calling edit() again while editing keeps the buffer and modified_ as they are.
  if (state_ == State::Edit) return;
  if (current_ < 0)
    throw DatabaseError(
        DatabaseError::Kind::Statement,
        QStringLiteral("Нет записи для изменения в наборе данных %1.").arg(objectName()));
  // The buffer starts as a copy of the row, so fields that are not set keep their current values.
  editBuffer_ = rows_[current_];
  modified_ = false;
  state_ = State::Edit;
  emit editStarted();
}

void Query::setValue(const QString& field, const QVariant& value) {
  const int index = requireField(field);
  // requireField runs first, so a bad name or a missing row throws before any edit starts.
  edit();
  editBuffer_[index] = value;
  modified_ = true;
  emit valueChanged(fieldNames_[index]);
}

bool Query::post() {
  if (state_ != State::Edit) return true;
  postAborted_ = false;
  emit aboutToPost();
  // A handler may refuse through abortPost() or end the edit with cancel(); either way post()
  // returns false and the flag is reset for the next post.
  if (postAborted_ || state_ != State::Edit) {
    postAborted_ = false;
    return false;
  }
  if (!updateObject_)
    throw DatabaseError(
        DatabaseError::Kind::ReadOnly,
        QStringLiteral("Набор данных %1 доступен только для чтения.").arg(objectName()));
  // Copied because the write may close this data set, and closing clears rows_.
  const QVector<QVariant> oldRow = rows_[current_];
  try {
    // The update object asks for each field by name, as an old or a new value; a name that is not
    // in the data set gives nullopt.
    updateObject_->apply(*database_, [&](const QString& name, bool old) -> std::optional<QVariant> {
      const int index = fieldIndex(name);
      if (index < 0) return std::nullopt;
      return old ? oldRow[index] : editBuffer_[index];
    });
  } catch (...) {
    // Only a data set that is still editing reports the failure; the exception propagates with the
    // edit kept.
    if (state_ == State::Edit) emit postFailed();
    throw;
  }
  if (state_ != State::Edit) return true;  // ending the write transaction closed this data set
  // The write committed; the data set keeps the edited values as its row.
  rows_[current_] = editBuffer_;
  editBuffer_.clear();
  modified_ = false;
  state_ = State::Browse;
  emit posted();
  return true;
}

void Query::cancel() {
  if (state_ != State::Edit) return;
  editBuffer_.clear();
  modified_ = false;
  state_ = State::Browse;
  emit cancelled();
}

}  // namespace qor::db
