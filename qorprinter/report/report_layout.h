#pragma once
// Preparing a report: the template's bands are printed page by page from the data sets, texts
// evaluated, stretching objects and bands grown, pages broken, groups, headers, footers, title,
// summary and page header and footer placed.

#include "prepared_report.h"
#include "report_dataset.h"
#include "template_model.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <exception>
#include <functional>

namespace qor::report {

// Data sets the template names are found in `dataSets` by user name and opened when closed.
// Errors of single expressions do not stop the preparation; they are listed in the result's
// messages together with the template's own warnings.
PreparedReport prepareReport(const ReportTemplate& report, const DataSetRegistry* dataSets,
                             const QDateTime& now = QDateTime::currentDateTime());

// Told how far a long preparation has got, after each printed row of data (or of a band's fixed
// row count), with the number of pages made so far; returns false to stop.
using PreparationProgress = std::function<bool(int pagesMade)>;

// Thrown by prepareReport when its progress callback asked to stop; what was prepared is freed.
class PreparationCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "report preparation cancelled"; }
};

PreparedReport prepareReport(const ReportTemplate& report, const DataSetRegistry* dataSets,
                             const QDateTime& now, PreparationProgress progress);

// Values the caller gives the report's variables, by name (letter case ignored): the texts
// ([Title]) and the script read them like the template's own.
using ReportVariables = QHash<QString, QVariant>;

PreparedReport prepareReport(const ReportTemplate& report, const DataSetRegistry* dataSets,
                             const QDateTime& now, PreparationProgress progress,
                             const ReportVariables& variables);

}  // namespace qor::report
