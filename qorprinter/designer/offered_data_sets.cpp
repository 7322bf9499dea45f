#include "offered_data_sets.h"

#include <algorithm>
#include <exception>

namespace qor::designer {

QList<OfferedDataSet> offeredDataSets(const report::DataSetRegistry* registry) {
  QList<OfferedDataSet> offered;
  if (!registry) return offered;
  for (report::ReportDataSet* dataSet : registry->all()) {
    const QString name = dataSet->userName();
    if (registry->find(name) != dataSet) continue;  // a later data set of the same user name
    OfferedDataSet entry{name, {}, {}};
    try {
      // A query learns its fields when it is opened; the report would open it to print anyway.
      if (dataSet->fieldNames().isEmpty() && !dataSet->isOpen()) dataSet->open();
      entry.fields = dataSet->fieldNames();
    } catch (const std::exception& error) {
      entry.error = QString::fromStdString(error.what());
    }
    offered.append(entry);
  }
  std::stable_sort(offered.begin(), offered.end(), [](const auto& a, const auto& b) {
    return a.userName.compare(b.userName, Qt::CaseInsensitive) < 0;
  });
  return offered;
}

QString fieldReference(const QString& userName, const QString& field) {
  return QStringLiteral("[%1.\"%2\"]").arg(userName, field);
}

}  // namespace qor::designer
