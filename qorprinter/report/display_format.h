#pragma once
// Number and date formatting as template authors write it: format pictures such as "0.00" or
// "#,##0", printf-like formats such as "%2.2f", date pictures such as "dd.mm.yyyy". Printed
// numbers follow Russian conventions: decimal comma, blank between thousands.

#include <QDateTime>
#include <QString>

namespace qor::report {

inline const QString kDecimalComma = QStringLiteral(",");

// Shortest form with up to 15 significant digits: 2.5 -> "2,5", 3.0 -> "3".
QString floatToStr(double value, const QString& decimalSeparator = kDecimalComma);

// Picture format: sections "positive;negative;zero", '0' a digit always shown, '#' a digit shown
// when significant, '.' the decimal point, ',' anywhere before it asks for thousands grouping,
// text in quotes printed as is.
QString formatFloat(const QString& picture, double value,
                    const QString& decimalSeparator = kDecimalComma);

// printf-like format with one argument: %d, %f, %n (with thousands), %g, %e, %s, %x, and an
// optional width and precision ("%2.2f").
QString formatPrintf(const QString& format, double value,
                     const QString& decimalSeparator = kDecimalComma);

// Date picture: yyyy, yy, mmmm, mm, m, dd, d, hh, h, nn, n, ss, s, quoted text. The month's name
// is in the genitive after a day number ("13 декабря 2026"), in the nominative without one
// ("декабрь 2026").
QString formatDateTime(const QString& picture, const QDateTime& value);
QString dateTimeToStr(const QDateTime& value);

}  // namespace qor::report
