#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace qor::db {

class ResultsDatabase;
class Transaction;
class UpdateObject;

// A data set: a SELECT statement on the shared connection whose rows are held in memory, with a
// cursor, field access by case-insensitive name and an edit buffer for the current row. Edited
// rows are written back through an update object on the write transaction and committed at once;
// the data set keeps the edited values in its own rows and does not re-read them.
//
// Opening a data set while the connection is closed opens the connection and starts the data
// set's transaction. Closing the connection or ending the transaction closes the data set and
// discards an unposted edit.
class Query : public QObject {
  Q_OBJECT

 public:
  enum class State { Inactive, Browse, Edit };

  Query(ResultsDatabase* database, const QString& objectName, QObject* parent = nullptr);
  ~Query() override;

  ResultsDatabase* database() const { return database_; }

  // The read transaction of the connection unless set otherwise (scratch queries use the write
  // transaction).
  void setTransaction(Transaction* transaction);
  Transaction* transaction() const { return transaction_; }

  // The statement, line by line; the lines are joined with line breaks. Changing the statement
  // of an open data set closes it.
  void setSql(const QStringList& lines);
  void setSql(const QString& text) { setSql(QStringList{text}); }
  const QStringList& sqlLines() const { return sql_; }
  QString sqlText() const { return sql_.join(u'\n'); }

  void setUpdateObject(UpdateObject* updateObject) { updateObject_ = updateObject; }
  UpdateObject* updateObject() const { return updateObject_; }

  State state() const { return state_; }
  bool isOpen() const { return state_ != State::Inactive; }

  // Runs the statement and fetches all its rows; the cursor lands on the first row.
  // Nothing happens when already open.
  void open();
  // Discards the rows and an unposted edit.
  void close();
  // Runs the statement without a result set, on this data set's transaction (mark statements).
  void execSql();

  // Rows and cursor. Rows are numbered from 0; recNo() is -1 when there is no current row.
  int recordCount() const { return static_cast<int>(rows_.size()); }
  bool isEmpty() const { return rows_.isEmpty(); }
  int recNo() const { return current_; }
  // As in a classic data set: bof() after first() or a prior() at the first row, eof() after
  // next() at the last row; both on an empty or closed data set.
  bool bof() const { return bof_; }
  bool eof() const { return eof_; }

  // Moves return false when the move was refused because the pending edit could not be posted
  // (a before-post handler aborted it); the cursor then stays where it was. Moving with a
  // modified row posts it first; an unmodified edit is cancelled.
  bool first();
  bool last();
  bool next();
  bool prior();
  bool moveTo(int row);

  // Fields, named as the statement delivers them (aliases in capitals for unquoted names).
  const QStringList& fieldNames() const { return fieldNames_; }
  int fieldIndex(const QString& name) const;  // case-insensitive; -1 when absent
  bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

  // Value of the current row: the edited value while editing. A null QVariant for SQL NULL.
  // Throws DatabaseError for an unknown field or when there is no current row.
  QVariant value(const QString& field) const;
  // Value of the current row before the edit.
  QVariant oldValue(const QString& field) const;
  // Any row, for grids (the current row shows its edit buffer).
  QVariant valueAt(int row, int column) const;

  // Editing the current row.
  void edit();
  void setValue(const QString& field, const QVariant& value);  // starts an edit when browsing
  bool isModified() const { return state_ == State::Edit && modified_; }
  // Emits aboutToPost (a handler may call abortPost() or cancel()), then writes the row through
  // the update object on the write transaction, which is committed in any case. Returns false
  // when the post was aborted; throws DatabaseError when the write failed (the edit stays).
  bool post();
  void cancel();
  // For aboutToPost handlers: refuse the post in progress.
  void abortPost() { postAborted_ = true; }

 signals:
  void opened();
  void aboutToClose();
  void closed();
  void scrolled();  // the cursor moved to another row (also after opening)
  void editStarted();
  void valueChanged(const QString& field);
  void aboutToPost();
  void posted();
  // Writing the row failed; the edit stays, so the user can save it again or cancel it.
  void postFailed();
  void cancelled();

 private:
  friend class ResultsDatabase;
  int requireField(const QString& name) const;
  bool leaveRow();
  bool moveCursor(int row);
  void discardRows();

  ResultsDatabase* database_;
  Transaction* transaction_;
  UpdateObject* updateObject_ = nullptr;
  QStringList sql_;
  State state_ = State::Inactive;
  QStringList fieldNames_;
  QVector<QVector<QVariant>> rows_;
  QVector<QVariant> editBuffer_;
  bool modified_ = false;
  bool postAborted_ = false;
  int current_ = -1;
  bool bof_ = true;
  bool eof_ = true;
};

}  // namespace qor::db
