/*
 * Adapts a db::Query to the report engine's data-set interface under the name the templates use,
 * passing cursor moves straight to the query and turning database errors on opening into report
 * errors.
 */
#include "app/session/query_report_data_set.h"

#include "db/database_error.h"
#include "db/query.h"
#include "report_error.h"

namespace qor::app {

QueryReportDataSet::QueryReportDataSet(QString userName, db::Query* query)
    : userName_(std::move(userName)), query_(query) {}

QStringList QueryReportDataSet::fieldNames() const {
  return query_->fieldNames();
}

bool QueryReportDataSet::isOpen() const {
  return query_->isOpen();
}

void QueryReportDataSet::open() {
  try {
    query_->open();
  } catch (const db::DatabaseError& error) {
    throw report::ReportError(error.message());
  }
}

void QueryReportDataSet::first() {
  query_->first();
}

void QueryReportDataSet::next() {
  query_->next();
}

bool QueryReportDataSet::eof() const {
  // A closed query reads as ended, so a report loop over it yields no rows.
  return !query_->isOpen() || query_->eof();
}

QVariant QueryReportDataSet::value(const QString& fieldName) const {
  if (!query_->hasField(fieldName))
    throw report::ReportError(
        QStringLiteral("В наборе данных «%1» нет поля «%2».").arg(userName_, fieldName));
  // A known field with no current record (recNo below zero) gives an empty QVariant rather than an
  // error.
  if (query_->recNo() < 0) return {};
  return query_->value(fieldName);
}

}  // namespace qor::app
