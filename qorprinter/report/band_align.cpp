/*
 * Places aligned boxes inside a band by moving their rectangles in place. Left, right and bottom
 * alignments each stack their boxes in the order of their current edges, each box stopping against
 * the boxes already placed in its row or column. Centre, width and client alignments are applied
 * after the stacking and take no account of other boxes.
 */
#include "band_align.h"

#include <algorithm>

namespace qor::report {

namespace {

// Boxes that only touch, one's bottom at the other's top, are not in the same row.
bool sameRow(const QRectF& a, const QRectF& b) {
  return a.top() < b.bottom() && b.top() < a.bottom();
}

bool sameColumn(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right();
}

// The boxes of one alignment, in the order given by `before` on their drawn positions.
template <typename Before>
std::vector<QRectF*> inOrder(const std::vector<AlignedBox>& boxes, ObjectAlign align,
                             Before before) {
  // The stable sort keeps boxes with equal edges in the order given.
  std::vector<QRectF*> rects;
  for (const AlignedBox& box : boxes)
    if (box.align == align) rects.push_back(box.rect);
  std::stable_sort(rects.begin(), rects.end(),
                   [&](const QRectF* a, const QRectF* b) { return before(*a, *b); });
  return rects;
}

}  // namespace

void alignInBand(const std::vector<AlignedBox>& boxes, double bandWidth, double bandHeight) {
  std::vector<QRectF*> done;
  for (QRectF* r : inOrder(boxes, ObjectAlign::Left,
                           [](const QRectF&a, const QRectF&b) { return a.left() < b.left(); })) {
    // A left box starts at the band's edge or at the rightmost right edge among placed boxes of
    // its row: boxes at x=10 (30 wide) and x=50 (20 wide) in one row end at 0–30 and 30–50.
    double left = 0;
    for (const QRectF* placed : done)
      if (sameRow(*placed, *r)) left = std::max(left, placed->right());
    r->moveLeft(left);
    done.push_back(r);
  }
  done.clear();
  for (QRectF* r : inOrder(boxes, ObjectAlign::Right,
                           [](const QRectF&a, const QRectF&b) { return a.right() > b.right(); })) {
    // Right boxes are placed rightmost first, each ending at the band's width or at the smallest
    // left edge among placed boxes of its row.
    double right = bandWidth;
    for (const QRectF* placed : done)
      if (sameRow(*placed, *r)) right = std::min(right, placed->left());
    r->moveRight(right);
    done.push_back(r);
  }
  done.clear();
  for (QRectF* r : inOrder(boxes, ObjectAlign::Bottom, [](const QRectF&a, const QRectF&b) {
         return a.bottom() > b.bottom();
       })) {
    // Bottom boxes stack upwards the same way, among boxes whose horizontal spans overlap.
    double bottom = bandHeight;
    for (const QRectF* placed : done)
      if (sameColumn(*placed, *r)) bottom = std::min(bottom, placed->top());
    r->moveBottom(bottom);
    done.push_back(r);
  }
  // Placed boxes make no room for these, so a client box takes the whole band regardless of the
  // rest.
  for (const AlignedBox& box : boxes) {
    QRectF& r = *box.rect;
    switch (box.align) {
      case ObjectAlign::Center:
        // In a band 200 wide, a box 50 wide gets left 75; its top stays.
        r.moveLeft((bandWidth - r.width()) / 2);
        break;
      case ObjectAlign::Width:
        r.setRect(0, r.top(), bandWidth, r.height());
        break;
      case ObjectAlign::Client:
        r.setRect(0, 0, bandWidth, bandHeight);
        break;
      case ObjectAlign::None:
      case ObjectAlign::Left:
      case ObjectAlign::Right:
      case ObjectAlign::Bottom:
        break;
    }
  }
}

}  // namespace qor::report
