#pragma once
// The "Данные" panel: the offered data sets by user name with their fields. Double-clicking a
// field hands its reference ([frxDBDataset1."SURNAME"]) to the designer to insert.

#include "report_dataset.h"

#include <QTreeWidget>

namespace qor::designer {

class DataTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit DataTree(QWidget* parent = nullptr);
  void setDataSets(const report::DataSetRegistry* registry);
  QStringList userNames() const;

 signals:
  void fieldChosen(const QString& reference);
};

}  // namespace qor::designer
