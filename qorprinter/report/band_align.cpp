#include "band_align.h"

#include <algorithm>

namespace qor::report {

void alignInBand(const std::vector<AlignedBox>& boxes, double bandWidth, double bandHeight) {
  double left = 0, right = bandWidth, bottom = bandHeight;
  const double top = 0;
  for (const AlignedBox& box : boxes) {
    QRectF& r = *box.rect;
    switch (box.align) {
      case ObjectAlign::Left:
        r.moveLeft(left);
        left += r.width();
        break;
      case ObjectAlign::Right:
        right -= r.width();
        r.moveLeft(right);
        break;
      case ObjectAlign::Center:
        r.moveLeft((bandWidth - r.width()) / 2);
        break;
      case ObjectAlign::Bottom:
        bottom -= r.height();
        r.moveTop(bottom);
        break;
      case ObjectAlign::None:
      case ObjectAlign::Width:
      case ObjectAlign::Client:
        break;
    }
  }
  const double roomWidth = std::max(0.0, right - left);
  for (const AlignedBox& box : boxes) {
    QRectF& r = *box.rect;
    if (box.align == ObjectAlign::Width) {
      r.setRect(left, r.top(), roomWidth, r.height());
    } else if (box.align == ObjectAlign::Client) {
      r.setRect(left, top, roomWidth, std::max(0.0, bottom - top));
    }
  }
}

}  // namespace qor::report
