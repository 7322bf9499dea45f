#pragma once
// Laying out and drawing the text of a text object, shared by the layout (which needs the height
// a stretching text takes) and the renderer, so both agree to the pixel. Template fonts are
// printed in the installed fonts template_fonts.h chooses, hinted at the text's pixel size:
// lines break where they broke on the template author's screen (see breakLines).

#include "prepared_report.h"

#include <QFont>
#include <QRectF>

#include <memory>

class QPainter;

namespace qor::report {

QFont qtFont(const FontSpec& font);

// Height in pixels the text needs inside a box `width` wide, gaps included. Lines past
// `maxHeight` are not laid out, so a text of megabytes costs no more than a page of it; the
// result is then a little over `maxHeight`. `measured`, when given, is left pointing to the
// lines laid out, which drawText draws while they are kept and come out the same in its box.
double textHeight(const QString& text, const TextStyle& style, double width, double maxHeight,
                  std::weak_ptr<const LaidOutText>* measured = nullptr);
// Width the text needs on one line per paragraph, gaps included (objects that grow in width).
double textWidth(const QString& text, const TextStyle& style);

void drawText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
              const std::weak_ptr<const LaidOutText>& measured = {});

}  // namespace qor::report
