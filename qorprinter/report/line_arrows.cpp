/*
 * Draws arrowheads at the ends of a line: drawArrowHeads calls drawHead once for each end that
 * asks for one. It passes the other end as the point the line comes from, so each head points
 * outward along the line.
 */
#include "line_arrows.h"

#include <QLineF>
#include <QPolygonF>

namespace qor::report {

namespace {

// The head at `tip` of a line coming from `from`.
void drawHead(QPainter& painter, QPointF from, QPointF tip, const LineArrows& arrows) {
  const QLineF line(tip, from);
  // A line of zero length has no direction, so no head is drawn.
  if (line.length() == 0) return;
  // back and side are unit vectors, one toward the start and one across the line. The head's
  // corners lie length pixels back from the tip and width pixels out to each side.
  const QPointF back = line.unitVector().p2() - tip;  // one pixel back along the line
  const QPointF side(-back.y(), back.x());
  const QPointF base = tip + back * arrows.length;
  const QPointF left = base + side * arrows.width, right = base - side * arrows.width;
  if (arrows.solid) {
    const QBrush saved = painter.brush();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(QPolygonF({tip, left, right}));
    painter.setBrush(saved);
  } else {
    painter.drawLine(QLineF(tip, left));
    painter.drawLine(QLineF(tip, right));
  }
}

}  // namespace

void drawArrowHeads(QPainter& painter, QPointF from, QPointF to, const LineArrows& arrows) {
  if (arrows.atStart) drawHead(painter, to, from, arrows);
  if (arrows.atEnd) drawHead(painter, from, to, arrows);
}

}  // namespace qor::report
