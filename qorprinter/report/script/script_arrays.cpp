/*
 * Builds and edits script arrays as nested Values, one level per dimension, and treats a text as
 * an array of characters counted from 1. newArray nests copies of the item from the last dimension
 * outward, while itemAt and setItem walk the indices one level at a time, checking each against
 * its dimension's first index. setLength resizes a text or a one-level array. Every failure is a
 * ReportError.
 */
#include "script_arrays.h"

#include "report_error.h"

namespace qor::report::script {

namespace {

[[noreturn]] void outOfBounds(qint64 index, qint64 low, qint64 count) {
  throw ReportError(
      QStringLiteral("индекс %1 вне границ %2..%3").arg(index).arg(low).arg(low + count - 1));
}

// The position of `index` among `count` items that start at `low`.
std::size_t position(qint64 index, qint64 low, qsizetype count) {
  // Example: low 1 and count 3 accept 1..3, while index 4 gives 4 - 1 >= 3 and throws "4 outside
  // 1..3".
  if (index < low || index - low >= count) outOfBounds(index, low, count);
  return std::size_t(index - low);
}

// Dimensions beyond those recorded in lows count from 0.
qint64 lowOf(const std::vector<qint64>& lows, std::size_t dimension) {
  return dimension < lows.size() ? lows[dimension] : 0;
}

[[noreturn]] void notIndexable(const Value& v) {
  throw ReportError(QStringLiteral("«%1» не массив и не строка: у него нет элементов")
                        .arg(v.isArray() ? QStringLiteral("массив") : v.toText()));
}

}  // namespace

Value newArray(const Bounds& bounds, const Value& item, qsizetype maxLength) {
  if (bounds.empty()) return Value::array({});  // a dynamic array, empty until SetLength
  qint64 total = 1;
  for (const auto& [low, high] : bounds) {
    const qint64 count = high - low + 1;
    // Checking count before multiplying keeps each product within maxLength times maxLength; an
    // empty dimension (high = low - 1) counts as 1 here. Example: [1..10, 0..2] gives total 10,
    // then 30.
    if (high < low - 1 || count > maxLength || (total *= std::max<qint64>(count, 1)) > maxLength)
      throw ReportError(QStringLiteral("массив больше %1 элементов").arg(maxLength));
  }
  Value result = item;
  // Innermost first: for [1..2, 0..2] this makes an array of 3 items, then an array holding 2
  // copies of it.
  for (auto it = bounds.rbegin(); it != bounds.rend(); ++it)
    result = Value::array(std::vector<Value>(std::size_t(it->second - it->first + 1), result));
  return result;
}

Value itemAt(const Value& v, const std::vector<qint64>& indices, const std::vector<qint64>& lows) {
  const Value* current = &v;
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (current->isArray()) {
      const auto& items = current->asArray();
      current = &items[position(indices[k], lowOf(lows, k), qsizetype(items.size()))];
    } else if (current->isString() && k + 1 == indices.size()) {
      const QString& s = current->asString();
      // A text takes only the last index, so s[1] is its first character.
      return QString(s[position(indices[k], 1, s.size())]);
    } else {
      notIndexable(*current);
    }
  }
  return *current;
}

void setItem(Value& v, const std::vector<qint64>& indices, const std::vector<qint64>& lows,
             const Value& item, qint64& copied) {
  // An array inside an array item would let a script multiply its memory by copying it around.
  if (item.isArray()) throw ReportError(QStringLiteral("элементом массива не может быть массив"));
  Value* current = &v;
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (current->isArray()) {
      // Writing into items shared with another value copies them, and that copy is counted for the
      // caller.
      if (current->sharesItems()) copied += qint64(current->asArray().size());
      auto& items = current->mutableArray();
      current = &items[position(indices[k], lowOf(lows, k), qsizetype(items.size()))];
    } else if (current->isString() && k + 1 == indices.size()) {
      // The text is copied, one character is replaced, and the result is stored back whole.
      QString s = current->asString();
      const std::size_t at = position(indices[k], 1, s.size());
      const QString c = item.toText();
      if (c.size() != 1)
        throw ReportError(QStringLiteral("символу строки нужен один знак, а не «%1»").arg(c));
      s[qsizetype(at)] = c[0];
      *current = s;
      return;
    } else {
      notIndexable(*current);
    }
  }
  *current = item;
}

void setLength(Value& v, qint64 length, const Value& item, qsizetype maxLength) {
  if (length < 0 || length > maxLength)
    throw ReportError(QStringLiteral("SetLength: длина %1 вне 0..%2").arg(length).arg(maxLength));
  // A null variable whose new items are texts becomes a text, padded with spaces when it grows.
  if (v.isString() || (v.isNull() && item.isString())) {
    QString s = v.toText();
    s.resize(length, u' ');
    v = s;
    return;
  }
  // Any other value that is not an array starts from no items.
  std::vector<Value> items = v.isArray() ? v.asArray() : std::vector<Value>{};
  items.resize(std::size_t(length), item);
  v = Value::array(std::move(items));
}

}  // namespace qor::report::script
