#pragma once
// The hot key Alt + Shift + F9 opens the report designer, so that the organiser can fit the
// templates to the coloured blank forms from inside the program.

#include <QKeyCombination>

class QWidget;

namespace qor::preview {
class PreviewPrompts;
}  // namespace qor::preview

namespace qor::report {
class Report;
}  // namespace qor::report

namespace qor::app {

class UserDialogs;

inline constexpr int kDesignerHotKeyId = 1;
inline constexpr QKeyCombination kDesignerHotKey(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_F9);

// What the main window does with a hot key: identifier 1 opens the designer on `report`
// modally, asking its questions through `dialogs` (its print preview through `previewPrompts`),
// and returns when it closes; other
// identifiers are ignored. While the designer is open the hot key is ignored too, so a second
// press does not open a designer over the first. Returns whether the designer was opened.
bool handleDesignerHotKey(int id, report::Report& report, UserDialogs& dialogs,
                          preview::PreviewPrompts& previewPrompts, QWidget* parent);

}  // namespace qor::app
