#pragma once
// Objects that keep their place in the band whatever their own position says: the template's
// author pins a line to the band's bottom, a total to its right edge, a row of cells to the left
// edge one after another, a text across the whole band. The designer that wrote the templates
// keeps the stored positions in step with these rules, so applying them changes nothing on a
// band as it was drawn; they matter when the band grows with its texts or the script hides one
// of a row of cells (the cells after it close up).

#include "template_model.h"

#include <QRectF>

#include <vector>

namespace qor::report {

struct AlignedBox {
  ObjectAlign align = ObjectAlign::None;
  QRectF* rect = nullptr;  // moved and resized in place
};

// Left-aligned boxes stack against the left edge, each after the ones left of it in its row
// (boxes whose heights overlap), in the order they stand; right-aligned ones likewise against
// the right edge, bottom-aligned ones upwards from the bottom among those above one another.
// Centred boxes sit in the middle of the band's width; width-aligned ones span it, and
// client-aligned ones cover the whole band.
void alignInBand(const std::vector<AlignedBox>& boxes, double bandWidth, double bandHeight);

}  // namespace qor::report
