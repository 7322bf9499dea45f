/*
 * Shows a data set in a table whose current row is always the data set's cursor. A click or key
 * goes through CursorSelectionModel::setCurrentIndex to DataGrid::moveCursorTo, which moves the
 * data set, and the grid takes the new row only when that move lands. The other way round, the
 * data set's scrolled signal calls followCursor, which sets the grid's current index. That call
 * passes through moveCursorTo again, which returns at once because the data set is already on the
 * row. RowIndicatorHeader repaints on the data set's signals and marks the section equal to recNo.
 */
#include "app/widgets/data_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "app/dialogs/user_dialogs.h"
#include "db/query.h"

namespace qor::app {

// Keeps the grid's current row on the data set's cursor: a new current row is accepted only once
// the data set has moved there, and the selection is always that one whole row, whatever the
// mouse or keyboard asked to select.
class CursorSelectionModel final : public QItemSelectionModel {
 public:
  // Built on the grid's queryModel, so the grid must already hold its model when this is made.
  explicit CursorSelectionModel(DataGrid* grid)
      : QItemSelectionModel(grid->queryModel(), grid), grid_(grid) {}

  void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
    // An invalid index, which clears the current cell, skips the move; a valid one is kept only
    // when the data set is now on its row.
    if (index.isValid() && !grid_->moveCursorTo(index.row())) return;
    // NoUpdate stops the base class from selecting; selectCurrentRow then applies the command as a
    // whole-row selection.
    QItemSelectionModel::setCurrentIndex(index, NoUpdate);
    selectCurrentRow(command);
  }
  // The requested index or range is ignored; only the current row is ever selected.
  void select(const QModelIndex&, SelectionFlags command) override { selectCurrentRow(command); }
  void select(const QItemSelection&, SelectionFlags command) override { selectCurrentRow(command); }

 private:
  void selectCurrentRow(SelectionFlags command) {
    // A NoUpdate command leaves the selection as it is.
    if (command == NoUpdate) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
      QItemSelectionModel::select(QItemSelection(), Clear);
      return;
    }
    const QAbstractItemModel* rows = model();
    const int row = current.row();
    // Example: with row 3 current in a 5-column model, this selects (3,0) to (3,4) and replaces
    // any earlier selection.
    QItemSelectionModel::select(
        QItemSelection(rows->index(row, 0), rows->index(row, rows->columnCount() - 1)),
        ClearAndSelect);
  }

  DataGrid* grid_;
};

namespace {

// The narrow left margin of the grid that marks the data set's current row.
class RowIndicatorHeader final : public QHeaderView {
 public:
  RowIndicatorHeader(db::Query* query, QWidget* parent)
      : QHeaderView(Qt::Vertical, parent), query_(query) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
    // Cursor moves, edit starts, posts, cancels and closes all repaint the margin, so the mark
    // follows recNo and the edit state.
    for (auto signal : {&db::Query::scrolled, &db::Query::editStarted, &db::Query::posted,
                        &db::Query::cancelled, &db::Query::closed})
      connect(query_, signal, viewport(), qOverload<>(&QWidget::update));
  }

  QSize sizeHint() const override { return {kWidth, QHeaderView::sizeHint().height()}; }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    // Only the section equal to the current record is marked; a negative recNo matches no section.
    if (logicalIndex != query_->recNo()) return;
    painter->save();
    // The section painting leaves a clip of its own behind; the mark belongs to this section.
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(palette().color(QPalette::WindowText));
    painter->setBrush(palette().color(QPalette::WindowText));
    const QPoint centre = rect.center();
    if (query_->state() == db::Query::State::Edit) {
      // An I-beam: the row's text is being changed.
      const int half = std::min(rect.height() / 2 - 2, 5);
      painter->drawLine(centre.x(), centre.y() - half, centre.x(), centre.y() + half);
      painter->drawLine(centre.x() - 2, centre.y() - half, centre.x() + 2, centre.y() - half);
      painter->drawLine(centre.x() - 2, centre.y() + half, centre.x() + 2, centre.y() + half);
    } else {
      // Example: a 20-pixel section gives half = min(8, 4) = 4, so the triangle has corners (cx-2,
      // cy-4), (cx+4, cy) and (cx-2, cy+4) and points right.
      const int half = std::min(rect.height() / 2 - 2, 4);
      painter->drawPolygon(QPolygon({QPoint(centre.x() - half / 2, centre.y() - half),
                                     QPoint(centre.x() + half, centre.y()),
                                     QPoint(centre.x() - half / 2, centre.y() + half)}));
    }
    painter->restore();
  }

 private:
  static constexpr int kWidth = 14;
  db::Query* query_;
};

}  // namespace

DataGrid::DataGrid(db::Query* query, QVector<db::GridColumn> columns, UserDialogs& dialogs,
                   QWidget* parent)
    : QTableView(parent),
      query_(query),
      model_(new db::QueryModel(query, std::move(columns), this)),
      dialogs_(dialogs) {
  setModel(model_);
  // Must follow setModel, because CursorSelectionModel reads queryModel in its constructor.
  setSelectionModel(new CursorSelectionModel(this));
  setVerticalHeader(new RowIndicatorHeader(query_, this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Text is never typed into the grid; check-box columns still toggle with a click.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Every row has the same height, the font height plus 6 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(true);
  connect(query_, &db::Query::scrolled, this, &DataGrid::followCursor);
}

void DataGrid::setFieldHidden(const QString& field, bool hidden) {
  const int column = model_->columnOf(field);
  // A field with no column (columnOf below zero) is ignored.
  if (column >= 0) setColumnHidden(column, hidden);
}

bool DataGrid::moveCursorTo(int row) {
  if (row == query_->recNo()) return true;
  bool moved = false;
  // moved stays false unless moveTo returns, so an action that did not finish counts as a refused
  // move.
  runGuarded(dialogs_, window(), [&] { moved = query_->moveTo(row); });
  // Also checks that recNo really equals the row asked for, so a move that ended elsewhere is
  // refused.
  return moved && query_->recNo() == row;
}

void DataGrid::followCursor() {
  const int row = query_->recNo();
  // A closed or empty data set (negative recNo) leaves the grid unchanged.
  if (row < 0) return;
  const QModelIndex current = currentIndex();
  // Keeps the column of the current cell; with no current cell it uses the first visible column.
  const int column = current.isValid() ? current.column() : firstVisibleColumn();
  const QModelIndex target = model_->index(row, column);
  if (current.row() != row)
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
  scrollTo(target);
}

int DataGrid::firstVisibleColumn() const {
  for (int column = 0; column < model_->columnCount(); ++column)
    if (!isColumnHidden(column)) return column;
  // Used when every column is hidden or there are none.
  return 0;
}

}  // namespace qor::app
