// Text functions of the expression language and the scripts: the ones a template's author finds
// in the designer's list (Copy, Pos, Trim, Format, StringReplace...).

#include "display_format.h"
#include "expression_builtins.h"

#include <algorithm>

namespace qor::report::functions {

namespace {

bool isBlank(QChar c) {
  return c.unicode() <= 32;
}

QString trimmed(const QString& s, bool left, bool right) {
  qsizetype b = 0, e = s.size();
  while (left && b < e && isBlank(s[b])) ++b;
  while (right && e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// A set of flags: [rfReplaceAll, rfIgnoreCase] arrives as an array, a sum of flags as a number.
qint64 flagsOf(const Value& v) {
  if (!v.isArray()) return v.toInteger();
  qint64 flags = 0;
  for (const Value& item : v.asArray()) flags |= item.toInteger();
  return flags;
}

constexpr qint64 kReplaceAll = 1;
constexpr qint64 kIgnoreCase = 2;

QString stringReplace(const QString& s, const QString& from, const QString& to, qint64 flags) {
  if (from.isEmpty()) return s;
  const Qt::CaseSensitivity cs = flags & kIgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (flags & kReplaceAll) {
    // The result's length is known before it is made: a short text replaced by a long one
    // everywhere in a long text must not fill the memory first.
    if (to.size() > from.size() &&
        s.size() + s.count(from, cs) * (to.size() - from.size()) > kMaxBuiltLength)
      fail(QStringLiteral("StringReplace: текст длиннее %1 знаков").arg(kMaxBuiltLength));
    return QString(s).replace(from, to, cs);
  }
  const qsizetype at = s.indexOf(from, 0, cs);
  if (at < 0) return s;
  return s.left(at) + to + s.mid(at + from.size());
}

// Every word starts with a capital and goes on in small letters: "иванов-петров анна" ->
// "Иванов-Петров Анна".
QString nameCase(const QString& s) {
  QString out = s.toLower();
  bool wordStart = true;
  for (QChar& c : out) {
    if (wordStart && c.isLetter()) c = c.toUpper();
    wordStart = !c.isLetterOrNumber() && c != u'\'';
  }
  return out;
}

// Format('%s: %d шт., %.2f руб.', [Name, Count, Sum]): each directive takes the next argument;
// %s prints it as text, the numeric ones as the single-number formats of the texts do.
QString formatArguments(const QString& format, const Value& argumentList) {
  const std::vector<Value> single{argumentList};
  const std::vector<Value>& args = argumentList.isArray() ? argumentList.asArray() : single;
  std::size_t next = 0;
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
    // An argument's index, as in %1:s, picks the argument the next ones follow.
    qsizetype k = j;
    while (k < format.size() && format[k].isDigit()) ++k;
    if (k > j && k < format.size() && format[k] == u':') {
      next = format.mid(j, k - j).toULongLong();
      j = k + 1;
    }
    const qsizetype specStart = j;
    while (j < format.size() && (format[j].isDigit() || format[j] == u'-' || format[j] == u'.'))
      ++j;
    if (j >= format.size())
      fail(QStringLiteral("Format: незаконченный знак «%» в «%1»").arg(format));
    if (next >= args.size())
      fail(QStringLiteral("Format: в «%1» знаков больше, чем значений").arg(format));
    const Value& arg = args[next++];
    const QString spec = QStringLiteral("%") + format.mid(specStart, j - specStart + 1);
    const QChar type = format[j].toLower();
    if (type == u's') {
      QString piece = text(arg);
      int width = 0, precision = -1;
      bool leftAlign = false;
      const QString sizes = format.mid(specStart, j - specStart);
      const QString widthPart = sizes.section(u'.', 0, 0);
      leftAlign = widthPart.startsWith(u'-');
      // As the numeric formats do, widths and precisions stop at a thousand.
      width = std::min(1000, widthPart.mid(leftAlign ? 1 : 0).left(5).toInt());
      if (sizes.contains(u'.')) precision = std::min(1000, sizes.section(u'.', 1).left(5).toInt());
      if (precision >= 0) piece = piece.left(precision);
      if (piece.size() < width)
        piece = leftAlign ? piece.leftJustified(width) : piece.rightJustified(width);
      out += piece;
    } else if (QStringLiteral("dumnfegx").contains(type)) {
      if (type == u'd' && arg.isFloat())
        fail(
            QStringLiteral("Format: «%1» ждёт целое число, а передано %2").arg(spec, arg.toText()));
      out += formatPrintf(type == u'u' ? QStringLiteral("%d") : spec, arg.toDouble());
    } else {
      fail(QStringLiteral("Format: неизвестный знак «%1»").arg(spec));
    }
    i = j;
    if (out.size() > kMaxBuiltLength)
      fail(QStringLiteral("Format: текст длиннее %1 знаков").arg(kMaxBuiltLength));
  }
  return out;
}

// An edit mask as the designer's masked fields have it, "!(999) 000-00-00;0;_": 0 a digit, 9 a
// digit or blank, L/l a letter, A/a a letter or digit, C/c any character, # a digit or sign, a
// backslash the next character as it is, < > ! case switches (ignored); any other character is
// printed as it stands. The second section "0" says the value holds only what is typed, so the
// mask's own characters are put in; otherwise the value holds them too. The third is the blank
// character.
QString formatMaskText(const QString& editMask, const QString& value) {
  const QStringList sections = editMask.split(u';');
  const QString mask = sections.value(0);
  const bool literalsInValue = sections.size() < 2 || sections[1].trimmed() != u"0";
  const QString blankText = sections.value(2);
  const QChar blank = blankText.isEmpty() ? u' ' : blankText[0];
  QString out;
  qsizetype v = 0;
  for (qsizetype m = 0; m < mask.size(); ++m) {
    QChar c = mask[m];
    if (c == u'<' || c == u'>' || c == u'!') continue;
    const bool escaped = c == u'\\' && m + 1 < mask.size();
    if (escaped) c = mask[++m];
    if (escaped || !QStringLiteral("09LlAaCc#").contains(c)) {
      out += c;
      if (literalsInValue && v < value.size()) ++v;
      continue;
    }
    out += v < value.size() ? value[v++] : blank;
  }
  return out;
}

}  // namespace

void addTextFunctions(BuiltinTable& t) {
  t["POS"] = {2, 2,
              [](const Arguments& a) { return Value(qint64(text(a[1]).indexOf(text(a[0])) + 1)); }};
  // Copy(S, Index, Count): characters from the 1-based Index; an Index below 1 starts at the
  // first character.
  t["COPY"] = {3, 3, [](const Arguments& a) {
                 const QString s = text(a[0]);
                 const qint64 index = std::max<qint64>(1, a[1].toInteger());
                 const qint64 count = a[2].toInteger();
                 if (count <= 0 || index > s.size()) return Value(QString());
                 return Value(s.mid(index - 1, count));
               }};
  // The length of a text, or the number of items of an array.
  t["LENGTH"] = {1, 1, [](const Arguments& a) {
                   if (a[0].isArray()) return Value(qint64(a[0].asArray().size()));
                   return Value(qint64(text(a[0]).size()));
                 }};
  t["TRIM"] = {1, 1, [](const Arguments& a) { return Value(trimmed(text(a[0]), true, true)); }};
  t["TRIMLEFT"] = {1, 1,
                   [](const Arguments& a) { return Value(trimmed(text(a[0]), true, false)); }};
  t["TRIMRIGHT"] = {1, 1,
                    [](const Arguments& a) { return Value(trimmed(text(a[0]), false, true)); }};
  for (const char* name : {"UPPERCASE", "ANSIUPPERCASE"})
    t[name] = {1, 1, [](const Arguments& a) { return Value(text(a[0]).toUpper()); }};
  for (const char* name : {"LOWERCASE", "ANSILOWERCASE"})
    t[name] = {1, 1, [](const Arguments& a) { return Value(text(a[0]).toLower()); }};
  t["NAMECASE"] = {1, 1, [](const Arguments& a) { return Value(nameCase(text(a[0]))); }};
  t["RFREPLACEALL"] = {0, 0, [](const Arguments&) { return Value(kReplaceAll); }};
  t["RFIGNORECASE"] = {0, 0, [](const Arguments&) { return Value(kIgnoreCase); }};
  // StringReplace(S, Old, New[, Flags]): without flags only the first Old is replaced.
  t["STRINGREPLACE"] = {
      3, 4, [](const Arguments& a) {
        const qint64 flags = a.size() > 3 ? flagsOf(a[3]) : 0;
        const QString s = stringReplace(text(a[0]), text(a[1]), text(a[2]), flags);
        if (s.size() > kMaxBuiltLength)
          fail(QStringLiteral("StringReplace: текст длиннее %1 знаков").arg(kMaxBuiltLength));
        return Value(s);
      }};
  t["FORMAT"] = {2, 2, [](const Arguments& a) { return Value(formatArguments(text(a[0]), a[1])); }};
  t["FORMATMASKTEXT"] = {
      2, 2, [](const Arguments& a) { return Value(formatMaskText(text(a[0]), text(a[1]))); }};
  t["QUOTEDSTR"] = {1, 1, [](const Arguments& a) {
                      return Value(u'\'' + text(a[0]).replace(u'\'', QStringLiteral("''")) + u'\'');
                    }};
  t["STRINGOFCHAR"] = {
      2, 2, [](const Arguments& a) {
        const qint64 n = a[1].toInteger();
        if (n > kMaxBuiltLength)
          fail(QStringLiteral("StringOfChar: больше %1 знаков").arg(kMaxBuiltLength));
        const QString c = text(a[0]).left(1);
        return Value(n <= 0 || c.isEmpty() ? QString() : c.repeated(n));
      }};
  t["VARTOSTR"] = {1, 1, [](const Arguments& a) { return Value(text(a[0])); }};
  t["INTTOSTR"] = {1, 1,
                   [](const Arguments& a) { return Value(QString::number(a[0].toInteger())); }};
  // IntToHex(Value, Digits): capital hexadecimal digits, with leading zeros up to Digits.
  t["INTTOHEX"] = {1, 2, [](const Arguments& a) {
                     const int digits =
                         a.size() > 1 ? int(std::clamp<qint64>(a[1].toInteger(), 0, 16)) : 0;
                     return Value(QStringLiteral("%1")
                                      .arg(quint64(a[0].toInteger()), digits, 16, QLatin1Char('0'))
                                      .toUpper());
                   }};
  t["FLOATTOSTR"] = {1, 1, [](const Arguments& a) { return Value(floatToStr(a[0].toDouble())); }};
  // Money as the figure with two decimals: 1234.5 -> "1234,50".
  t["CURRTOSTR"] = {1, 1, [](const Arguments& a) {
                      return Value(formatFloat(QStringLiteral("0.00"), a[0].toDouble()));
                    }};
  t["STRTOFLOAT"] = {1, 1, [](const Arguments& a) { return numberFromText(a[0], false); }};
  t["STRTOINT"] = {1, 1, [](const Arguments& a) { return numberFromText(a[0], true); }};
  // StrToIntDef(S, Default), StrToFloatDef(S, Default): the default for a text that is no number.
  for (const auto& [name, integer] :
       {std::pair{"STRTOINTDEF", true}, std::pair{"STRTOFLOATDEF", false}})
    t[name] = {2, 2, [integer = integer](const Arguments& a) {
                 try {
                   const Value v = numberFromText(a[0], integer);
                   return v.isNull() ? a[1] : v;
                 } catch (const ReportError&) {
                   return a[1];
                 }
               }};
  t["CHR"] = {1, 1, [](const Arguments& a) {
                const qint64 code = a[0].toInteger();
                if (code < 0 || code > 0xFFFF)
                  fail(QStringLiteral("Chr: нет символа с кодом %1").arg(code));
                return Value(QString(QChar(char16_t(code))));
              }};
  t["ORD"] = {1, 1, [](const Arguments& a) {
                if (a[0].isBool()) return Value(qint64(a[0].asBool()));
                if (a[0].isInt()) return a[0];
                const QString s = text(a[0]);
                if (s.isEmpty()) fail(QStringLiteral("Ord: пустая строка"));
                return Value(qint64(s[0].unicode()));
              }};
}

}  // namespace qor::report::functions
