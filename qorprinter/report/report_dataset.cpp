#include "report_dataset.h"

#include "report_error.h"

#include <algorithm>

namespace qor::report {

QVariantList ReportDataSet::rowValues() const {
  QVariantList values;
  for (const QString& field : fieldNames()) values.append(value(field));
  return values;
}

bool ReportDataSet::hasField(const QString& fieldName) const {
  return fieldNames().contains(fieldName, Qt::CaseInsensitive);
}

void DataSetRegistry::add(ReportDataSet* dataSet) {
  if (dataSet && !dataSets_.contains(dataSet)) dataSets_.append(dataSet);
}

void DataSetRegistry::remove(ReportDataSet* dataSet) {
  dataSets_.removeAll(dataSet);
}

ReportDataSet* DataSetRegistry::find(const QString& userName) const {
  // Some designers keep a line break typed after a name; it is no part of the name.
  const QString name = userName.trimmed();
  for (ReportDataSet* dataSet : dataSets_)
    if (dataSet->userName().trimmed().compare(name, Qt::CaseInsensitive) == 0) return dataSet;
  return nullptr;
}

MemoryDataSet::MemoryDataSet(QString userName, QStringList fieldNames, QList<QVariantList> rows)
    : userName_(std::move(userName)), fieldNames_(std::move(fieldNames)), rows_(std::move(rows)) {
  // A name found without regard to case is the first such field's: a field is found by its own
  // name quickly unless one before it differs only in case.
  for (qsizetype column = 0; column < fieldNames_.size(); ++column) {
    const QString& name = fieldNames_[column];
    const bool shadowed = std::any_of(
        fieldNames_.begin(), fieldNames_.begin() + column,
        [&](const QString& before) { return before.compare(name, Qt::CaseInsensitive) == 0; });
    if (!shadowed) columns_.insert(name, column);
  }
}

void MemoryDataSet::open() {
  open_ = true;
  row_ = 0;
  ++openCount_;
}

QVariant MemoryDataSet::value(const QString& fieldName) const {
  qsizetype column = columns_.value(fieldName, -1);
  if (column < 0) column = otherCaseColumns_.value(fieldName, -1);
  for (qsizetype i = 0; column < 0 && i < fieldNames_.size(); ++i) {
    if (fieldNames_[i].compare(fieldName, Qt::CaseInsensitive) != 0) continue;
    column = i;
    otherCaseColumns_.insert(fieldName, column);
  }
  if (column < 0)
    throw ReportError(
        QStringLiteral("В наборе данных «%1» нет поля «%2»").arg(userName_, fieldName));
  const QVariantList* row = currentRow();
  return row && column < row->size() ? (*row)[column] : QVariant();
}

QVariantList MemoryDataSet::rowValues() const {
  const QVariantList* current = currentRow();
  if (!current) return QVariantList(fieldNames_.size());
  QVariantList row = *current;  // shared unless padded
  if (row.size() != fieldNames_.size()) row.resize(fieldNames_.size());
  return row;
}

const QVariantList* MemoryDataSet::currentRow() const {
  return rows_.isEmpty() ? nullptr : &rows_[std::min(row_, rows_.size() - 1)];
}

}  // namespace qor::report
