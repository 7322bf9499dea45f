/*
 * Opens the report designer modally for the designer's hot-key identifier, and refuses to open it
 * again while one is already open.
 */
#include "app/windows/designer_hot_key.h"

#include "app/dialogs/designer_dialogs.h"
#include "designer_window.h"
#include "report.h"

namespace qor::app {

bool handleDesignerHotKey(int id, report::Report& report, UserDialogs& dialogs,
                          preview::PreviewPrompts& previewPrompts, QWidget* parent) {
  // The flag outlives each call, and the Reset guard clears it on any exit, including an
  // exception, so later presses work.
  static bool designing = false;
  if (id != kDesignerHotKeyId || designing) return false;
  designing = true;
  struct Reset {
    ~Reset() { designing = false; }
  } reset;
  DesignerDialogs prompts(dialogs);
  designer::DesignerWindow designer(report, prompts, previewPrompts, parent);
  designer.exec();
  return true;
}

}  // namespace qor::app
