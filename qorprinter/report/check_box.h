#pragma once
// How a tick box prints: its mark is a character drawn centred in the box in the mark's colour,
// as large as the box allows, and whether it is ticked is read from the text of its value.

#include "prepared_report.h"
#include "template_model.h"

namespace qor::report {

// The character that draws a mark; empty for none.
QString checkMarkText(CheckBoxObject::Mark mark);

// The text style of a box's mark.
TextStyle checkMarkStyle(const CheckBoxObject& box);

// Whether a value's text ticks a box: true, yes, "да", or a number other than zero.
bool ticksCheckBox(const QString& value);

}  // namespace qor::report
