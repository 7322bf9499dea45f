// Date functions of the expression language and the scripts: parts of a date, dates moved by
// days and months, dates to text and back in the Russian way (dd.mm.yyyy).

#include "display_format.h"
#include "expression_builtins.h"

#include <cmath>

namespace qor::report::functions {

QDateTime dateTimeOf(const Value& v) {
  if (v.isDateTime()) return v.asDateTime();
  if (v.isString())
    if (const QDateTime parsed = QDateTime::fromString(v.asString().trimmed(), Qt::ISODate);
        parsed.isValid())
      return parsed;
  const double days = v.toDouble();
  if (!std::isfinite(days) || std::fabs(days) > 3'000'000)
    fail(QStringLiteral("«%1» не является датой").arg(v.toText()));
  // Rounding to the nearest millisecond turns the fraction into the time of day: 1.25 gives
  // 31.12.1899 06:00, and -1 gives 29.12.1899.
  return QDateTime(QDate(1899, 12, 30), QTime(0, 0))
      .addMSecs(qint64(std::llround(days * 86400000.0)));
}

namespace {

// A date read from text as people type it: 13.12.2026, 13.12.26, 2026-12-13, with a time after
// it or not.
QDateTime parseDateTime(const QString& input, bool wantDate, bool wantTime) {
  // simplified() trims the ends and folds runs of inner blanks into one space, so a date and a
  // time parted by several spaces still match the formats with one space.
  const QString s = input.simplified();
  for (const char* format : {"d.M.yyyy H:m:s", "d.M.yyyy H:m", "d.M.yyyy", "d.M.yy", "d/M/yyyy",
                             "yyyy-M-d H:m:s", "yyyy-M-d"}) {
    // For StrToTime the date formats are skipped at once, and only the time formats below are
    // tried.
    if (!wantDate) break;
    QDateTime dt = QDateTime::fromString(s, QLatin1String(format));
    if (!dt.isValid()) continue;
    // Two-digit years are of this century up to fifty years ahead, as people mean them.
    if (QLatin1String(format).endsWith(u"yy") && !QLatin1String(format).endsWith(u"yyyy") &&
        dt.date().year() < 1950)
      dt = dt.addYears(100);
    // StrToDate keeps only the day: a time typed after the date is replaced by midnight.
    if (!wantTime) dt.setTime(QTime(0, 0));
    return dt;
  }
  if (wantTime) {
    for (const char* format : {"H:m:s", "H:m"}) {
      const QTime time = QTime::fromString(s, QLatin1String(format));
      // A bare time is placed on the zero day of the count that dateTimeOf reads, so as a number
      // it is just a fraction of a day; StrToDateTime also gets here when no date format matched.
      if (time.isValid()) return QDateTime(QDate(1899, 12, 30), time);
    }
  }
  // An empty or Null argument ends here too, because text() turns it into an empty string that no
  // format matches.
  fail(QStringLiteral("«%1» не является %2")
           .arg(input, wantDate ? QStringLiteral("датой") : QStringLiteral("временем")));
}

// A function of one date giving a number; Null for an empty date, so that a missing date prints
// as nothing.
Builtin datePart(int (*part)(const QDateTime&)) {
  // Any value other than Null goes through dateTimeOf, so a day count or ISO text works as well as
  // a date.
  return {1, 1, [part](const Arguments& a) {
            if (a[0].isNull()) return Value();
            return Value(qint64(part(dateTimeOf(a[0]))));
          }};
}

Builtin dateMove(QDateTime (*move)(const QDateTime&, int)) {
  return {1, 2, [move](const Arguments& a) {
            if (a[0].isNull()) return Value();
            // The shift defaults to 1 and is bounded before it is narrowed to int, so a huge count
            // is refused instead of wrapping.
            const qint64 by = a.size() > 1 ? a[1].toInteger() : 1;
            if (std::llabs(by) > 3'000'000) fail(QStringLiteral("слишком большой сдвиг даты"));
            return Value(move(dateTimeOf(a[0]), int(by)));
          }};
}

}  // namespace

void addDateFunctions(BuiltinTable& t) {
  t["FORMATDATETIME"] = {2, 2, [](const Arguments& a) {
                           // A Null date gives empty text and never reaches dateTimeOf, so a
                           // missing date prints as nothing.
                           if (a[1].isNull()) return Value(QString());
                           return Value(formatDateTime(text(a[0]), dateTimeOf(a[1])));
                         }};
  t["DATETOSTR"] = {1, 1, [](const Arguments& a) {
                      if (a[0].isNull()) return Value(QString());
                      return Value(formatDateTime(QStringLiteral("dd.mm.yyyy"), dateTimeOf(a[0])));
                    }};
  t["TIMETOSTR"] = {1, 1, [](const Arguments& a) {
                      if (a[0].isNull()) return Value(QString());
                      return Value(formatDateTime(QStringLiteral("hh:nn:ss"), dateTimeOf(a[0])));
                    }};
  t["DATETIMETOSTR"] = {1, 1, [](const Arguments& a) {
                          if (a[0].isNull()) return Value(QString());
                          return Value(dateTimeToStr(dateTimeOf(a[0])));
                        }};
  t["STRTODATE"] = {
      1, 1, [](const Arguments& a) { return Value(parseDateTime(text(a[0]), true, false)); }};
  t["STRTODATETIME"] = {
      1, 1, [](const Arguments& a) { return Value(parseDateTime(text(a[0]), true, true)); }};
  t["STRTOTIME"] = {
      1, 1, [](const Arguments& a) { return Value(parseDateTime(text(a[0]), false, true)); }};
  // EncodeDate(Year, Month, Day): a date written into a template's variable.
  t["ENCODEDATE"] = {3, 3, [](const Arguments& a) {
                       // QDate does not roll bad parts over, so EncodeDate(2026, 2, 30) is invalid
                       // and throws.
                       const QDate date(int(a[0].toInteger()), int(a[1].toInteger()),
                                        int(a[2].toInteger()));
                       if (!date.isValid())
                         fail(QStringLiteral("нет даты %1-%2-%3")
                                  .arg(a[0].toInteger())
                                  .arg(a[1].toInteger())
                                  .arg(a[2].toInteger()));
                       return Value(QDateTime(date, QTime(0, 0)));
                     }};
  t["ENCODETIME"] = {3, 4, [](const Arguments& a) {
                       // The optional fourth argument is milliseconds; the time is placed on
                       // 30.12.1899, as StrToTime places it.
                       const QTime time(int(a[0].toInteger()), int(a[1].toInteger()),
                                        int(a[2].toInteger()),
                                        a.size() > 3 ? int(a[3].toInteger()) : 0);
                       if (!time.isValid())
                         fail(QStringLiteral("нет времени %1:%2:%3")
                                  .arg(a[0].toInteger())
                                  .arg(a[1].toInteger())
                                  .arg(a[2].toInteger()));
                       return Value(QDateTime(QDate(1899, 12, 30), time));
                     }};
  t["DAYOF"] = datePart([](const QDateTime& d) { return d.date().day(); });
  t["MONTHOF"] = datePart([](const QDateTime& d) { return d.date().month(); });
  t["YEAROF"] = datePart([](const QDateTime& d) { return d.date().year(); });
  t["HOUROF"] = datePart([](const QDateTime& d) { return d.time().hour(); });
  t["MINUTEOF"] = datePart([](const QDateTime& d) { return d.time().minute(); });
  // 1 for Sunday to 7 for Saturday.
  t["DAYOFWEEK"] = datePart([](const QDateTime& d) { return d.date().dayOfWeek() % 7 + 1; });
  t["DAYSINMONTH"] = datePart([](const QDateTime& d) { return d.date().daysInMonth(); });
  t["INCDAY"] = dateMove([](const QDateTime& d, int n) { return d.addDays(n); });
  // addMonths keeps the day when the target month has it, and otherwise takes that month's last
  // day, so 31 January plus one month is 28 or 29 February.
  t["INCMONTH"] = dateMove([](const QDateTime& d, int n) { return d.addMonths(n); });
  t["INCYEAR"] = dateMove([](const QDateTime& d, int n) { return d.addYears(n); });
  // Whole days between two dates, whichever comes first.
  t["DAYSBETWEEN"] = {2, 2, [](const Arguments& a) {
                        // The absolute gap in milliseconds is cut down to whole days, so from
                        // 10:00 one day to 09:00 the next counts 0.
                        const qint64 ms = std::llabs(dateTimeOf(a[0]).msecsTo(dateTimeOf(a[1])));
                        return Value(qint64(ms / 86400000));
                      }};
  t["ISLEAPYEAR"] = {
      1, 1, [](const Arguments& a) { return Value(QDate::isLeapYear(int(a[0].toInteger()))); }};
}

}  // namespace qor::report::functions
