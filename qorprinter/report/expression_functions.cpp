/*
 * Runs the template language's operators and built-in calls on Value operands. The built-in table
 * is filled once, on first use, from the text, date and number groups, and is searched by
 * upper-case name. call checks the argument count before it runs a body, so a body may index its
 * arguments up to minArgs without checks. applyBinary tries its cases in order: comparisons,
 * logical operators on booleans, Null, string joining, a date plus a number, the integer-only
 * operators, and then integer arithmetic that widens to double on overflow. Errors leave as
 * ReportError through fail.
 */
#include "expression_functions.h"

#include "expression_builtins.h"

#include <cmath>
#include <limits>

namespace qor::report::functions {

namespace {

const BuiltinTable& builtins() {
  // A function-local static is built once, even if threads race on the first call; a name that a
  // later group adds replaces an earlier one.
  static const BuiltinTable table = [] {
    BuiltinTable t;
    addTextFunctions(t);
    addDateFunctions(t);
    addNumberFunctions(t);
    return t;
  }();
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
  // Only Divide reaches this line; the zero test also catches -0.0, so 1 / 0 throws instead of
  // giving infinity.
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
  // Keys are upper case, so copy, Copy and COPY are one function; the count check below runs once
  // here for every body.
  const auto it = builtins().find(name.toUpper());
  if (it == builtins().end()) return std::nullopt;
  const int n = static_cast<int>(arguments.size());
  if (n < it->second.minArgs || n > it->second.maxArgs)
    fail(QStringLiteral("Неверное число аргументов функции %1").arg(name));
  return it->second.body(arguments);
}

int compare(const Value& left, const Value& right) {
  // Null sorts first: Null against Null is 0, Null against a value is -1, and a value against Null
  // is 1.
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
      // Comparisons run before the Null rule further down, so Null = Null is true and Null < 1 is
      // true rather than Null.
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
  // With a boolean on either side, And, Or and Xor are logical, and Xor is inequality; two numbers
  // go on to the bitwise cases below.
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
  // Integers are used only when both sides are ints, booleans or texts with no comma or point, so
  // 7 + '2' stays integral and 7 + '2,5' goes to doubles.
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
      // The count is masked to 0..63, so a shift by 65 moves 1 place and a shift by -1 moves 63.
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
  // The smallest integer has no positive value in 64 bits, so it is negated as a double, and so is
  // every value that is not an integer.
  if (operand.isInt() && operand.asInt() != std::numeric_limits<qint64>::min())
    return -operand.asInt();
  return -operand.toDouble();
}

Value logicalNot(const Value& operand) {
  if (operand.isNull()) return Null{};
  // Not on an integer is bitwise, so not 0 is -1 and not 5 is -6; any other value is inverted as a
  // boolean.
  if (operand.isInt()) return ~operand.asInt();
  return !operand.toBool();
}

}  // namespace qor::report::functions
