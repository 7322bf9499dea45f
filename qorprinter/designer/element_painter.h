#pragma once
// Draws bands and objects as the designer shows them: objects much as they print (text with its
// expressions unevaluated, frames, fills, lines, pictures), bands as tinted strips named by kind.
// The painter works in page coordinates (pixels at 96 dpi); the caller scales it to the zoom.

#include "template_model.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace qor::designer {

void paintBand(QPainter& painter, const report::Band& band, QRectF rect);
void paintObject(QPainter& painter, const report::ReportObject& object, QRectF rect,
                 const report::FontSpec& pageFont);

// The Qt font for a template's font. The caller picks which: the object's own, or its page's
// when the object follows the page's font.
QFont printFont(const report::FontSpec& font);
// What the band's caption on the design page says: its name and what it prints.
QString bandCaption(const report::Band& band);

}  // namespace qor::designer
