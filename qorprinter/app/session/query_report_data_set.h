#pragma once

#include <QString>

#include "report_dataset.h"

namespace qor::db {
class Query;
}

namespace qor::app {

// Offers a data set of a window to the report engine under a user name, as the templates refer
// to it (<frxDBDataset1."NAME">). Reading moves the data set's own cursor, as printing always has.
class QueryReportDataSet final : public report::ReportDataSet {
 public:
  QueryReportDataSet(QString userName, db::Query* query);

  db::Query* query() const { return query_; }

  QString userName() const override { return userName_; }
  QStringList fieldNames() const override;
  bool isOpen() const override;
  void open() override;
  void first() override;
  void next() override;
  bool eof() const override;
  QVariant value(const QString& fieldName) const override;

 private:
  QString userName_;
  db::Query* query_;
};

}  // namespace qor::app
