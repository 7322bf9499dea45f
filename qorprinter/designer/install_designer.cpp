/*
 * Registers a report hook that opens a modal DesignerWindow over the report it is given.
 */
#include "install_designer.h"

#include "designer_window.h"

namespace qor::designer {

void installReportDesigner() {
  report::Report::setDesigner([](report::Report& report, QWidget* parent) {
    DesignerWindow designer(report, parent);
    designer.exec();
  });
}

}  // namespace qor::designer
