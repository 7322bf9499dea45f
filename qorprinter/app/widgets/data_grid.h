#pragma once

#include <QTableView>
#include <QVector>

#include "db/query_model.h"

namespace qor::db {
class Query;
}

namespace qor::app {

class UserDialogs;

// A data grid over a data set, as the windows show participants: one row per fetched row, the
// data set's cursor as the grid's current (and only selected) row, and a row indicator in the
// left margin that marks that row, as a triangle while browsing and as a pencil while the row is
// being edited.
//
// Picking another row moves the data set's cursor, which posts a pending edit first; when the
// post is refused (the user declined to save) or fails, the grid stays on the data set's row, and
// a failure is shown by the application's standard error box. Moves of the cursor made elsewhere
// (a navigator, the window's own code) bring the grid along.
//
// Rows have one fixed height and columns fixed widths, so scrolling through thousands of
// participants never measures rows.
class DataGrid : public QTableView {
  Q_OBJECT

 public:
  DataGrid(db::Query* query, QVector<db::GridColumn> columns, UserDialogs& dialogs,
           QWidget* parent = nullptr);

  db::Query* query() const { return query_; }
  db::QueryModel* queryModel() const { return model_; }

  // Shows or hides the column of a field (case-insensitive name).
  void setFieldHidden(const QString& field, bool hidden);

 private:
  friend class CursorSelectionModel;
  // Asked before the grid's current row changes: true when the data set is on `row` now.
  bool moveCursorTo(int row);
  // Makes the data set's current row the grid's current row and scrolls it into view.
  void followCursor();
  int firstVisibleColumn() const;

  db::Query* query_;
  db::QueryModel* model_;
  UserDialogs& dialogs_;
};

}  // namespace qor::app
