#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

namespace qor::db {

class Query;

// A grid column bound to a field of a data set.
struct GridColumn {
  QString field;
  QString title;
  bool readOnly = true;
  // A check box whose checked and unchecked states stand for these field values (the print
  // mark RESERVE: "1" and "0").
  bool checkBox = false;
  QString checkedValue = QStringLiteral("1");
  QString uncheckedValue = QStringLiteral("0");
};

// Presents a data set to Qt's item views: one row per fetched row, the given columns. Editing a
// cell moves the data set to that row and sets the field (the edit is posted when the cursor
// leaves the row or the window posts it). The data set's cursor is the model's current row.
class QueryModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  QueryModel(Query* query, QVector<GridColumn> columns, QObject* parent = nullptr);

  Query* query() const { return query_; }
  const QVector<GridColumn>& columns() const { return columns_; }
  int columnOf(const QString& field) const;  // case-insensitive; -1 when absent

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int currentRow() const;

 public slots:
  // Moves the data set's cursor; false when the move was refused (see Query::moveTo).
  bool moveToRow(int row);

 signals:
  void currentRowChanged(int row);

 private:
  Query* query_;
  QVector<GridColumn> columns_;
};

}  // namespace qor::db
