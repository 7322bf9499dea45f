#pragma once
// Objects that keep their place in the band whatever their own position says: the template's
// author pins a line to the band's bottom, a total to its right edge, a text across the whole
// band. Applied once the band's height is known, after the objects have grown, so that a pinned
// object follows a grown band.

#include "template_model.h"

#include <QRectF>

#include <vector>

namespace qor::report {

struct AlignedBox {
  ObjectAlign align = ObjectAlign::None;
  QRectF* rect = nullptr;  // moved and resized in place
};

// Boxes are taken in the band's order. Left and right ones stack against their edge, bottom
// ones stack upwards from the bottom, centred ones sit in the middle of the band; then the
// width- and client-aligned ones take the room the stacks leave between them (the whole band
// when there are none).
void alignInBand(const std::vector<AlignedBox>& boxes, double bandWidth, double bandHeight);

}  // namespace qor::report
