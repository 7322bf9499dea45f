#pragma once
// The built-in functions of the template expression language and the variant arithmetic the
// operators use.

#include "value.h"

#include <QString>

#include <optional>
#include <vector>

namespace qor::report::functions {

// Calls a built-in by name (letter case ignored); nothing when there is no such function. Wrong
// argument counts and values throw ReportError.
std::optional<Value> call(const QString& name, const std::vector<Value>& arguments);
bool exists(const QString& name);

enum class BinaryOp {
  Add,
  Subtract,
  Multiply,
  Divide,
  Div,
  Mod,
  And,
  Or,
  Xor,
  Shl,
  Shr,
  Equal,
  NotEqual,
  Less,
  Greater,
  LessEqual,
  GreaterEqual
};
Value applyBinary(BinaryOp op, const Value& left, const Value& right);
Value negate(const Value& operand);
Value logicalNot(const Value& operand);
// -1, 0, 1; Null is below everything else, strings compare as numbers when met with a number.
int compare(const Value& left, const Value& right);

}  // namespace qor::report::functions
