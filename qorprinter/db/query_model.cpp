/*
 * Adapts a Query to Qt's table views. Row counts and values are read straight from the data set on
 * each call. The data set's signals become model resets, dataChanged for the current row, and
 * currentRowChanged. Columns map to fields by case-insensitive name. A check-box column converts
 * between Qt's check state and the column's checked and unchecked field values. Cell edits go
 * through moveToRow, so changing a cell on another row first leaves the current row under the data
 * set's rules.
 */
#include "query_model.h"

#include "query.h"

namespace qor::db {

QueryModel::QueryModel(Query* query, QVector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), query_(query), columns_(std::move(columns)) {
  // Opening and closing replace all rows; the data sets announce both before and after.
  connect(query_, &Query::aboutToClose, this, [this] { beginResetModel(); });
  connect(query_, &Query::closed, this, [this] { endResetModel(); });
  // Opening has no before-signal, so begin and end are paired at once to replace the rows.
  connect(query_, &Query::opened, this, [this] {
    beginResetModel();
    endResetModel();
  });
  // Only the current row changes in place, so these signals refresh just that row across all
  // columns; nothing is emitted when there is no current row.
  auto currentRowChangedData = [this] {
    const int row = query_->recNo();
    if (row >= 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  };
  connect(query_, &Query::valueChanged, this, currentRowChangedData);
  connect(query_, &Query::cancelled, this, currentRowChangedData);
  connect(query_, &Query::posted, this, currentRowChangedData);
  connect(query_, &Query::scrolled, this, [this] { emit currentRowChanged(query_->recNo()); });
}

int QueryModel::columnOf(const QString& field) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int QueryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : query_->recordCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const GridColumn& column = columns_[index.column()];
  // An absent field gives index -1, which valueAt turns into a null value.
  const QVariant value = query_->valueAt(index.row(), query_->fieldIndex(column.field));
  if (column.checkBox) {
    if (role == Qt::CheckStateRole)
      return value.toString() == column.checkedValue ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole) return value;
  return {};
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  const GridColumn& column = columns_[index.column()];
  if (column.readOnly) return false;
  // Moving may post the current edit; when that is refused, the cell is left unchanged.
  if (!moveToRow(index.row())) return false;
  if (column.checkBox) {
    if (role != Qt::CheckStateRole) return false;
    // Qt passes the check state as an integer; anything other than Checked writes uncheckedValue.
    const bool checked = value.toInt() == Qt::Checked;
    query_->setValue(column.field, checked ? column.checkedValue : column.uncheckedValue);
    return true;
  }
  if (role != Qt::EditRole) return false;
  query_->setValue(column.field, value);
  return true;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const GridColumn& column = columns_[index.column()];
  if (!column.readOnly) flags |= column.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  return flags;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // columns_.value gives a default column for an out-of-range section, so its title is empty.
  if (orientation == Qt::Horizontal) return columns_.value(section).title;
  return {};
}

int QueryModel::currentRow() const {
  return query_->recNo();
}

bool QueryModel::moveToRow(int row) {
  // Skipping moveTo on the current row matters because moveTo would post or drop the pending edit;
  // this keeps one edit open across several cells.
  if (row == query_->recNo()) return true;
  return query_->moveTo(row);
}

}  // namespace qor::db
