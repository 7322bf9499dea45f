/*
 * Builds the data panel's tree: one top-level row per offered data set, one child row per field
 * carrying its reference in a user role, and a disabled row when the set's fields could not be
 * read. A double-click emits fieldChosen only for rows that carry a reference, so set rows and
 * error rows do nothing.
 */
#include "data_tree.h"

#include "offered_data_sets.h"

namespace qor::designer {

namespace {
constexpr int kReferenceRole = Qt::UserRole;
}  // namespace

DataTree::DataTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("DataTree"));
  setHeaderLabel(QStringLiteral("Данные"));
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const QString reference = item->data(0, kReferenceRole).toString();
    if (!reference.isEmpty()) emit fieldChosen(reference);
  });
}

void DataTree::setDataSets(const report::DataSetRegistry* registry) {
  // Clearing first keeps a repeated call from stacking the old sets under the new ones.
  clear();
  for (const OfferedDataSet& dataSet : offeredDataSets(registry)) {
    auto* top = new QTreeWidgetItem(this, {dataSet.userName});
    for (const QString& field : dataSet.fields) {
      auto* item = new QTreeWidgetItem(top, {field});
      item->setData(0, kReferenceRole, fieldReference(dataSet.userName, field));
    }
    if (!dataSet.error.isEmpty()) {
      auto* item = new QTreeWidgetItem(top, {QStringLiteral("Поля недоступны: ") + dataSet.error});
      item->setDisabled(true);
    }
  }
}

QStringList DataTree::userNames() const {
  QStringList names;
  for (int i = 0; i < topLevelItemCount(); ++i) names.append(topLevelItem(i)->text(0));
  return names;
}

}  // namespace qor::designer
