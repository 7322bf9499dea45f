#pragma once
// Templates keep positions and sizes of bands and objects in pixels at 96 dots per inch and the
// paper size and margins in millimetres; the designer shows lengths to the user in millimetres,
// since blank forms are measured with a ruler.

namespace qor::designer {

inline constexpr double kTemplateDpi = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;

constexpr double millimetresToPixels(double mm) {
  return mm * kTemplateDpi / kMillimetresPerInch;
}
constexpr double pixelsToMillimetres(double px) {
  return px * kMillimetresPerInch / kTemplateDpi;
}

}  // namespace qor::designer
