#pragma once
// The table of the expression language's built-in functions and what their bodies share. The
// functions are grouped by what they work on: texts, dates, numbers.

#include "report_error.h"
#include "value.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace qor::report::functions {

using Arguments = std::vector<Value>;

struct Builtin {
  int minArgs, maxArgs;
  std::function<Value(const Arguments&)> body;
};

// By upper-case name.
using BuiltinTable = std::map<QString, Builtin>;

void addTextFunctions(BuiltinTable& table);
void addDateFunctions(BuiltinTable& table);
void addNumberFunctions(BuiltinTable& table);

[[noreturn]] inline void fail(const QString& message) {
  throw ReportError(message);
}

// Strings handed to string functions: Null reads as an empty string.
inline QString text(const Value& v) {
  return v.toText();
}

// Text that should be a number but is empty (a missing percentage, a NULL count) gives Null, so
// it prints as nothing instead of stopping the whole report.
Value numberFromText(const Value& v, bool integer);

// A date as the templates hold it: a date-time, or a number of days since 30.12.1899 with the
// time of day as its fraction.
QDateTime dateTimeOf(const Value& v);

// The longest array or repeated text a function builds, against hostile arguments.
constexpr qint64 kMaxBuiltLength = 1'000'000;
constexpr qint64 kMaxArrayLength = 100'000;

}  // namespace qor::report::functions
