#pragma once
// Values of the template expression language. They behave as the variants of the language the
// templates were written for: Null, booleans, integers, floats, strings and date-times; a string
// met with a number is read as a number; Null prints as nothing.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <variant>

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

  bool isNull() const { return std::holds_alternative<Null>(data_); }
  bool isBool() const { return std::holds_alternative<bool>(data_); }
  bool isInt() const { return std::holds_alternative<qint64>(data_); }
  bool isFloat() const { return std::holds_alternative<double>(data_); }
  bool isNumber() const { return isInt() || isFloat(); }
  bool isString() const { return std::holds_alternative<QString>(data_); }
  bool isDateTime() const { return std::holds_alternative<QDateTime>(data_); }

  bool asBool() const { return std::get<bool>(data_); }
  qint64 asInt() const { return std::get<qint64>(data_); }
  double asFloat() const { return std::get<double>(data_); }
  const QString& asString() const { return std::get<QString>(data_); }
  const QDateTime& asDateTime() const { return std::get<QDateTime>(data_); }

  // Conversions as the expression language makes them; a string that is not a number throws
  // ReportError.
  double toDouble() const;
  qint64 toInteger() const;
  bool toBool() const;
  // The printed form: Null is empty, floats use the decimal comma.
  QString toText() const;

  bool operator==(const Value& other) const = default;

 private:
  std::variant<Null, bool, qint64, double, QString, QDateTime> data_;
};

// Reads "12", "3,5" or "3.5" (blanks around are allowed); nothing when it is not a number.
std::optional<double> parseDecimal(const QString& text);

}  // namespace qor::report
