#pragma once
// How a template object draws: its place, frame, fill, shape, picture settings and text style.
// Shared by the report's preparation and the designer's page, so that an object looks the same
// on both. The text and the picture are left to the caller: the report evaluates texts and
// decodes each picture once, the designer shows texts as they are written.

#include "prepared_report.h"
#include "template_model.h"

namespace qor::report {

// The text style of a text object; `pageFont` for an object that follows its page's font.
TextStyle textStyleOf(const MemoObject& memo, const FontSpec& pageFont);

// The item for `object` with its rectangle relative to its band.
PreparedItem objectItem(const ReportObject& object, const FontSpec& pageFont);

}  // namespace qor::report
