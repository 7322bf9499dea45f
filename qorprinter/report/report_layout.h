#pragma once
// Preparing a report: the template's bands are printed page by page from the data sets, texts
// evaluated, stretching objects and bands grown, pages broken, groups, headers, footers, title,
// summary and page header and footer placed.

#include "prepared_report.h"
#include "report_dataset.h"
#include "template_model.h"

#include <QDateTime>

namespace qor::report {

// Data sets the template names are found in `dataSets` by user name and opened when closed.
// Errors of single expressions do not stop the preparation; they are listed in the result's
// messages together with the template's own warnings.
PreparedReport prepareReport(const ReportTemplate& report, const DataSetRegistry* dataSets,
                             const QDateTime& now = QDateTime::currentDateTime());

}  // namespace qor::report
