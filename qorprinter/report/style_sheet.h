#pragma once
// A report's style sheet: named looks (a font, a frame, a fill) that texts take by naming one in
// their "Style" ("Title", "Header", "Data"...). The designer copies a style into the texts that
// use it, but a template whose style sheet was changed afterwards, or written by hand, holds texts
// whose own attributes are out of date: the style they name is what prints.

#include "template_model.h"

namespace qor::report {

// Whether any text of the template names a style its report's style sheet defines.
bool usesStyleSheet(const ReportTemplate& report);

// Gives every text that names a style of the sheet the style's font, frame and fill (those the
// style sets, unless it says not to apply them); the rest of the text stays as it is.
void applyStyleSheet(ReportTemplate& report);

}  // namespace qor::report
