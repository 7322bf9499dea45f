/*
 * Fills a gradient object's box with a Qt gradient brush. drawGradient turns the item's `fill` and
 * `fillEnd` into drawing colours and asks gradientBrush for a linear or radial brush built on the
 * box's own corners. It then paints the rectangle with no pen inside a save/restore pair, so the
 * caller's pen and brush are unchanged afterwards.
 */
#include "gradient_fill.h"

#include "template_color.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace qor::report {

namespace {

QBrush gradientBrush(const QRectF& r, GradientObject::Style style, const QColor& begin,
                     const QColor& end) {
  using Style = GradientObject::Style;
  switch (style) {
    case Style::Horizontal:
    case Style::Vertical:
    case Style::HorizCenter:
    case Style::VertCenter: {
      // `across` runs the gradient along the top edge, left to right; otherwise it runs down the
      // left edge, top to bottom.
      const bool across = style == Style::Horizontal || style == Style::HorizCenter;
      QLinearGradient linear(r.topLeft(), across ? r.topRight() : r.bottomLeft());
      // The centred styles mirror the gradient: start colour at both edges, end colour on the
      // middle line.
      if (style == Style::HorizCenter || style == Style::VertCenter) {
        linear.setColorAt(0, begin);
        linear.setColorAt(0.5, end);
        linear.setColorAt(1, begin);
      } else {
        linear.setColorAt(0, begin);
        linear.setColorAt(1, end);
      }
      return QBrush(linear);
    }
    case Style::Elliptic:
    case Style::Rectangle: {
      // A circle through the corners: the centre in the end colour, the corners in the start.
      QRadialGradient radial(r.center(), std::hypot(r.width(), r.height()) / 2);
      radial.setColorAt(0, end);
      radial.setColorAt(1, begin);
      return QBrush(radial);
    }
  }
  // Only a style value outside the enum reaches here; the default brush fills nothing.
  return {};
}

}  // namespace

void drawGradient(QPainter& painter, const PreparedItem& item) {
  const QRectF& r = item.rect;
  // A box with no area returns before any painter state is touched.
  if (r.width() <= 0 || r.height() <= 0) return;
  const QColor begin = drawingColor(item.fill, ColorUse::Fill);
  const QColor end = drawingColor(item.fillEnd, ColorUse::Fill);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradientBrush(r, item.gradient, begin, end));
  painter.drawRect(r);
  painter.restore();
}

}  // namespace qor::report
