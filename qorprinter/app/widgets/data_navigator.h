#pragma once

#include <QToolButton>
#include <QWidget>
#include <functional>

namespace qor::db {
class Query;
}

namespace qor::app {

class UserDialogs;

// A record navigator over a data set: first, prior, next and last row, and posting or cancelling
// the edit of the current row. A button is enabled only when it can do something: the moves away
// from the first or last row, post and cancel while the row is being edited. Moving with a
// pending edit posts it first, as any move of the data set does. Errors are shown by the
// application's standard error box.
class DataNavigator : public QWidget {
  Q_OBJECT

 public:
  DataNavigator(db::Query* query, UserDialogs& dialogs, QWidget* parent = nullptr);

  db::Query* query() const { return query_; }

  QToolButton* const First;
  QToolButton* const Prior;
  QToolButton* const Next;
  QToolButton* const Last;
  QToolButton* const Post;
  QToolButton* const Cancel;

 private:
  QToolButton* makeButton(const char* name, const QString& glyph, const QString& hint);
  void updateButtons();

  db::Query* query_;
  UserDialogs& dialogs_;
};

}  // namespace qor::app
