/*
 * Clears every pixel of one template colour in a copy of a picture, comparing RGB only.
 */
#include "picture_transparency.h"

namespace qor::report {

QImage withTransparentColor(const QImage& image, TemplateColor color) {
  if (image.isNull() || color == kNoColor || color == kDefaultColor) return image;
  const QRgb key = drawingColor(color, ColorUse::Fill).rgb() & RGB_MASK;
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if ((line[x] & RGB_MASK) == key) line[x] = 0;
  }
  return result;
}

}  // namespace qor::report
