/*
 * Splits an object's text once into literal runs and delimited expressions, then prints it row by
 * row. compile scans for each opening delimiter and finds its match with closingDelimiter. It
 * stores literal runs and parsed expressions, each with any format written after it, in order in
 * parts_. evaluate joins the parts, printing each value through formatValue. isConstant,
 * aggregates and usesTotalPages look only at the expression parts.
 */
#include "memo_text.h"

#include "display_format.h"

namespace qor::report {

namespace {

// Where the expression opened at `start` ends: the closing delimiter that is not inside a quoted
// string or a nested pair of delimiters; -1 when it is never closed.
qsizetype closingDelimiter(const QString& text, qsizetype start, const QString& open,
                           const QString& close) {
  // Nested pairs are counted. For "Sum([x])]" scanned from after the first "[", the inner "]" only
  // lowers the depth, and the last "]" is returned.
  int depth = 0;
  QChar quote;
  for (qsizetype i = start; i < text.size(); ++i) {
    const QChar c = text[i];
    // Inside a quote, only the same quote character ends it; delimiters there are text.
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (text.mid(i, open.size()) == open) {
      ++depth;
      i += open.size() - 1;
    } else if (text.mid(i, close.size()) == close) {
      if (depth == 0) return i;
      --depth;
      i += close.size() - 1;
    }
  }
  return -1;
}

// Where an expression's own display format starts: a "#" outside quotes followed by the letter
// of its kind (n, d or b); -1 when it has none. "#13" character codes and "Page#" are no formats.
qsizetype ownFormatStart(const QString& source) {
  QChar quote;
  for (qsizetype i = 0; i + 1 < source.size(); ++i) {
    const QChar c = source[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == u'\'' || c == u'"') quote = c;
    // Only n, d or b right after "#" mark a format. "#13" and a trailing "Page#" fail this test.
    // For "<Date> #dd.mm.yyyy" the result is 7.
    if (c == u'#' && QStringLiteral("nNdDbB").contains(source[i + 1])) return i;
  }
  return -1;
}

DisplayFormat ownFormat(const QString& written) {
  DisplayFormat format;
  // written starts with "#" and the kind letter. "#n%2.2f" gives a Numeric kind with formatStr
  // "%2.2f", and any other letter than n or d gives Boolean.
  const QChar kind = written[1].toLower();
  format.kind = kind == u'n'   ? DisplayFormat::Kind::Numeric
                : kind == u'd' ? DisplayFormat::Kind::DateTime
                               : DisplayFormat::Kind::Boolean;
  format.formatStr = written.mid(2);
  return format;
}

}  // namespace

MemoText MemoText::compile(const QString& text, const QString& delimiters) {
  MemoText result;
  // delimiters is "open,close". With no comma, or a comma first, the opener and closer are "[" and
  // "]". "<%,%>" gives "<%" and "%>".
  const qsizetype comma = delimiters.indexOf(u',');
  const QString open = comma > 0 ? delimiters.left(comma) : QStringLiteral("[");
  const QString close = comma > 0 ? delimiters.mid(comma + 1) : QStringLiteral("]");
  QString literal;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype start = text.indexOf(open, i);
    if (start < 0) break;
    const qsizetype end = closingDelimiter(text, start + open.size(), open, close);
    // The unclosed opener and everything after it are appended by the line after the loop.
    if (end < 0) break;  // an unclosed bracket prints as it stands
    literal += text.mid(i, start - i);
    // std::exchange empties literal, so two adjacent expressions leave no empty literal part
    // between them.
    if (!literal.isEmpty()) result.parts_.emplace_back(std::exchange(literal, QString()));
    const QString source = text.mid(start + open.size(), end - start - open.size());
    const qsizetype formatStart = ownFormatStart(source);
    // A "#" at position 0 leaves no expression before it, so the whole source is parsed as the
    // expression.
    if (formatStart > 0)
      result.parts_.emplace_back(FormattedExpression{Expression::parse(source.left(formatStart)),
                                                     ownFormat(source.mid(formatStart))});
    else
      result.parts_.emplace_back(FormattedExpression{Expression::parse(source), std::nullopt});
    i = end + close.size();
  }
  literal += text.mid(i);
  if (!literal.isEmpty()) result.parts_.emplace_back(literal);
  return result;
}

QString MemoText::evaluate(ExpressionContext& context, const DisplayFormat& format,
                           bool hideZeros) const {
  QString out;
  for (const auto& part : parts_) {
    if (const auto* literal = std::get_if<QString>(&part))
      out += *literal;
    else if (const auto& e = std::get<FormattedExpression>(part); e.format) {
      // An expression's own format keeps its kind and pattern but takes the object's decimal
      // separator.
      DisplayFormat own = *e.format;
      own.decimalSeparator = format.decimalSeparator;
      out += formatValue(e.expression.evaluate(context), own, hideZeros);
    } else {
      out += formatValue(e.expression.evaluate(context), format, hideZeros);
    }
  }
  return out;
}

bool MemoText::isConstant() const {
  for (const auto& part : parts_)
    if (std::holds_alternative<FormattedExpression>(part)) return false;
  return true;
}

std::vector<std::shared_ptr<AggregateCall>> MemoText::aggregates() const {
  std::vector<std::shared_ptr<AggregateCall>> all;
  for (const auto& part : parts_)
    if (const auto* e = std::get_if<FormattedExpression>(&part))
      all.insert(all.end(), e->expression.aggregates().begin(), e->expression.aggregates().end());
  return all;
}

bool MemoText::usesTotalPages() const {
  for (const auto& part : parts_)
    if (const auto* e = std::get_if<FormattedExpression>(&part);
        e && e->expression.usesTotalPages())
      return true;
  return false;
}

QString formatValue(const Value& value, const DisplayFormat& format, bool hideZeros) {
  if (value.isNull()) return {};
  // Without a separator in the format, kDecimalComma is used.
  const QString separator =
      format.decimalSeparator.isEmpty() ? kDecimalComma : format.decimalSeparator;
  std::optional<double> number;
  if (value.isNumber())
    number = value.toDouble();
  else if (value.isString() && format.kind == DisplayFormat::Kind::Numeric)
    number = parseDecimal(value.asString());
  if (hideZeros && number && *number == 0) return {};
  switch (format.kind) {
    case DisplayFormat::Kind::Numeric:
      if (number && !format.formatStr.isEmpty()) {
        // A "%" in the pattern selects printf-style formatting, otherwise formatFloat's pattern.
        return format.formatStr.contains(u'%') ? formatPrintf(format.formatStr, *number, separator)
                                               : formatFloat(format.formatStr, *number, separator);
      }
      break;
    case DisplayFormat::Kind::DateTime:
      if (value.isDateTime() && !format.formatStr.isEmpty())
        return formatDateTime(format.formatStr, value.asDateTime());
      break;
    case DisplayFormat::Kind::Boolean:
      if (value.isBool() && format.formatStr.contains(u',')) {
        // The pattern is "false text,true text", split at the first comma. "No,Yes" prints "Yes"
        // for true, and "0,1,2" prints "1,2" for true.
        const QString no = format.formatStr.section(u',', 0, 0),
                      yes = format.formatStr.section(u',', 1);
        return value.asBool() ? yes : no;
      }
      break;
    case DisplayFormat::Kind::Text:
      break;
  }
  // When no format applied, floats print with the separator and everything else as plain text.
  if (value.isFloat()) return floatToStr(value.asFloat(), separator);
  return value.toText();
}

}  // namespace qor::report
