// The one member of the report that opens a window; see report.h.
#include "preview_dialog.h"
#include "report.h"

#include <QFileInfo>

namespace qor::report {

void Report::showReport(QWidget* parent) {
  PreviewDialog preview(prepare(), QFileInfo(fileName()).completeBaseName(), parent);
  preview.exec();
}

}  // namespace qor::report
