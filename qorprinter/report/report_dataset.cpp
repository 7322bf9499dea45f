#include "report_dataset.h"

#include "report_error.h"

#include <algorithm>

namespace qor::report {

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
    : userName_(std::move(userName)), fieldNames_(std::move(fieldNames)), rows_(std::move(rows)) {}

void MemoryDataSet::open() {
  open_ = true;
  row_ = 0;
  ++openCount_;
}

QVariant MemoryDataSet::value(const QString& fieldName) const {
  qsizetype column = 0;
  while (column < fieldNames_.size() &&
         fieldNames_[column].compare(fieldName, Qt::CaseInsensitive) != 0)
    ++column;
  if (column == fieldNames_.size())
    throw ReportError(
        QStringLiteral("В наборе данных «%1» нет поля «%2»").arg(userName_, fieldName));
  if (rows_.isEmpty()) return {};
  // Past the last row the cursor stays on it, as a database cursor does: a summary or the last
  // page's footer reads the last row's fields.
  const QVariantList& row = rows_[std::min(row_, rows_.size() - 1)];
  return column < row.size() ? row[column] : QVariant();
}

}  // namespace qor::report
