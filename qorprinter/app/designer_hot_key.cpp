/*
 * Opens the report designer on its hot key, with the designer's questions routed through the user
 * dialogs for as long as it runs.
 */
#include "designer_hot_key.h"

#include "designer_dialogs.h"
#include "install_designer.h"
#include "report.h"

namespace qor::app {

bool handleDesignerHotKey(int id, report::Report& report, UserDialogs& dialogs, QWidget* parent) {
  static bool designing = false;
  // A press while the designer is already open is not handled.
  if (id != kDesignerHotKeyId || designing) return false;
  designer::installReportDesigner();
  DesignerDialogs prompts(dialogs);
  designer::setDesignerPrompts(&prompts);
  designing = true;
  // Declared after prompts, so it is destroyed first, even when design throws: the designer never
  // keeps a pointer to dead prompts, and a later press is accepted again.
  struct Reset {
    ~Reset() {
      designing = false;
      designer::setDesignerPrompts(nullptr);
    }
  } reset;
  report.design(parent);
  return true;
}

}  // namespace qor::app
