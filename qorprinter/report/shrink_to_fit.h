#pragma once
// Texts that must print whole: a participant's name, a school's full official name, a
// municipality or region on a certificate. The template's box was drawn for a typical value;
// a longer one is printed in a smaller font so that it still fits the box instead of being cut
// off at its edges.

#include "prepared_report.h"

namespace qor::report {

// Below this character height (pixels at 96 dpi, 6 pt) print stops being readable on a
// certificate; a text that does not fit even so keeps this size and the box grows downwards.
inline constexpr double kSmallestFittedPixels = 8;

// Makes the item's font as large as it can be, but no larger than the template's, for the text
// to fit the item's box: wrapped at word boundaries when the object wraps, no word broken, every
// line inside the box.
void shrinkTextToFit(PreparedItem& item);

}  // namespace qor::report
