#pragma once
// Colours in templates. The designer writes a Windows colour value, 0x00BBGGRR; negative values
// (0xFF0000nn) name a system colour by its index nn (window background, button face...); two
// special values mean "no colour" (transparent) and "default". An object without a colour
// attribute has the object's default: no fill, black text and lines.
//
// Templates saved by the cross-platform designer write 0xAARRGGBB instead, 0 being transparent;
// they are converted on reading and back on saving, so the rest of the program sees one form.

#include <QColor>

namespace qor::report {

using TemplateColor = qint64;
inline constexpr TemplateColor kNoColor = 0x1FFFFFFF;
inline constexpr TemplateColor kDefaultColor = 0x20000000;
inline constexpr TemplateColor kBlack = 0;
inline constexpr TemplateColor kWhite = 0xFFFFFF;

// What a colour paints. "No colour" leaves fills and lines out but never hides a text, which
// prints black then; "default" is transparent for a fill and black for text and lines.
enum class ColorUse { Fill, Text, Line };

// The colour to draw with. System colours are those of a default desktop.
QColor drawingColor(TemplateColor color, ColorUse use);

// For editing: an invalid QColor stands for "no colour"; system colours as drawn.
QColor editingColor(TemplateColor color);
// An invalid QColor gives "no colour"; the alpha channel is not kept.
TemplateColor templateColor(const QColor& color);

// The cross-platform designer's 0xAARRGGBB form: alpha 0 is "no colour", any other alpha is
// taken as opaque.
TemplateColor fromArgb(quint32 argb);
quint32 toArgb(TemplateColor color);

}  // namespace qor::report
