#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>

namespace qor::db {
class Query;
}

namespace qor::app {

// Binds an edit box to a field of a data set, as a data-aware edit box: it shows the field of
// the current row (empty when the data set is closed or empty), and what the user types goes
// into the data set's edit buffer. Typing emits the edit box's textEdited as usual, so windows
// can react to it.
class FieldLink : public QObject {
  Q_OBJECT

 public:
  FieldLink(QLineEdit* edit, db::Query* query, const QString& field);

  QLineEdit* edit() const { return edit_; }
  db::Query* query() const { return query_; }
  const QString& field() const { return field_; }

 private:
  void showCurrent();

  QLineEdit* edit_;
  db::Query* query_;
  QString field_;
  bool writing_ = false;
};

}  // namespace qor::app
