/*
 * Turns numbers and dates into the texts a report prints. formatFloat splits a picture into its
 * sign sections, picks one and hands it to formatSection, which counts the digit placeholders,
 * rounds the magnitude once and then trims or pads its digits. formatPrintf copies a printf-like
 * format and replaces each conversion with the value. formatDateTime walks a date picture in runs
 * of one letter each. The only state is constant tables and texts, so calls need no order.
 */
#include "display_format.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace qor::report {

namespace {

// A no-break space, so a line break never falls between the groups of one number.
const QString kThousandsBlank = QString(QChar(0x00A0));

// Expects bare digits with no sign or point, since callers pass magnitudes. A blank goes before
// each digit that has a multiple of three digits from it to the end: "1234567" gives "1 234 567";
// an empty text stays empty.
QString groupThousands(const QString& digits) {
  QString grouped;
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += kThousandsBlank;
    grouped += digits[i];
  }
  return grouped;
}

// Splits a picture into its ';' sections, leaving quoted ';' alone.
QStringList sections(const QString& picture) {
  // Starts with one empty section, so a picture with no ';' is one section and "0;;" is three, the
  // last two empty. Quote characters are kept for formatSection to strip.
  QStringList result{QString()};
  QChar quote;
  for (QChar c : picture) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u';') {
      result.append(QString());
      continue;
    }
    result.last() += c;
  }
  return result;
}

// Only a picture's prefix before its first placeholder and its suffix after its last one ('.' and
// ',' count as placeholders) are printed around the digits. A '.' or ',' before any '0' or '#' is
// plain text.
QString formatSection(const QString& picture, double value, const QString& decimalSeparator) {
  // Find the digit placeholders and what surrounds them.
  qsizetype firstPlaceholder = -1, lastPlaceholder = -1, point = -1;
  int requiredInt = 0, requiredFrac = 0, optionalFrac = 0;
  bool thousands = false;
  QChar quote;
  for (qsizetype i = 0; i < picture.size(); ++i) {
    const QChar c = picture[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'0' || c == u'#') {
      if (firstPlaceholder < 0) firstPlaceholder = i;
      lastPlaceholder = i;
      if (point < 0) {
        if (c == u'0') ++requiredInt;
      } else if (c == u'0') {
        requiredFrac += 1 + optionalFrac;
        optionalFrac = 0;
      } else {
        ++optionalFrac;
      }
    } else if (c == u'.' && point < 0 && firstPlaceholder >= 0) {
      point = i;
      lastPlaceholder = i;
    } else if (c == u',' && point < 0 && firstPlaceholder >= 0) {
      thousands = true;
      lastPlaceholder = i;
    }
  }
  // Drops quote marks and keeps what they enclose; an unclosed quote runs to the end.
  auto literal = [](const QString& text) {
    QString out;
    QChar q;
    for (QChar c : text) {
      if (!q.isNull()) {
        if (c == q)
          q = QChar();
        else
          out += c;
      } else if (c == u'"' || c == u'\'') {
        q = c;
      } else {
        out += c;
      }
    }
    return out;
  };
  // With no placeholder the value is not shown at all.
  if (firstPlaceholder < 0) return literal(picture);

  const int decimals = requiredFrac + optionalFrac;
  // Rounds the magnitude to every decimal place the picture allows, since the caller decides on
  // the sign. For "0.0#" and 2.5: "2.50" is trimmed to "2,5"; for 2.567 it prints "2,57".
  QString number = QString::number(std::fabs(value), 'f', decimals);
  QString intPart = number.section(u'.', 0, 0);
  QString fracPart = number.section(u'.', 1, 1);
  while (fracPart.size() > requiredFrac && fracPart.endsWith(u'0')) fracPart.chop(1);
  // A leading "#" drops a zero integer part, so "#.##" prints 0.5 as ",5"; when nothing is left,
  // as for 0, the text is "0".
  if (intPart == u"0" && requiredInt == 0) intPart.clear();
  while (intPart.size() < requiredInt) intPart.prepend(u'0');
  if (thousands) intPart = groupThousands(intPart);
  QString digits = intPart;
  if (!fracPart.isEmpty()) digits += decimalSeparator + fracPart;
  if (digits.isEmpty()) digits = QStringLiteral("0");
  return literal(picture.left(firstPlaceholder)) + digits +
         literal(picture.mid(lastPlaceholder + 1));
}

}  // namespace

// NaN and infinities get fixed names. Otherwise 'g' with 15 digits drops trailing zeros and prints
// large or small values with an exponent, whose letter is made capital.
QString floatToStr(double value, const QString& decimalSeparator) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  QString text = QString::number(value, 'g', 15);
  text.replace(u'e', u'E');
  text.replace(u'.', decimalSeparator);
  return text;
}

// Exactly zero uses the third section and a negative value uses the second, but only when that
// section is not empty. Because sections print the magnitude, "0;(0)" prints -5 as "(5)".
QString formatFloat(const QString& picture, double value, const QString& decimalSeparator) {
  const QStringList parts = sections(picture);
  if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
    return formatSection(parts[2], value, decimalSeparator);
  if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty())
    return formatSection(parts[1], value, decimalSeparator);
  const QString text = formatSection(parts[0], value, decimalSeparator);
  // A negative number printed with the positive section gets a minus, unless it rounds to zero.
  if (value < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")))) return u'-' + text;
  return text;
}

// The only flag read is '-'. Conversion letters match in either case. A format that ends inside a
// conversion is copied from its '%' on as is.
QString formatPrintf(const QString& format, double value, const QString& decimalSeparator) {
  QString out;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (format[i] != u'%') {
      out += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    qsizetype j = i + 1;
    bool leftAlign = false;
    if (j < format.size() && format[j] == u'-') leftAlign = true, ++j;
    int width = 0, precision = -1;
    // Widths and precisions beyond any page are kept at a thousand: "%99999999999d" neither
    // overflows nor fills the memory.
    constexpr int kLargest = 1000;
    while (j < format.size() && format[j].isDigit())
      width = std::min(kLargest, width * 10 + format[j++].digitValue());
    if (j < format.size() && format[j] == u'.') {
      precision = 0;
      ++j;
      while (j < format.size() && format[j].isDigit())
        precision = std::min(kLargest, precision * 10 + format[j++].digitValue());
    }
    if (j >= format.size()) {
      out += format.mid(i);
      break;
    }
    const QChar type = format[j].toLower();
    QString piece;
    if (type == u'd') {
      // Rounds to the nearest whole number. The precision pads digits after the sign, so "%5.3d"
      // prints -7 as " -007".
      piece = QString::number(std::llround(value));
      if (precision > 0) {
        const bool negative = piece.startsWith(u'-');
        QString digits = negative ? piece.mid(1) : piece;
        while (digits.size() < precision) digits.prepend(u'0');
        piece = negative ? u'-' + digits : digits;
      }
    } else if (type == u'f' || type == u'n' || type == u'm') {
      // %n and %m group thousands and %f does not; each defaults to two decimals, and a minus is
      // added only when a nonzero digit shows.
      const int decimals = precision < 0 ? 2 : precision;
      piece = QString::number(std::fabs(value), 'f', decimals);
      QString intPart = piece.section(u'.', 0, 0), fracPart = piece.section(u'.', 1, 1);
      if (type != u'f') intPart = groupThousands(intPart);
      piece = fracPart.isEmpty() ? intPart : intPart + decimalSeparator + fracPart;
      if (value < 0 && piece.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        piece.prepend(u'-');
    } else if (type == u'e') {
      piece = QString::number(value, 'E', precision < 0 ? 15 : precision)
                  .replace(u'.', decimalSeparator);
    } else if (type == u'g') {
      piece = floatToStr(value, decimalSeparator);
    } else if (type == u'x') {
      piece = QString::number(std::llround(value), 16).toUpper();
    } else {  // %s and anything else
      piece = floatToStr(value, decimalSeparator);
      if (type == u's' && precision >= 0) piece = piece.left(precision);
    }
    if (piece.size() < width)
      piece = leftAlign ? piece.leftJustified(width) : piece.rightJustified(width);
    out += piece;
    // Skips past the conversion letter; the loop's step moves on to the next character.
    i = j;
  }
  return out;
}

// Letters match in either case. 'm' is always the month and 'n' the minute; hours run from 0 to
// 23. Any other character is copied.
QString formatDateTime(const QString& picture, const QDateTime& value) {
  // A Russian month name standing alone is in the nominative ("декабрь 2026"); after a day
  // number it says "of the month" and takes the genitive ("13 декабря 2026", "«13» декабря").
  static const char* const kMonths[] = {"январь",   "февраль", "март",   "апрель",
                                        "май",      "июнь",    "июль",   "август",
                                        "сентябрь", "октябрь", "ноябрь", "декабрь"};
  static const char* const kMonthsOfDay[] = {"января",   "февраля", "марта",  "апреля",
                                             "мая",      "июня",    "июля",   "августа",
                                             "сентября", "октября", "ноября", "декабря"};
  bool afterDay = false;
  const QDate date = value.date();
  const QTime time = value.time();
  QString out;
  qsizetype i = 0;
  auto run = [&](QChar c) {
    qsizetype n = 0;
    while (i + n < picture.size() && picture[i + n].toLower() == c) ++n;
    return n;
  };
  auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  while (i < picture.size()) {
    const QChar c = picture[i].toLower();
    if (c == u'"' || c == u'\'') {
      const qsizetype end = picture.indexOf(picture[i], i + 1);
      const qsizetype stop = end < 0 ? picture.size() : end;
      out += picture.mid(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    qsizetype n = 1;
    if (c == u'y') {
      n = run(c);
      // One or two y's give the year's last two digits, for example 2007 gives "07"; three or more
      // give the full year.
      out += n <= 2 ? two(date.year() % 100) : QString::number(date.year());
    } else if (c == u'm') {
      n = run(c);
      if (n >= 3) {
        // Three m's or more print the name, in the genitive once a one- or two-letter day has come
        // before it, anywhere earlier, so "mmmm dd" stays nominative.
        out += QString::fromUtf8((afterDay ? kMonthsOfDay : kMonths)[date.month() - 1]);
      } else {
        out += n == 2 ? two(date.month()) : QString::number(date.month());
      }
    } else if (c == u'd') {
      n = run(c);
      out += n == 2 ? two(date.day()) : QString::number(date.day());
      afterDay = afterDay || n <= 2;  // "ddd" and longer name the weekday, not the day
    } else if (c == u'h') {
      n = run(c);
      out += n == 2 ? two(time.hour()) : QString::number(time.hour());
    } else if (c == u'n') {
      n = run(c);
      out += n == 2 ? two(time.minute()) : QString::number(time.minute());
    } else if (c == u's') {
      n = run(c);
      out += n == 2 ? two(time.second()) : QString::number(time.second());
    } else {
      out += picture[i];
    }
    i += n;
  }
  return out;
}

// Midnight is tested first, so 30.12.1899 at midnight prints as a date. Other times on that date
// print as time only.
QString dateTimeToStr(const QDateTime& value) {
  if (value.time() == QTime(0, 0)) return formatDateTime(QStringLiteral("dd.mm.yyyy"), value);
  if (value.date() == QDate(1899, 12, 30)) return formatDateTime(QStringLiteral("hh:nn:ss"), value);
  return formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), value);
}

}  // namespace qor::report
