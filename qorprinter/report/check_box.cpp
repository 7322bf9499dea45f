/*
 * Turns a check box's mark into the character and centred text style that draw it, and reads a
 * value's text as ticked or not.
 */
#include "check_box.h"

#include <QLocale>

#include <algorithm>

namespace qor::report {

QString checkMarkText(CheckBoxObject::Mark mark) {
  switch (mark) {
    case CheckBoxObject::Mark::None:
      return {};
    case CheckBoxObject::Mark::Cross:
      return QStringLiteral("\u2715");  // ✕
    case CheckBoxObject::Mark::Check:
      return QStringLiteral("\u2713");  // ✓
    case CheckBoxObject::Mark::LineCross:
      return QStringLiteral("\u2573");  // ╳, corner to corner
    case CheckBoxObject::Mark::Plus:
      return QStringLiteral("+");
    case CheckBoxObject::Mark::Minus:
      return QStringLiteral("\u2212");  // −
  }
  return {};
}

TextStyle checkMarkStyle(const CheckBoxObject& box) {
  TextStyle style;
  // A font that holds every mark; the mark takes most of the box's smaller side.
  style.font.name = QStringLiteral("DejaVu Sans");
  // A 20 by 30 box gives a mark 16 in size, and even a zero-sized box gets at least 1.
  style.font.height = -std::max(1.0, std::min(box.width, box.height) * 0.8);
  style.font.color = box.markColor;
  style.hAlign = HAlign::Center;
  style.vAlign = VAlign::Center;
  style.wordWrap = false;
  style.gapX = style.gapY = 0;
  style.lineSpacing = 0;
  return style;
}

bool ticksCheckBox(const QString& value) {
  const QString text = value.trimmed();
  // The words are compared after trimming, ignoring case.
  for (const char* yes : {"true", "t", "yes", "y", "да", "истина"})
    if (text.compare(QString::fromUtf8(yes), Qt::CaseInsensitive) == 0) return true;
  bool number = false;
  double n = text.toDouble(&number);
  // A number is tried as C-locale text first, then with Russian separators, so "1,5" ticks. "0",
  // "0,0" and empty text do not tick.
  if (!number) n = QLocale(QLocale::Russian).toDouble(text, &number);
  return number && n != 0;
}

}  // namespace qor::report
