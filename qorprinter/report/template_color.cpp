#include "template_color.h"

#include <array>

namespace qor::report {

namespace {

// The default desktop's system colours as 0xRRGGBB, by system colour index.
constexpr std::array<quint32, 31> kSystemColors{
    0xC8C8C8,  // 0 scroll bar
    0x000000,  // 1 desktop
    0x99B4D1,  // 2 active caption
    0xBFCDDB,  // 3 inactive caption
    0xF0F0F0,  // 4 menu
    0xFFFFFF,  // 5 window
    0x646464,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0x000000,  // 9 caption text
    0xB4B4B4,  // 10 active border
    0xF4F7FC,  // 11 inactive border
    0xABABAB,  // 12 application workspace
    0x0078D7,  // 13 highlight
    0xFFFFFF,  // 14 highlighted text
    0xF0F0F0,  // 15 button face
    0xA0A0A0,  // 16 button shadow
    0x6D6D6D,  // 17 grey text
    0x000000,  // 18 button text
    0x000000,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x696969,  // 21 3D dark shadow
    0xE3E3E3,  // 22 3D light
    0x000000,  // 23 tooltip text
    0xFFFFE1,  // 24 tooltip background
    0xFFFFFF,  // 25 unused
    0x0066CC,  // 26 hot-tracked item
    0xB9D1EA,  // 27 active caption gradient
    0xD7E4F2,  // 28 inactive caption gradient
    0x3399FF,  // 29 menu highlight
    0xF0F0F0,  // 30 menu bar
};

QColor systemColor(TemplateColor color) {
  const auto index = static_cast<std::size_t>(color & 0xFF);
  return QColor::fromRgb(index < kSystemColors.size() ? kSystemColors[index] : 0xFFFFFF);
}

QColor bgrColor(TemplateColor color) {
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

}  // namespace

QColor drawingColor(TemplateColor color, ColorUse use) {
  if (color == kNoColor) return use == ColorUse::Text ? QColor(Qt::black) : QColor(Qt::transparent);
  if (color == kDefaultColor)
    return use == ColorUse::Fill ? QColor(Qt::transparent) : QColor(Qt::black);
  if (color < 0) return systemColor(color);
  return bgrColor(color);
}

QColor editingColor(TemplateColor color) {
  if (color == kNoColor || color == kDefaultColor) return {};
  if (color < 0) return systemColor(color);
  return bgrColor(color);
}

TemplateColor templateColor(const QColor& color) {
  if (!color.isValid()) return kNoColor;
  return static_cast<TemplateColor>(color.red()) |
         (static_cast<TemplateColor>(color.green()) << 8) |
         (static_cast<TemplateColor>(color.blue()) << 16);
}

TemplateColor fromArgb(quint32 argb) {
  if ((argb >> 24) == 0) return kNoColor;
  return templateColor(QColor::fromRgb(argb & 0xFFFFFF));
}

quint32 toArgb(TemplateColor color) {
  if (color == kNoColor || color == kDefaultColor) return 0;
  return 0xFF000000u | (drawingColor(color, ColorUse::Fill).rgb() & 0xFFFFFF);
}

}  // namespace qor::report
