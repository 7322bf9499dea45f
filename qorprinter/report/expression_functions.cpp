#include "expression_functions.h"

#include "display_format.h"
#include "report_error.h"

#include <QDateTime>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace qor::report::functions {

namespace {

[[noreturn]] void fail(const QString& message) {
  throw ReportError(message);
}

// Strings handed to string functions: Null reads as an empty string.
QString text(const Value& v) {
  return v.toText();
}

// Text that should be a number but is empty (a missing percentage, a NULL count) gives Null, so
// it prints as nothing instead of stopping the whole report.
Value numberFromText(const Value& v, bool integer) {
  if (v.isNull()) return Null{};
  if (v.isNumber()) return integer ? Value(v.toInteger()) : Value(v.toDouble());
  const QString t = v.toText().trimmed();
  if (t.isEmpty()) return Null{};
  if (integer) {
    bool ok = false;
    const qint64 i = t.toLongLong(&ok);
    if (!ok) fail(QStringLiteral("«%1» не является целым числом").arg(t));
    return i;
  }
  const auto d = parseDecimal(t);
  if (!d) fail(QStringLiteral("«%1» не является числом").arg(t));
  return *d;
}

QDateTime dateTimeOf(const Value& v) {
  if (v.isDateTime()) return v.asDateTime();
  const double days = v.toDouble();
  return QDateTime(QDate(1899, 12, 30), QTime(0, 0))
      .addMSecs(qint64(std::llround(days * 86400000.0)));
}

using Function = std::function<Value(const std::vector<Value>&)>;
struct Builtin {
  int minArgs, maxArgs;
  Function body;
};

const std::map<QString, Builtin>& builtins() {
  static const std::map<QString, Builtin> table = {
      {"POS",
       {2, 2, [](const auto& a) { return Value(qint64(text(a[1]).indexOf(text(a[0])) + 1)); }}},
      // Copy(S, Index, Count): characters from the 1-based Index; an Index below 1 starts at the
      // first character.
      {"COPY",
       {3, 3,
        [](const auto& a) {
          const QString s = text(a[0]);
          const qint64 index = std::max<qint64>(1, a[1].toInteger());
          const qint64 count = a[2].toInteger();
          if (count <= 0 || index > s.size()) return Value(QString());
          return Value(s.mid(index - 1, count));
        }}},
      {"VARTOSTR", {1, 1, [](const auto& a) { return Value(text(a[0])); }}},
      {"STRTOFLOAT", {1, 1, [](const auto& a) { return numberFromText(a[0], false); }}},
      {"STRTOINT", {1, 1, [](const auto& a) { return numberFromText(a[0], true); }}},
      {"INTTOSTR", {1, 1, [](const auto& a) { return Value(QString::number(a[0].toInteger())); }}},
      {"FLOATTOSTR", {1, 1, [](const auto& a) { return Value(floatToStr(a[0].toDouble())); }}},
      {"FORMATFLOAT",
       {2, 2,
        [](const auto& a) {
          if (a[1].isNull()) return Value(QString());
          return Value(formatFloat(text(a[0]), a[1].toDouble()));
        }}},
      {"FORMATDATETIME",
       {2, 2,
        [](const auto& a) {
          if (a[1].isNull()) return Value(QString());
          return Value(formatDateTime(text(a[0]), dateTimeOf(a[1])));
        }}},
      // EncodeDate(Year, Month, Day): a date written into a template's variable.
      {"ENCODEDATE",
       {3, 3,
        [](const auto& a) {
          const QDate date(int(a[0].toInteger()), int(a[1].toInteger()), int(a[2].toInteger()));
          if (!date.isValid())
            fail(QStringLiteral("нет даты %1-%2-%3")
                     .arg(a[0].toInteger())
                     .arg(a[1].toInteger())
                     .arg(a[2].toInteger()));
          return Value(QDateTime(date, QTime(0, 0)));
        }}},
      {"UPPERCASE", {1, 1, [](const auto& a) { return Value(text(a[0]).toUpper()); }}},
      {"LOWERCASE", {1, 1, [](const auto& a) { return Value(text(a[0]).toLower()); }}},
      {"TRIM",
       {1, 1,
        [](const auto& a) {
          QString s = text(a[0]);
          qsizetype b = 0, e = s.size();
          while (b < e && s[b].unicode() <= 32) ++b;
          while (e > b && s[e - 1].unicode() <= 32) --e;
          return Value(s.mid(b, e - b));
        }}},
      {"LENGTH", {1, 1, [](const auto& a) { return Value(qint64(text(a[0]).size())); }}},
      {"ROUND", {1, 1, [](const auto& a) { return Value(qint64(std::llround(a[0].toDouble()))); }}},
      {"INT", {1, 1, [](const auto& a) { return Value(std::trunc(a[0].toDouble())); }}},
      {"FRAC",
       {1, 1,
        [](const auto& a) {
          const double d = a[0].toDouble();
          return Value(d - std::trunc(d));
        }}},
  };
  return table;
}

double arithmetic(BinaryOp op, double l, double r) {
  switch (op) {
    case BinaryOp::Add:
      return l + r;
    case BinaryOp::Subtract:
      return l - r;
    case BinaryOp::Multiply:
      return l * r;
    default:
      break;
  }
  if (r == 0) fail(QStringLiteral("Деление на ноль"));
  return l / r;
}

bool isLogical(BinaryOp op) {
  return op == BinaryOp::And || op == BinaryOp::Or || op == BinaryOp::Xor;
}

}  // namespace

bool exists(const QString& name) {
  return builtins().count(name.toUpper()) > 0;
}

std::optional<Value> call(const QString& name, const std::vector<Value>& arguments) {
  const auto it = builtins().find(name.toUpper());
  if (it == builtins().end()) return std::nullopt;
  const int n = static_cast<int>(arguments.size());
  if (n < it->second.minArgs || n > it->second.maxArgs)
    fail(QStringLiteral("Неверное число аргументов функции %1").arg(name));
  return it->second.body(arguments);
}

int compare(const Value& left, const Value& right) {
  if (left.isNull() || right.isNull()) return int(!left.isNull()) - int(!right.isNull());
  if (left.isString() && right.isString()) {
    const int c = left.asString().compare(right.asString());
    return (c > 0) - (c < 0);
  }
  if (left.isDateTime() && right.isDateTime())
    return (left.asDateTime() > right.asDateTime()) - (left.asDateTime() < right.asDateTime());
  if (left.isInt() && right.isInt())
    return (left.asInt() > right.asInt()) - (left.asInt() < right.asInt());
  const double l = left.toDouble(), r = right.toDouble();
  return (l > r) - (l < r);
}

Value applyBinary(BinaryOp op, const Value& left, const Value& right) {
  switch (op) {
    case BinaryOp::Equal:
      return compare(left, right) == 0;
    case BinaryOp::NotEqual:
      return compare(left, right) != 0;
    case BinaryOp::Less:
      return compare(left, right) < 0;
    case BinaryOp::Greater:
      return compare(left, right) > 0;
    case BinaryOp::LessEqual:
      return compare(left, right) <= 0;
    case BinaryOp::GreaterEqual:
      return compare(left, right) >= 0;
    default:
      break;
  }
  if (isLogical(op) && (left.isBool() || right.isBool())) {
    const bool l = left.toBool(), r = right.toBool();
    return op == BinaryOp::And ? (l && r) : op == BinaryOp::Or ? (l || r) : (l != r);
  }
  // Arithmetic with Null gives Null, as with the variants the templates were written for.
  if (left.isNull() || right.isNull()) return Null{};
  if (op == BinaryOp::Add && left.isString() && right.isString())
    return left.asString() + right.asString();
  if (op == BinaryOp::Add && left.isDateTime())
    return dateTimeOf(left.toDouble() + right.toDouble());
  const bool integral =
      (left.isInt() || left.isBool() ||
       (left.isString() && !left.asString().contains(u',') && !left.asString().contains(u'.'))) &&
      (right.isInt() || right.isBool() ||
       (right.isString() && !right.asString().contains(u',') && !right.asString().contains(u'.')));
  switch (op) {
    case BinaryOp::Div:
    case BinaryOp::Mod: {
      const qint64 l = left.toInteger(), r = right.toInteger();
      if (r == 0) fail(QStringLiteral("Деление на ноль"));
      // The smallest integer divided by -1 has no integer quotient (the processor traps on it).
      if (r == -1) return op == BinaryOp::Div ? negate(Value(l)) : Value(qint64(0));
      return op == BinaryOp::Div ? l / r : l % r;
    }
    case BinaryOp::And:
      return left.toInteger() & right.toInteger();
    case BinaryOp::Or:
      return left.toInteger() | right.toInteger();
    case BinaryOp::Xor:
      return left.toInteger() ^ right.toInteger();
    case BinaryOp::Shl:
      return left.toInteger() << (right.toInteger() & 63);
    case BinaryOp::Shr:
      return left.toInteger() >> (right.toInteger() & 63);
    case BinaryOp::Divide:
      return arithmetic(op, left.toDouble(), right.toDouble());
    default:
      break;
  }
  if (integral) {
    const qint64 l = left.toInteger(), r = right.toInteger();
    qint64 result = 0;
    const bool overflow = op == BinaryOp::Add        ? __builtin_add_overflow(l, r, &result)
                          : op == BinaryOp::Subtract ? __builtin_sub_overflow(l, r, &result)
                                                     : __builtin_mul_overflow(l, r, &result);
    // A sum or product beyond the 64-bit range goes on as a floating-point number, as a variant
    // widens, instead of wrapping round to a wrong figure.
    if (overflow) return arithmetic(op, double(l), double(r));
    return result;
  }
  return arithmetic(op, left.toDouble(), right.toDouble());
}

Value negate(const Value& operand) {
  if (operand.isNull()) return Null{};
  if (operand.isInt() && operand.asInt() != std::numeric_limits<qint64>::min())
    return -operand.asInt();
  return -operand.toDouble();
}

Value logicalNot(const Value& operand) {
  if (operand.isNull()) return Null{};
  if (operand.isInt()) return ~operand.asInt();
  return !operand.toBool();
}

}  // namespace qor::report::functions
