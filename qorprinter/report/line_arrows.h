#pragma once
// Arrowheads at the ends of a line (a pointer on a diagram, "see over" on a form): open, two
// strokes like a "V", or solid, a triangle filled with the line's colour.

#include <QPainter>
#include <QPointF>

namespace qor::report {

struct LineArrows {
  bool atStart = false, atEnd = false;
  // In pixels: how far the head reaches back along the line, and out to each side of it.
  double length = 20, width = 5;
  bool solid = false;
  bool any() const { return atStart || atEnd; }
  bool operator==(const LineArrows&) const = default;
};

// Draws the heads of the line from `from` to `to` with the painter's pen; a solid one is filled
// in the pen's colour.
void drawArrowHeads(QPainter& painter, QPointF from, QPointF to, const LineArrows& arrows);

}  // namespace qor::report
