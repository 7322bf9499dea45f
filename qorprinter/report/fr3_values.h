#pragma once
// How the template file writes single values: numbers (a decimal comma is accepted, as files
// saved on Russian systems have it), booleans, Windows colours, style sets and enumerations.

#include "template_model.h"

#include <QString>

#include <optional>

namespace qor::report::fr3 {

std::optional<double> parseNumber(const QString& text);
QString formatNumber(double value);
std::optional<bool> parseBool(const QString& text);
inline QString formatBool(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}
std::optional<TemplateColor> parseColor(const QString& text);
QString formatColor(TemplateColor color);
// Colours of the cross-platform designer's files: 0xAARRGGBB (see template_color.h).
std::optional<TemplateColor> parseArgbColor(const QString& text);
QString formatArgbColor(TemplateColor color);

// Sets are written either as a number of flag bits or as "[fsBold,fsItalic]".
std::optional<int> parseFontStyle(const QString& text);
std::optional<int> parseFrameSides(const QString& text);

std::optional<HAlign> parseHAlign(const QString& text);
QString formatHAlign(HAlign value);
std::optional<VAlign> parseVAlign(const QString& text);
QString formatVAlign(VAlign value);
std::optional<ObjectAlign> parseObjectAlign(const QString& text);
QString formatObjectAlign(ObjectAlign value);
std::optional<FrameSpec::LineStyle> parseLineStyle(const QString& text);
QString formatLineStyle(FrameSpec::LineStyle value);
std::optional<MemoObject::StretchMode> parseStretchMode(const QString& text);
QString formatStretchMode(MemoObject::StretchMode value);
std::optional<DisplayFormat::Kind> parseFormatKind(const QString& text);
QString formatFormatKind(DisplayFormat::Kind value);
std::optional<ShapeObject::Shape> parseShape(const QString& text);
QString formatShape(ShapeObject::Shape value);
std::optional<CheckBoxObject::Mark> parseCheckedMark(const QString& text);  // "CheckStyle"
QString formatCheckedMark(CheckBoxObject::Mark value);
std::optional<CheckBoxObject::Mark> parseUncheckedMark(const QString& text);  // "UncheckStyle"
QString formatUncheckedMark(CheckBoxObject::Mark value);
std::optional<GradientObject::Style> parseGradientStyle(const QString& text);
QString formatGradientStyle(GradientObject::Style value);

// Text of the older "Memo.UTF8" attribute: the UTF-8 bytes of the text, each written as one
// character. "Memo.Text" holds single-byte Windows Cyrillic text the same way.
QString decodeUtf8Bytes(const QString& stored);
QString encodeUtf8Bytes(const QString& text);
QString decodeCp1251Bytes(const QString& stored);
QString encodeCp1251Bytes(const QString& text);
// Binary properties (pictures, formatted text) are written as hexadecimal digits.
QByteArray decodeHex(const QString& text);
QString encodeHex(const QByteArray& data);

}  // namespace qor::report::fr3
