#pragma once
// Shows on the design page the objects a band keeps as the file had them and the designer does
// not edit: table objects with their cells as written, cross-tabs with their headers and totals
// as stored (no data rows, which exist only when the report runs), each with a dotted outline
// where its designed box lies. Saving writes them back unchanged.

#include "template_model.h"

#include <QRectF>

class QPainter;

namespace qor::designer {

// `bandRect` is where the band lies on the page; `font` the one its texts take.
void paintKeptObjects(QPainter& painter, const report::Band& band, QRectF bandRect,
                      const report::FontSpec& font);

}  // namespace qor::designer
