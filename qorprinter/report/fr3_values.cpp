/*
 * Converts between the attribute strings of the designer's XML and the model's values. The parse
 * functions return nullopt for text they cannot read, and the format functions produce the string
 * the saver writes. Enumerations go through one name table each. A table is read by name,
 * case-insensitively, or by the entry's index, and is written by name, falling back to the table's
 * first name. Colours accept the designer's names, decimal numbers and "$" hex, but are always
 * written as numbers. Legacy text attributes store one byte per character: the decoders turn them
 * into Unicode and leave strings that already hold wider characters untouched.
 */
#include "fr3_values.h"

#include "value.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <utility>

namespace qor::report::fr3 {

namespace {

// Pairs each enum value with its name in the file. The position of an entry is also the ordinal
// that lookup() accepts, so reordering a table changes what stored numbers mean.
template <typename E, std::size_t N>
using NameTable = std::array<std::pair<E, const char*>, N>;

template <typename E, std::size_t N>
std::optional<E> lookup(const NameTable<E, N>& table, const QString& text) {
  // Names are matched after trimming and ignoring case, so " VATOP " reads as VAlign::Top.
  const QString trimmed = text.trimmed();
  for (const auto& [value, name] : table)
    if (trimmed.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
  bool ok = false;  // some files store the ordinal instead of the name
  const int ordinal = trimmed.toInt(&ok);
  // The ordinal is an index into the table. In kVAligns, "2" gives Center, while "3" and "-1" give
  // nullopt.
  if (ok && ordinal >= 0 && static_cast<std::size_t>(ordinal) < N) return table[ordinal].first;
  return std::nullopt;
}

template <typename E, std::size_t N>
QString nameOf(const NameTable<E, N>& table, E value) {
  for (const auto& [v, name] : table)
    if (v == value) return QLatin1String(name);
  // A value missing from the table is written under the first entry's name.
  // formatCheckedMark(Mark::None), for instance, gives "csCross", because None is absent from
  // kCheckedMarks.
  return QLatin1String(table[0].second);
}

constexpr NameTable<HAlign, 4> kHAligns{{{HAlign::Left, "haLeft"},
                                         {HAlign::Right, "haRight"},
                                         {HAlign::Center, "haCenter"},
                                         {HAlign::Block, "haBlock"}}};
constexpr NameTable<VAlign, 3> kVAligns{
    {{VAlign::Top, "vaTop"}, {VAlign::Bottom, "vaBottom"}, {VAlign::Center, "vaCenter"}}};
constexpr NameTable<ObjectAlign, 7> kObjectAligns{{{ObjectAlign::None, "baNone"},
                                                   {ObjectAlign::Left, "baLeft"},
                                                   {ObjectAlign::Right, "baRight"},
                                                   {ObjectAlign::Center, "baCenter"},
                                                   {ObjectAlign::Width, "baWidth"},
                                                   {ObjectAlign::Bottom, "baBottom"},
                                                   {ObjectAlign::Client, "baClient"}}};
using LineStyle = FrameSpec::LineStyle;
constexpr NameTable<LineStyle, 6> kLineStyles{{{LineStyle::Solid, "fsSolid"},
                                               {LineStyle::Dash, "fsDash"},
                                               {LineStyle::Dot, "fsDot"},
                                               {LineStyle::DashDot, "fsDashDot"},
                                               {LineStyle::DashDotDot, "fsDashDotDot"},
                                               {LineStyle::Double, "fsDouble"}}};
using StretchMode = MemoObject::StretchMode;
constexpr NameTable<StretchMode, 3> kStretchModes{{{StretchMode::DontStretch, "smDontStretch"},
                                                   {StretchMode::ActualHeight, "smActualHeight"},
                                                   {StretchMode::MaxHeight, "smMaxHeight"}}};
// The marks of a tick box, ticked and not, in the order the files number them.
using Mark = CheckBoxObject::Mark;
constexpr NameTable<Mark, 4> kCheckedMarks{{{Mark::Cross, "csCross"},
                                            {Mark::Check, "csCheck"},
                                            {Mark::LineCross, "csLineCross"},
                                            {Mark::Plus, "csPlus"}}};
constexpr NameTable<Mark, 4> kUncheckedMarks{{{Mark::None, "usEmpty"},
                                              {Mark::Cross, "usCross"},
                                              {Mark::LineCross, "usLineCross"},
                                              {Mark::Minus, "usMinus"}}};
using FormatKind = DisplayFormat::Kind;
constexpr NameTable<FormatKind, 4> kFormatKinds{{{FormatKind::Text, "fkText"},
                                                 {FormatKind::Numeric, "fkNumeric"},
                                                 {FormatKind::DateTime, "fkDateTime"},
                                                 {FormatKind::Boolean, "fkBoolean"}}};
using Shape = ShapeObject::Shape;
constexpr NameTable<Shape, 7> kShapes{{{Shape::Rectangle, "skRectangle"},
                                       {Shape::RoundRectangle, "skRoundRectangle"},
                                       {Shape::Ellipse, "skEllipse"},
                                       {Shape::Triangle, "skTriangle"},
                                       {Shape::Diamond, "skDiamond"},
                                       {Shape::DiagOne, "skDiagonal1"},
                                       {Shape::DiagTwo, "skDiagonal2"}}};
using GradientStyle = GradientObject::Style;
constexpr NameTable<GradientStyle, 6> kGradientStyles{
    {{GradientStyle::Horizontal, "gsHorizontal"},
     {GradientStyle::Vertical, "gsVertical"},
     {GradientStyle::Elliptic, "gsElliptic"},
     {GradientStyle::Rectangle, "gsRectangle"},
     {GradientStyle::VertCenter, "gsVertCenter"},
     {GradientStyle::HorizCenter, "gsHorizCenter"}}};

// The Windows colour names the designer writes instead of numbers; system colours are
// 0xFF000000 plus their index.
constexpr TemplateColor system(int index) {
  // As a signed 32-bit value, -0x1000000 is 0xFF000000, so index 5 gives -16777211; parseColor
  // arrives at the same number from "$FF000005".
  return TemplateColor(-0x1000000) + index;
}
// Names are tried first in parseColor, ignoring case. formatColor never writes them back, so a
// colour read as "clRed" is saved as its number.
constexpr std::array<std::pair<const char*, TemplateColor>, 51> kColorNames{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", kNoColor},
    {"clDefault", kDefaultColor},
    {"clScrollBar", system(0)},
    {"clBackground", system(1)},
    {"clActiveCaption", system(2)},
    {"clInactiveCaption", system(3)},
    {"clMenu", system(4)},
    {"clWindow", system(5)},
    {"clWindowFrame", system(6)},
    {"clMenuText", system(7)},
    {"clWindowText", system(8)},
    {"clCaptionText", system(9)},
    {"clActiveBorder", system(10)},
    {"clInactiveBorder", system(11)},
    {"clAppWorkSpace", system(12)},
    {"clHighlight", system(13)},
    {"clHighlightText", system(14)},
    {"clBtnFace", system(15)},
    {"clBtnShadow", system(16)},
    {"clGrayText", system(17)},
    {"clBtnText", system(18)},
    {"clInactiveCaptionText", system(19)},
    {"clBtnHighlight", system(20)},
    {"cl3DDkShadow", system(21)},
    {"cl3DLight", system(22)},
    {"clInfoText", system(23)},
    {"clInfoBk", system(24)},
    {"clHotLight", system(26)},
    {"clGradientActiveCaption", system(27)},
    {"clGradientInactiveCaption", system(28)},
    {"clMenuHighlight", system(29)},
}};

// Parses "[a,b]" or "a, b" or a number as a set of flag bits named by `names` (bit i = names[i]).
std::optional<int> parseFlagSet(const QString& text,
                                const std::initializer_list<const char*>& names) {
  // A plain number is returned as the bit mask unchanged, so "3" gives 3. Otherwise, with the
  // fontStyle names, "[fsBold, fsUnderline]" sets bits 0 and 2 and gives 5. "[]" and "" give 0. A
  // single unknown name makes the whole set nullopt.
  QString trimmed = text.trimmed();
  bool ok = false;
  const int bits = trimmed.toInt(&ok);
  if (ok) return bits;
  // Brackets are removed only when both ends have them.
  if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
    trimmed = trimmed.mid(1, trimmed.size() - 2);
  int result = 0;
  for (const QString& part : trimmed.split(u',', Qt::SkipEmptyParts)) {
    int bit = 0;
    bool found = false;
    for (const char* name : names) {
      if (part.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
        result |= 1 << bit;
        found = true;
      }
      ++bit;
    }
    if (!found) return std::nullopt;
  }
  return result;
}

// Windows-1251 upper half, 0x80..0xBF (the letters 0xC0..0xFF map straight onto А..я).
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Reports whether every character fits in one byte. An empty string passes, so the decoders run on
// it and return it empty.
bool allBytes(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}

}  // namespace

std::optional<double> parseNumber(const QString& text) {
  return parseDecimal(text);
}

QString formatNumber(double value) {
  // With 'g' and precision 10, values keep 10 significant digits and have no trailing zeros.
  // Magnitudes from 1e10 upwards switch to exponent notation.
  return QString::number(value, 'g', 10);
}

std::optional<bool> parseBool(const QString& text) {
  const QString t = text.trimmed();
  // Only True/False (any case) and 1/0 are accepted; "yes" or "2" give nullopt.
  if (t.compare(u"True", Qt::CaseInsensitive) == 0 || t == u"1") return true;
  if (t.compare(u"False", Qt::CaseInsensitive) == 0 || t == u"0") return false;
  return std::nullopt;
}

std::optional<TemplateColor> parseColor(const QString& text) {
  const QString t = text.trimmed();
  for (const auto& [name, value] : kColorNames)
    if (t.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
  bool ok = false;
  qint64 value = 0;
  // "$" marks hexadecimal, for example "$FF" gives 255. Anything else is read as a decimal, which
  // may be negative.
  if (t.startsWith(u'$'))
    value = t.mid(1).toLongLong(&ok, 16);
  else
    value = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  // For example, "4278190085" becomes -16777211, which equals system(5). Values that are already
  // negative are kept as they are.
  if (value > 0x7FFFFFFF) value -= 0x100000000LL;  // system colours written unsigned
  return value;
}

QString formatColor(TemplateColor color) {
  // Always written as signed decimal, never as a name or in hex.
  return QString::number(color);
}

std::optional<TemplateColor> parseArgbColor(const QString& text) {
  static const std::pair<const char*, quint32> names[] = {
      {"claNull", 0}, {"claBlack", 0xFF000000}, {"claWhite", 0xFFFFFFFF}};
  const QString t = text.trimmed();
  for (const auto& [name, value] : names)
    if (t.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return fromArgb(value);
  bool ok = false;
  const qint64 value = t.startsWith(u'$') ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok);
  // Accepts any value that fits 32 bits, either signed or unsigned, and keeps its low 32 bits.
  // "-1" therefore becomes 0xFFFFFFFF, the same as claWhite.
  if (!ok || value < -0x80000000LL || value > 0xFFFFFFFFLL) return std::nullopt;
  return fromArgb(static_cast<quint32>(value & 0xFFFFFFFF));
}

QString formatArgbColor(TemplateColor color) {
  return QString::number(toArgb(color));
}

std::optional<int> parseFontStyle(const QString& text) {
  return parseFlagSet(text, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
}

std::optional<int> parseFrameSides(const QString& text) {
  return parseFlagSet(text, {"ftLeft", "ftRight", "ftTop", "ftBottom"});
}

std::optional<HAlign> parseHAlign(const QString& t) {
  return lookup(kHAligns, t);
}
QString formatHAlign(HAlign v) {
  return nameOf(kHAligns, v);
}
std::optional<VAlign> parseVAlign(const QString& t) {
  return lookup(kVAligns, t);
}
QString formatVAlign(VAlign v) {
  return nameOf(kVAligns, v);
}
std::optional<ObjectAlign> parseObjectAlign(const QString& t) {
  return lookup(kObjectAligns, t);
}
QString formatObjectAlign(ObjectAlign v) {
  return nameOf(kObjectAligns, v);
}
std::optional<LineStyle> parseLineStyle(const QString& t) {
  return lookup(kLineStyles, t);
}
QString formatLineStyle(LineStyle v) {
  return nameOf(kLineStyles, v);
}
std::optional<StretchMode> parseStretchMode(const QString& t) {
  return lookup(kStretchModes, t);
}
QString formatStretchMode(StretchMode v) {
  return nameOf(kStretchModes, v);
}
std::optional<FormatKind> parseFormatKind(const QString& t) {
  return lookup(kFormatKinds, t);
}
QString formatFormatKind(FormatKind v) {
  return nameOf(kFormatKinds, v);
}
std::optional<Shape> parseShape(const QString& t) {
  return lookup(kShapes, t);
}
QString formatShape(Shape v) {
  return nameOf(kShapes, v);
}
std::optional<Mark> parseCheckedMark(const QString& t) {
  return lookup(kCheckedMarks, t);
}
QString formatCheckedMark(Mark v) {
  return nameOf(kCheckedMarks, v);
}
std::optional<Mark> parseUncheckedMark(const QString& t) {
  return lookup(kUncheckedMarks, t);
}
QString formatUncheckedMark(Mark v) {
  return nameOf(kUncheckedMarks, v);
}
std::optional<GradientStyle> parseGradientStyle(const QString& t) {
  return lookup(kGradientStyles, t);
}
QString formatGradientStyle(GradientStyle v) {
  return nameOf(kGradientStyles, v);
}

QString decodeUtf8Bytes(const QString& stored) {
  // Stored UTF-8 bytes arrive one per character. Re-reading them as UTF-8 joins each sequence, so
  // the two characters 0xC3 0xA9 become a single U+00E9.
  if (!allBytes(stored)) return stored;  // already decoded by a newer writer
  return QString::fromUtf8(stored.toLatin1());
}

QString encodeUtf8Bytes(const QString& text) {
  // Each UTF-8 byte becomes one character. "Я" (U+042F) becomes the two characters 0xD0 0xAF, so
  // decodeUtf8Bytes restores it.
  return QString::fromLatin1(text.toUtf8());
}

QString decodeCp1251Bytes(const QString& stored) {
  if (!allBytes(stored)) return stored;
  QString result;
  result.reserve(stored.size());
  for (QChar c : stored) {
    const char16_t b = c.unicode();
    // Bytes below 0x80 are kept, 0x80..0xBF go through kCp1251High, and 0xC0..0xFF are offset from
    // U+0410, so 0xC1 becomes U+0411.
    if (b < 0x80)
      result.append(c);
    else if (b < 0xC0)
      result.append(QChar(kCp1251High[b - 0x80]));
    else
      result.append(QChar(char16_t(0x0410 + (b - 0xC0))));
  }
  return result;
}

QString encodeCp1251Bytes(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
      result.append(c);
    } else if (u >= 0x0410 && u <= 0x044F) {
      result.append(QChar(char16_t(0xC0 + (u - 0x0410))));
    } else {
      // Other characters are searched in kCp1251High, and a character found there takes 0x80 plus
      // its index. A character that is in neither range nor the table becomes '?' and does not
      // come back on decoding.
      char16_t byte = u'?';
      for (int i = 0; i < 64; ++i)
        if (kCp1251High[i] == u) byte = char16_t(0x80 + i);
      result.append(QChar(byte));
    }
  }
  return result;
}

QByteArray decodeHex(const QString& text) {
  // The stored hex text is turned back into the raw bytes of a picture or rich-text blob.
  return QByteArray::fromHex(text.toLatin1());
}

QString encodeHex(const QByteArray& data) {
  // Upper-case hex, two digits per byte: the bytes 0x0A 0xFF give "0AFF", and empty data gives an
  // empty string.
  return QString::fromLatin1(data.toHex().toUpper());
}

}  // namespace qor::report::fr3
