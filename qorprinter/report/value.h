#pragma once
// Values of the template expression language. They behave as the variants of the language the
// templates were written for: Null, booleans, integers, floats, strings and date-times; a string
// met with a number is read as a number; Null prints as nothing. Scripts also have arrays: a
// list of values (Format's arguments, a set of font styles, an array variable).

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <variant>
#include <vector>

namespace qor::report {

struct Null {
  bool operator==(const Null&) const = default;
};

class Value {
 public:
  Value() = default;
  Value(Null) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(qint64(i)) {}
  Value(qint64 i) : data_(i) {}
  Value(double d) : data_(d) {}
  Value(const QString& s) : data_(s) {}
  Value(const char* s) : data_(QString::fromUtf8(s)) {}
  Value(const QDateTime& dt) : data_(dt) {}

  static Value fromVariant(const QVariant& v);
  static Value array(std::vector<Value> items);

  bool isNull() const { return std::holds_alternative<Null>(data_); }
  bool isBool() const { return std::holds_alternative<bool>(data_); }
  bool isInt() const { return std::holds_alternative<qint64>(data_); }
  bool isFloat() const { return std::holds_alternative<double>(data_); }
  bool isNumber() const { return isInt() || isFloat(); }
  bool isString() const { return std::holds_alternative<QString>(data_); }
  bool isDateTime() const { return std::holds_alternative<QDateTime>(data_); }
  bool isArray() const { return std::holds_alternative<Items>(data_); }

  bool asBool() const { return std::get<bool>(data_); }
  qint64 asInt() const { return std::get<qint64>(data_); }
  double asFloat() const { return std::get<double>(data_); }
  const QString& asString() const { return std::get<QString>(data_); }
  const QDateTime& asDateTime() const { return std::get<QDateTime>(data_); }
  const std::vector<Value>& asArray() const { return *std::get<Items>(data_); }
  // The items to change in place; an array shared with another value is copied first, so
  // arrays behave as values (b := a; b[1] := 0 leaves a as it was).
  std::vector<Value>& mutableArray();
  // Whether changing the array's items in place would copy them first.
  bool sharesItems() const { return isArray() && std::get<Items>(data_).use_count() > 1; }

  // Conversions as the expression language makes them; a string that is not a number throws
  // ReportError.
  double toDouble() const;
  qint64 toInteger() const;
  bool toBool() const;
  // The printed form: Null is empty, floats use the decimal comma.
  QString toText() const;

  bool operator==(const Value& other) const;

 private:
  using Items = std::shared_ptr<std::vector<Value>>;
  std::variant<Null, bool, qint64, double, QString, QDateTime, Items> data_;
};

// Reads "12", "3,5" or "3.5" (blanks around are allowed); nothing when it is not a number.
std::optional<double> parseDecimal(const QString& text);

}  // namespace qor::report
