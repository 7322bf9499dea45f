#pragma once
// Templates keep positions and sizes of bands and objects in pixels at 96 dots per inch and the
// paper size and margins in millimetres; prepared pages use the same pixels.

namespace qor::report {

inline constexpr double kTemplateDpi = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPixelsPerMm = kTemplateDpi / kMillimetresPerInch;

constexpr double millimetresToPixels(double mm) {
  return mm * kPixelsPerMm;
}
constexpr double pixelsToMillimetres(double px) {
  return px / kPixelsPerMm;
}

}  // namespace qor::report
