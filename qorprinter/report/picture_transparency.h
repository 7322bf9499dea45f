#pragma once
// Pictures drawn see-through: a logo on a white (or other plain) background laid over a coloured
// frame or band shows the colour under it where its background was.

#include "template_color.h"

#include <QImage>

namespace qor::report {

// `image` with every pixel of exactly `color` made fully transparent; the image as it is when
// the colour is "no colour".
QImage withTransparentColor(const QImage& image, TemplateColor color);

}  // namespace qor::report
