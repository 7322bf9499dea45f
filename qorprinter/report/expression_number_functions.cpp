// Number functions of the expression language and the scripts: rounding, Abs, Sqrt, Power,
// Min and Max of two values, IIF.

#include "display_format.h"
#include "expression_builtins.h"
#include "expression_functions.h"

#include <cmath>

namespace qor::report::functions {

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

namespace {

// The variant types an array is made of.
constexpr qint64 kVarVariant = 12;
constexpr qint64 kVarString = 256;

// A whole number from a float, refused when it has none (a NaN, or beyond 64 bits).
Value whole(double d) {
  if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
    fail(QStringLiteral("%1 не помещается в целое число").arg(floatToStr(d)));
  return qint64(d);
}

Builtin ofDouble(double (*f)(double)) {
  return {1, 1, [f](const Arguments& a) {
            if (a[0].isNull()) return Value();
            return Value(f(a[0].toDouble()));
          }};
}

}  // namespace

void addNumberFunctions(BuiltinTable& t) {
  t["FORMATFLOAT"] = {2, 2, [](const Arguments& a) {
                        if (a[1].isNull()) return Value(QString());
                        return Value(formatFloat(text(a[0]), a[1].toDouble()));
                      }};
  // Halves go away from zero: Round(2.5) is 3.
  t["ROUND"] = {1, 1, [](const Arguments& a) {
                  if (a[0].isInt()) return a[0];
                  return whole(std::round(a[0].toDouble()));
                }};
  t["TRUNC"] = {1, 1, [](const Arguments& a) {
                  if (a[0].isInt()) return a[0];
                  return whole(std::trunc(a[0].toDouble()));
                }};
  t["INT"] = ofDouble([](double d) { return std::trunc(d); });
  t["FRAC"] = ofDouble([](double d) { return d - std::trunc(d); });
  t["SQRT"] = ofDouble([](double d) {
    if (d < 0) fail(QStringLiteral("Sqrt: корень из отрицательного числа"));
    return std::sqrt(d);
  });
  t["ABS"] = {1, 1, [](const Arguments& a) {
                if (a[0].isInt() && a[0].asInt() < 0) return negate(a[0]);
                if (a[0].isInt() || a[0].isNull()) return a[0];
                return Value(std::fabs(a[0].toDouble()));
              }};
  t["POWER"] = {
      2, 2, [](const Arguments& a) { return Value(std::pow(a[0].toDouble(), a[1].toDouble())); }};
  // Min and Max of two values; in a text's expression Min and Max with a band are totals.
  t["MIN"] = {2, 2, [](const Arguments& a) { return compare(a[1], a[0]) < 0 ? a[1] : a[0]; }};
  t["MAX"] = {2, 2, [](const Arguments& a) { return compare(a[1], a[0]) > 0 ? a[1] : a[0]; }};
  // VarArrayCreate([0, N], varInteger): an array of N + 1 items, 0 for numbers, '' for texts,
  // Null for variants. Its indices start at 0 whatever the first bound says.
  t["VARARRAYCREATE"] = {
      2, 2, [](const Arguments& a) {
        if (!a[0].isArray() || a[0].asArray().size() != 2)
          fail(QStringLiteral("VarArrayCreate: нужны границы [первый, последний]"));
        const qint64 low = a[0].asArray()[0].toInteger();
        const qint64 high = a[0].asArray()[1].toInteger();
        if (high < low - 1 || high - low >= kMaxArrayLength)
          fail(QStringLiteral("VarArrayCreate: массив больше %1 элементов").arg(kMaxArrayLength));
        const qint64 type = a[1].toInteger();
        const Value item = type == kVarString    ? Value(QString())
                           : type == kVarVariant ? Value()
                                                 : Value(qint64(0));
        return Value::array(std::vector<Value>(std::size_t(high - low + 1), item));
      }};
  for (const auto& [name, type] :
       {std::pair{"VARVARIANT", kVarVariant}, std::pair{"VARINTEGER", qint64(3)},
        std::pair{"VARDOUBLE", qint64(5)}, std::pair{"VARSTRING", kVarString}})
    t[name] = {0, 0, [type = type](const Arguments&) { return Value(type); }};
  // IIF in a script: both values are computed before the choice (a text's IIF computes only the
  // one it returns).
  t["IIF"] = {3, 3, [](const Arguments& a) { return a[0].toBool() ? a[1] : a[2]; }};
}

}  // namespace qor::report::functions
