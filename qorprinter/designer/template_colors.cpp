#include "template_colors.h"

namespace qor::designer {

QColor toQColor(report::TemplateColor color) {
  if (color == report::kNoColor) return {};
  if (color < 0) {
    // System colours: index in the low byte. Text-like entries are black, the rest white.
    switch (color & 0xFF) {
      case 7:   // window text
      case 8:   // menu text
      case 18:  // button text
        return Qt::black;
      case 15:  // button face
        return QColor(0xF0, 0xF0, 0xF0);
      case 16:  // button shadow
        return QColor(0xA0, 0xA0, 0xA0);
      default:
        return Qt::white;
    }
  }
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

report::TemplateColor fromQColor(const QColor& color) {
  if (!color.isValid()) return report::kNoColor;
  return static_cast<report::TemplateColor>(color.red()) |
         (static_cast<report::TemplateColor>(color.green()) << 8) |
         (static_cast<report::TemplateColor>(color.blue()) << 16);
}

}  // namespace qor::designer
