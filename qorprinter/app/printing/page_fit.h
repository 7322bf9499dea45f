#pragma once
// Whether a report fits the paper it is set up for. A certificate is drawn for A4 portrait; on
// paper turned landscape (or a smaller sheet) its lower part lies past the paper's edge and
// would print cut off, which the user is warned about before printing.

#include <QList>
#include <QString>

namespace qor::report {
struct PreparedReport;
}

namespace qor::app {

// The pages (1 is the first) on which something printed reaches past the paper's edge.
QList<int> pagesCutOff(const report::PreparedReport& report);

// The warning for those pages; empty when there are none.
QString cutOffWarning(const QList<int>& pages);

}  // namespace qor::app
