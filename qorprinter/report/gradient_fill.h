#pragma once
// Drawing a gradient object: its box filled with colour running from the start colour to the end
// colour, and its frame.

#include "prepared_report.h"

class QPainter;

namespace qor::report {

// Horizontal runs from the left edge to the right, vertical from the top to the bottom; the
// centred styles start at both edges and end on the middle line; elliptic and rectangle ones
// start at the edges and end in the centre.
void drawGradient(QPainter& painter, const PreparedItem& item);

}  // namespace qor::report
