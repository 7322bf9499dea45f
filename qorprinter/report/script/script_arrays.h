#pragma once
// The arrays of scripts: made from their declared bounds, read and written item by item, and
// texts read and written character by character the same way (s[1] is the first character).

#include "value.h"

#include <QString>

#include <utility>
#include <vector>

namespace qor::report::script {

// First and last index of each dimension: array [1..10, 0..2] of ...
using Bounds = std::vector<std::pair<qint64, qint64>>;

// What a declared array variable keeps beside its items: the first index of each dimension and
// the value new items start with (0 in an array of Integer, '' in one of String).
struct ArrayShape {
  std::vector<qint64> lows;
  Value item;
};

// An array of `bounds` whose items are `item`; more than `maxLength` items in all throws
// ReportError.
Value newArray(const Bounds& bounds, const Value& item, qsizetype maxLength);

// The item at `indices`, each counted from its dimension's first index in `lows` (0 where
// `lows` says nothing); a text's characters count from 1. Throws ReportError out of bounds.
Value itemAt(const Value& v, const std::vector<qint64>& indices, const std::vector<qint64>& lows);

// Sets the item at `indices` to `item` (a character of a text to the first character of
// `item`); `copied` grows by the items copied because the array was shared with another
// value, so that the caller can count the work.
void setItem(Value& v, const std::vector<qint64>& indices, const std::vector<qint64>& lows,
             const Value& item, qint64& copied);

// SetLength(a, n): an array (or a text) cut or grown to n items, new ones `item`.
void setLength(Value& v, qint64 length, const Value& item, qsizetype maxLength);

}  // namespace qor::report::script
