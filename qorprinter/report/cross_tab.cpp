#include "cross_tab.h"

#include "fr3_loader.h"
#include "fr3_values.h"
#include "memo_text.h"
#include "object_item.h"
#include "text_layout.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace qor::report {

namespace {

// Cross-tabs beyond these sizes come from damaged data or files; the rest is not printed.
constexpr std::size_t kMaxKeys = 20000;
constexpr std::size_t kMaxColumnKeys = 1000;
constexpr std::size_t kMaxCells = 1000000;
constexpr int kMaxLevels = 16;
constexpr int kMaxNesting = 8;

bool flag(const RawElement& element, QStringView name, bool fallback) {
  return fr3::parseBool(element.attribute(name).trimmed()).value_or(fallback);
}

// A list of field names as the designer keeps it: one name a line ("RowFields.Text").
QStringList fieldList(const RawElement& element, const QString& name) {
  QString text = element.attribute(name + QStringLiteral(".Text"));
  if (text.isEmpty()) text = element.attribute(name);
  QStringList fields;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
    if (!line.trimmed().isEmpty()) fields << line.trimmed();
  return fields.mid(0, kMaxLevels);
}

// The value of the binary property `name` in a designer property stream ("PropData"): each
// property is its name (a length byte and the letters) followed by a type byte and the value.
QByteArray streamedProperty(const QByteArray& data, QByteArrayView name) {
  qsizetype at = 0;
  const auto length32 = [&](qsizetype from) -> qsizetype {
    if (from + 4 > data.size()) return -1;
    quint32 n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<quint8>(data[from + i]);
    return n;
  };
  while (at < data.size()) {
    const int nameLength = static_cast<quint8>(data[at]);
    if (nameLength == 0 || at + 1 + nameLength + 1 > data.size()) break;
    const QByteArray propertyName = data.mid(at + 1, nameLength);
    at += 1 + nameLength;
    const int type = static_cast<quint8>(data[at++]);
    qsizetype size = -1, start = at;
    switch (type) {
      case 0x06:  // short string
        size = at < data.size() ? static_cast<quint8>(data[at]) : -1;
        start = at + 1;
        break;
      case 0x0A:  // binary
      case 0x0C:  // long string
      case 0x14:  // UTF-8 string
        size = length32(at);
        start = at + 4;
        break;
      default:
        return {};
    }
    if (size < 0 || start + size > data.size()) return {};
    if (propertyName == name) return data.mid(start, size);
    at = start + size;
  }
  return {};
}

// Reads the stored texts' XML ("<cross><cellmemos><TfrxMemoView .../>...") into elements. Lists
// of numbers there are written as "<item 1/>", which is not XML; they are read as "v" values.
RawElement parseMemoXml(QString text) {
  static const QRegularExpression item(QStringLiteral("<item\\s+([^\\s=/>]+)\\s*/>"));
  text.replace(item, QStringLiteral("<item v=\"\\1\"/>"));
  QXmlStreamReader xml(text);
  RawElement root;
  std::vector<RawElement*> open{&root};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (open.size() > kMaxNesting) break;
      RawElement element;
      element.name = xml.name().toString();
      for (const auto& a : xml.attributes())
        element.attributes.append({a.qualifiedName().toString(), a.value().toString()});
      open.back()->children.append(std::move(element));
      open.push_back(&open.back()->children.last());
    } else if (xml.isEndElement() && open.size() > 1) {
      open.pop_back();
    }
  }
  return root;
}

// The element holding the parts ("cellmemos"...): the decoded "Memos" property, a "Memos"
// attribute or child elements of the cross-tab itself.
RawElement memoParts(const RawElement& element) {
  QString xmlText = element.attribute(u"Memos");
  if (xmlText.isEmpty()) {
    const QByteArray data =
        streamedProperty(fr3::decodeHex(element.attribute(u"PropData")), "Memos");
    xmlText = QString::fromUtf8(data);
  }
  const RawElement parsed = xmlText.isEmpty() ? element : parseMemoXml(xmlText);
  // The parts lie in a "cross" element, or directly inside.
  for (const RawElement& child : parsed.children)
    if (child.name.compare(u"cross", Qt::CaseInsensitive) == 0) return child;
  return parsed;
}

template <typename Enum>
std::vector<Enum> codes(const RawElement& parts, QStringView part, int last) {
  std::vector<Enum> result;
  for (const RawElement& p : parts.children) {
    if (p.name.compare(part, Qt::CaseInsensitive) != 0) continue;
    for (const RawElement& item : p.children) {
      const int code = fr3::parseNumber(item.attribute(u"v")).value_or(0);
      result.push_back(static_cast<Enum>(std::clamp(code, 0, last)));
    }
  }
  return result;
}

// --- values -------------------------------------------------------------------------------------

int compareValues(const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
  if (a.isNumber() && b.isNumber()) {
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (a.isDateTime() && b.isDateTime())
    return a.asDateTime() < b.asDateTime() ? -1 : (a.asDateTime() > b.asDateTime() ? 1 : 0);
  return QString::localeAwareCompare(a.toText(), b.toText());
}

struct Accumulator {
  double sum = 0;
  bool allIntegers = true;
  qint64 count = 0;
  Value min, max, last;

  void add(const Value& v) {
    // An empty text (a blank cell of a file) counts as no value, like Null.
    if (v.isNull() || (v.isString() && v.asString().trimmed().isEmpty())) return;
    last = v;
    ++count;
    if (v.isNumber() || (v.isString() && parseDecimal(v.asString()))) {
      const double d = v.isNumber() ? v.toDouble() : *parseDecimal(v.asString());
      sum += d;
      allIntegers = allIntegers && v.isInt();
    }
    if (min.isNull() || compareValues(v, min) < 0) min = v;
    if (max.isNull() || compareValues(v, max) > 0) max = v;
  }
  Value result(CrossTabDefinition::Function f) const {
    using F = CrossTabDefinition::Function;
    // A row and column that meet in no record print an empty cell, or a count of none.
    if (count == 0) return f == F::Count ? Value(qint64(0)) : Value();
    switch (f) {
      case F::Sum:
        return allIntegers ? Value(qint64(sum)) : Value(sum);
      case F::Count:
        return count;
      case F::Min:
        return min;
      case F::Max:
        return max;
      case F::Avg:
        return count ? Value(sum / double(count)) : Value();
      case F::None:
        return last;
    }
    return {};
  }
};

using Key = std::vector<Value>;

QString keyText(const Key& key) {
  QStringList parts;
  for (const Value& v : key) parts << v.toText();
  return parts.join(QChar(0x1F));
}

// The distinct keys, sorted level by level as the template asks.
std::vector<Key> distinctKeys(const std::vector<const Key*>& keys,
                              const std::vector<CrossTabDefinition::Sort>& sort) {
  std::vector<Key> result;
  QSet<QString> seen;
  for (const Key* key : keys)
    if (result.size() < kMaxKeys && !seen.contains(keyText(*key))) {
      seen.insert(keyText(*key));
      result.push_back(*key);
    }
  std::stable_sort(result.begin(), result.end(), [&](const Key& a, const Key& b) {
    for (std::size_t l = 0; l < a.size() && l < b.size(); ++l) {
      const auto order = l < sort.size() ? sort[l] : CrossTabDefinition::Sort::Ascending;
      if (order == CrossTabDefinition::Sort::None) continue;
      const int c = compareValues(a[l], b[l]);
      if (c != 0) return order == CrossTabDefinition::Sort::Ascending ? c < 0 : c > 0;
    }
    return false;
  });
  return result;
}

// A row (or column) of the body: the values of its fields, and how many of them it stands for.
// A record's row has all of them; a subtotal under the outer values has the first `level`, and
// the grand total none.
struct Line {
  Key key;
  int level = 0;
};

QString lineId(const Key& key, int level) {
  return QString::number(level) + QChar(0x1E) + keyText(Key(key.begin(), key.begin() + level));
}

// The lines for the distinct keys in their order, a subtotal after the last key of each group
// whose level `subtotal` asks for, and the grand total last when `total`.
std::vector<Line> linesOf(const std::vector<Key>& keys, int levels,
                          const std::function<bool(int)>& subtotal, bool total) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    lines.push_back({keys[i], levels});
    // Groups closing after this key, innermost first.
    for (int level = levels - 1; level >= 1; --level) {
      const bool closes = i + 1 == keys.size() ||
                          keyText(Key(keys[i].begin(), keys[i].begin() + level)) !=
                              keyText(Key(keys[i + 1].begin(), keys[i + 1].begin() + level));
      if (closes && subtotal(level)) lines.push_back({keys[i], level});
    }
  }
  if (total) lines.push_back({Key(levels), 0});
  return lines;
}

// How many lines from `from` on belong to the group of its value at `level` (subtotals of
// inner levels included); 0 when the line does not show a value at that level.
std::size_t runOf(const std::vector<Line>& lines, std::size_t from, int level) {
  if (lines[from].level <= level) return 0;
  const QString group = keyText(Key(lines[from].key.begin(), lines[from].key.begin() + level + 1));
  std::size_t end = from + 1;
  while (end < lines.size() && lines[end].level > level &&
         keyText(Key(lines[end].key.begin(), lines[end].key.begin() + level + 1)) == group)
    ++end;
  return end - from;
}

class GridBuilder {
 public:
  explicit GridBuilder(const CrossTabDefinition& definition)
      : d_(definition),
        rowLevels_(static_cast<int>(definition.rowFields.size())),
        columnLevels_(static_cast<int>(definition.columnFields.size())),
        cellLevels_(std::max<int>(1, static_cast<int>(definition.cellFields.size()))) {}

  CrossTabGrid build(const std::vector<CrossTabRecord>& records) {
    std::vector<const Key*> rowKeys, columnKeys;
    for (const CrossTabRecord& r : records) {
      rowKeys.push_back(&r.row);
      columnKeys.push_back(&r.column);
    }
    std::vector<Key> rowValues = distinctKeys(rowKeys, d_.rowSort);
    std::vector<Key> columnValues = distinctKeys(columnKeys, d_.columnSort);
    if (columnLevels_ == 0) columnValues = {Key{}};  // one column of cells with no header above
    // Past a million cells the rest is left out, columns first.
    if (columnValues.size() > kMaxColumnKeys) {
      columnValues.resize(kMaxColumnKeys);
      grid_.cut = true;
    }
    const std::size_t maxRows =
        kMaxCells / (std::max<std::size_t>(1, columnValues.size()) * std::size_t(cellLevels_));
    if (rowValues.size() > maxRows) {
      rowValues.resize(maxRows);
      grid_.cut = true;
    }

    // Totals print where the template shows them: the grand totals unless switched off or
    // hidden, the subtotals of outer values where their stored text is there and visible.
    const auto shown = [&](const QString& part, int level, bool byDefault) {
      const MemoObject* memo = d_.memo(part, level);
      return memo ? memo->visible : byDefault;
    };
    const std::vector<Line> rows = linesOf(
        rowValues, rowLevels_, [&](int level) { return shown("rowtotalmemos", level, false); },
        d_.showRowTotal && rowLevels_ > 0 && shown("rowtotalmemos", 0, true));
    const std::vector<Line> columns = linesOf(
        columnValues, columnLevels_,
        [&](int level) { return shown("columntotalmemos", level, false); },
        d_.showColumnTotal && columnLevels_ > 0 && shown("columntotalmemos", 0, true));

    // Each record counts in its own row and column and in every total over them.
    QHash<QString, int> rowIndex, columnIndex;
    for (std::size_t i = 0; i < rows.size(); ++i)
      rowIndex.insert(lineId(rows[i].key, rows[i].level), int(i));
    for (std::size_t i = 0; i < columns.size(); ++i)
      columnIndex.insert(lineId(columns[i].key, columns[i].level), int(i));
    std::vector<Accumulator> sums(rows.size() * columns.size() * std::size_t(cellLevels_));
    const auto at = [&](std::size_t r, std::size_t c, int k) -> Accumulator& {
      return sums[(r * columns.size() + c) * cellLevels_ + k];
    };
    const auto linesOfRecord = [](const QHash<QString, int>& index, const Key& key, int levels) {
      std::vector<int> found;
      for (int level = levels; level >= 0; --level)
        if (const int i = index.value(lineId(key, level), -1); i >= 0) found.push_back(i);
      return found;
    };
    for (const CrossTabRecord& record : records) {
      if (int(record.row.size()) != rowLevels_ || int(record.column.size()) != columnLevels_)
        continue;
      const std::vector<int> inRows = linesOfRecord(rowIndex, record.row, rowLevels_);
      const std::vector<int> inColumns = linesOfRecord(columnIndex, record.column, columnLevels_);
      for (int k = 0; k < cellLevels_ && k < int(record.cells.size()); ++k)
        for (int r : inRows)
          for (int c : inColumns) at(r, c, k).add(record.cells[k]);
    }

    // Several cell fields stand side by side under each column, or one under another in each
    // row, their names in a column of their own beside the row headers.
    const bool across = d_.plainCells || cellLevels_ == 1;
    const int columnStep = across ? cellLevels_ : 1, rowStep = across ? 1 : cellLevels_;
    const bool namesAcross = across && cellLevels_ > 1, namesDown = !across;

    // Columns: the row headers (and the cell fields' names), then each column line's cells.
    const int rowHeaderColumns = d_.showRowHeader ? rowLevels_ : 0;
    const int headerColumns = rowHeaderColumns + (namesDown ? 1 : 0);
    grid_.headerColumns = headerColumns;
    for (int l = 0; l < rowHeaderColumns; ++l)
      grid_.columnWidths.push_back(sizeOf(d_.memo("rowmemos", l), true));
    if (namesDown) grid_.columnWidths.push_back(sizeOf(d_.memo("cellheadermemos", 0), true));
    for (const Line& column : columns)
      for (int k = 0; k < columnStep; ++k) {
        double width = 0;
        for (int cell = k; cell < (across ? k + 1 : cellLevels_); ++cell)
          width = std::max(width, sizeOf(cellMemo(rowLevels_, column.level, cell), true));
        grid_.columnWidths.push_back(width);
      }
    const int bodyLeft = headerColumns;
    const int bodyWidth = int(columns.size()) * columnStep;

    // Header rows: the title, the column values level by level, the cell fields' names.
    int row = 0;
    const MemoObject* title = d_.memo("cornermemos", 1);
    if (d_.showTitle && title && title->visible) {
      grid_.rowHeights.push_back(sizeOf(title, false));
      if (headerColumns > 0 && d_.showCorner)
        add(d_.memo("cornermemos", 0), {}, row, 0, 1, headerColumns, true);
      add(title, {}, row, bodyLeft, 1, bodyWidth, true);
      ++row;
    }
    const int captionTop = row;
    if (d_.showColumnHeader && columnLevels_ > 0) {
      for (int l = 0; l < columnLevels_; ++l)
        grid_.rowHeights.push_back(sizeOf(d_.memo("columnmemos", l), false));
      for (int l = 0; l < columnLevels_; ++l) {
        const MemoObject* memo = d_.memo("columnmemos", l);
        for (std::size_t c = 0; c < columns.size();) {
          const std::size_t run = runOf(columns, c, l);
          if (run > 0)
            add(memo, valueText(memo, columns[c].key[l]), captionTop + l,
                bodyLeft + int(c) * columnStep, 1, int(run) * columnStep);
          c += std::max<std::size_t>(run, 1);
        }
      }
      for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].level < columnLevels_)  // a total's caption under its outer values
          add(d_.memo("columntotalmemos", columns[c].level), {}, captionTop + columns[c].level,
              bodyLeft + int(c) * columnStep, columnLevels_ - columns[c].level, columnStep, true);
      row += columnLevels_;
    }
    // The name of cell field `k` in a column line at `level`.
    const auto cellName = [&](int level, int k, int atRow, int atColumn) {
      const MemoObject* memo = d_.memo(
          "cellheadermemos", std::size_t(totalIndex(level, columnLevels_) * cellLevels_ + k));
      if (!memo) memo = d_.memo("cellheadermemos", k);
      add(memo, d_.cellFields[k], atRow, atColumn, 1, 1, memo != nullptr);
    };
    if (namesAcross) {
      grid_.rowHeights.push_back(sizeOf(d_.memo("cellheadermemos", 0), false));
      for (std::size_t c = 0; c < columns.size(); ++c)
        for (int k = 0; k < cellLevels_; ++k)
          cellName(columns[c].level, k, row, bodyLeft + int(c) * cellLevels_ + k);
      ++row;
    }
    if (row == captionTop && headerColumns > 0 && d_.showCorner) {
      grid_.rowHeights.push_back(sizeOf(d_.memo("cornermemos", 3), false));
      ++row;
    }
    if (d_.showCorner) {
      for (int l = 0; l < rowHeaderColumns && row > captionTop; ++l) {
        const MemoObject* memo = d_.memo("cornermemos", 3 + l);
        add(memo, d_.rowFields[l], captionTop, l, row - captionTop, 1, memo != nullptr);
      }
      // Above the cell fields' names, the corner's own text.
      if (namesDown && row > captionTop)
        add(d_.memo("cornermemos", 2), {}, captionTop, rowHeaderColumns, row - captionTop, 1, true);
    }
    grid_.headerRows = row;

    // Body rows: each row line with its headers and cells.
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int k = 0; k < rowStep; ++k) {
        double height = 0;
        for (int cell = k; cell < (across ? cellLevels_ : k + 1); ++cell)
          height = std::max(height, sizeOf(cellMemo(rows[r].level, columnLevels_, cell), false));
        grid_.rowHeights.push_back(height);
      }
    for (int l = 0; l < rowHeaderColumns; ++l) {
      const MemoObject* memo = d_.memo("rowmemos", l);
      for (std::size_t r = 0; r < rows.size();) {
        const std::size_t run = runOf(rows, r, l);
        if (run > 0)
          add(memo, valueText(memo, rows[r].key[l]), row + int(r) * rowStep, l, int(run) * rowStep,
              1);
        r += std::max<std::size_t>(run, 1);
      }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int top = row + int(r) * rowStep;
      if (rows[r].level < rowLevels_ && rowHeaderColumns > 0)
        add(d_.memo("rowtotalmemos", rows[r].level), {}, top, rows[r].level, rowStep,
            rowHeaderColumns - rows[r].level, true);
      if (namesDown)
        for (int k = 0; k < cellLevels_; ++k) cellName(columnLevels_, k, top + k, rowHeaderColumns);
      for (std::size_t c = 0; c < columns.size(); ++c)
        for (int k = 0; k < cellLevels_; ++k) {
          const MemoObject* memo = cellMemo(rows[r].level, columns[c].level, k);
          const auto function =
              k < int(d_.functions.size()) ? d_.functions[k] : CrossTabDefinition::Function::Sum;
          add(memo, valueText(memo, at(r, c, k).result(function)), top + (across ? 0 : k),
              bodyLeft + int(c) * columnStep + (across ? k : 0), 1, 1);
        }
    }
    if (d_.autoSize) fitTexts();
    grid_.repeatHeaders = d_.repeatHeaders;
    return std::move(grid_);
  }

 private:
  // Which of the stored texts a line takes: 0 for a record's line, then the totals from the
  // innermost subtotal to the grand total.
  static int totalIndex(int level, int levels) { return level == levels ? 0 : levels - level; }

  const MemoObject* cellMemo(int rowLevel, int columnLevel, int k) const {
    const int row = totalIndex(rowLevel, rowLevels_);
    const int column = totalIndex(columnLevel, columnLevels_);
    if (const MemoObject* memo =
            d_.memo("cellmemos", std::size_t((column * (rowLevels_ + 1) + row) * cellLevels_ + k)))
      if (memo->width > 0 || memo->height > 0) return memo;
    return d_.memo("cellmemos", k);
  }

  static double sizeOf(const MemoObject* memo, bool width) {
    const double size = memo ? (width ? memo->width : memo->height) : 0;
    return size > 1 ? size : (width ? 60 : 20);
  }

  static QString valueText(const MemoObject* memo, const Value& value) {
    return memo ? formatValue(value, memo->displayFormat, memo->hideZeros) : value.toText();
  }

  // A stored text that is the template's own wording (a title, "Total") when `storedText`.
  void add(const MemoObject* memo, const QString& text, int row, int column, int rowSpan,
           int columnSpan, bool storedText = false) {
    if (rowSpan <= 0 || columnSpan <= 0) return;
    if (memo && !memo->visible) return;
    CrossTabGrid::Cell cell{row, column, rowSpan, columnSpan, {}};
    static const MemoObject plain;
    cell.item = objectItem(memo ? *memo : plain, FontSpec());
    cell.item.objectName = d_.name;
    cell.item.text = storedText && memo ? memo->text : text;
    if (!memo)
      cell.item.frame.sides =
          FrameSpec::Left | FrameSpec::Right | FrameSpec::Top | FrameSpec::Bottom;
    grid_.cells.push_back(std::move(cell));
  }

  // Columns widen and rows grow so that every text fits on one line of its cell.
  void fitTexts() {
    for (const CrossTabGrid::Cell& cell : grid_.cells) {
      if (!holdsText(cell)) continue;
      const double width = spanned(grid_.columnWidths, cell.column, cell.columnSpan);
      // A long value widens its column up to the greatest width; past that it wraps and its row
      // grows instead.
      const double needed =
          std::min(textWidth(cell.item.text, cell.item.style), std::max(width, d_.maxWidth));
      if (needed > width) grid_.columnWidths[cell.column + cell.columnSpan - 1] += needed - width;
    }
    for (const CrossTabGrid::Cell& cell : grid_.cells) {
      if (!holdsText(cell)) continue;
      const double width = spanned(grid_.columnWidths, cell.column, cell.columnSpan);
      const double height = spanned(grid_.rowHeights, cell.row, cell.rowSpan);
      const double needed = textHeight(cell.item.text, cell.item.style, width, 2000);
      if (needed > height) grid_.rowHeights[cell.row + cell.rowSpan - 1] += needed - height;
    }
  }

  // Whether the cell has a text to fit and lies wholly within the grid.
  bool holdsText(const CrossTabGrid::Cell& cell) const {
    return !cell.item.text.isEmpty() && cell.column + cell.columnSpan <= grid_.columnCount() &&
           cell.row + cell.rowSpan <= grid_.rowCount();
  }

  // The width (or height) of `span` columns (or rows) from `first` on.
  static double spanned(const std::vector<double>& sizes, int first, int span) {
    return std::accumulate(sizes.begin() + first, sizes.begin() + first + span, 0.0);
  }

  const CrossTabDefinition& d_;
  const int rowLevels_, columnLevels_, cellLevels_;
  CrossTabGrid grid_;
};

}  // namespace

bool isCrossTab(const RawElement& element) {
  return element.name == u"TfrxDBCrossView" || isScriptFilledCrossTab(element);
}

bool isScriptFilledCrossTab(const RawElement& element) {
  return element.name == u"TfrxCrossView";
}

CrossTabLevels crossTabLevels(const RawElement& element) {
  const auto levels = [&](const QString& fields, QStringView attribute) {
    const qsizetype listed = fieldList(element, fields).size();
    if (listed > 0 || !isScriptFilledCrossTab(element)) return static_cast<int>(listed);
    const double given = fr3::parseNumber(element.attribute(attribute).trimmed()).value_or(1);
    return std::isfinite(given) ? static_cast<int>(std::clamp(given, 0.0, double(kMaxLevels))) : 1;
  };
  return {levels(QStringLiteral("RowFields"), u"RowLevels"),
          levels(QStringLiteral("ColumnFields"), u"ColumnLevels"),
          std::max(1, levels(QStringLiteral("CellFields"), u"CellLevels"))};
}

const MemoObject* CrossTabDefinition::memo(const QString& part, std::size_t index) const {
  const auto it = memos.find(part);
  if (it == memos.end() || index >= it->second.size()) return nullptr;
  return it->second[index].get();
}

CrossTabDefinition readCrossTab(const RawElement& element, const FontSpec& parentFont,
                                QStringList& problems) {
  CrossTabDefinition d;
  d.name = element.attribute(u"Name");
  d.left = fr3::parseNumber(element.attribute(u"Left")).value_or(0);
  d.top = fr3::parseNumber(element.attribute(u"Top")).value_or(0);
  d.visible = flag(element, u"Visible", true);
  if (element.name == u"TfrxDBCrossView") {
    d.dataSetName = element.attribute(u"DataSetName");
    if (d.dataSetName.isEmpty()) d.dataSetName = element.attribute(u"DataSet");
  }
  d.rowFields = fieldList(element, QStringLiteral("RowFields"));
  d.columnFields = fieldList(element, QStringLiteral("ColumnFields"));
  d.cellFields = fieldList(element, QStringLiteral("CellFields"));
  if (isScriptFilledCrossTab(element)) {
    const CrossTabLevels levels = crossTabLevels(element);
    const auto named = [](QStringList& fields, int count) {
      while (fields.size() < count) fields << QString();
    };
    named(d.rowFields, levels.rows);
    named(d.columnFields, levels.columns);
    named(d.cellFields, levels.cells);
  }
  d.showTitle = flag(element, u"ShowTitle", true);
  d.showCorner = flag(element, u"ShowCorner", true);
  d.showColumnHeader = flag(element, u"ShowColumnHeader", true);
  d.showRowHeader = flag(element, u"ShowRowHeader", true);
  d.showColumnTotal = flag(element, u"ShowColumnTotal", true);
  d.showRowTotal = flag(element, u"ShowRowTotal", true);
  d.autoSize = flag(element, u"AutoSize", true);
  d.repeatHeaders = flag(element, u"RepeatHeaders", true);
  d.plainCells = flag(element, u"PlainCells", false);
  if (const auto maxWidth = fr3::parseNumber(element.attribute(u"MaxWidth").trimmed());
      maxWidth && *maxWidth > 0 && *maxWidth < 100000)
    d.maxWidth = *maxWidth;

  const RawElement parts = memoParts(element);
  using F = CrossTabDefinition::Function;
  using S = CrossTabDefinition::Sort;
  d.functions = codes<F>(parts, u"cellfunctions", static_cast<int>(F::Count));
  d.rowSort = codes<S>(parts, u"rowsort", static_cast<int>(S::None));
  d.columnSort = codes<S>(parts, u"columnsort", static_cast<int>(S::None));
  for (const RawElement& part : parts.children) {
    if (!part.name.endsWith(u"memos", Qt::CaseInsensitive)) continue;
    auto& list = d.memos[part.name.toLower()];
    for (const RawElement& text : part.children)
      if (list.size() < kMaxKeys)
        list.push_back(innerMemo(text.attributes, d.name, parentFont, problems));
  }
  if (d.cellFields.isEmpty() && element.name == u"TfrxDBCrossView")
    problems << QStringLiteral("%1: у перекрёстной таблицы не указаны поля ячеек").arg(d.name);
  return d;
}

std::vector<CrossTabRecord> readCrossTabRecords(const CrossTabDefinition& definition,
                                                ReportDataSet& rows, QStringList& missing,
                                                const std::function<void()>& perRecord) {
  const auto read = [&](const QStringList& fields) {
    std::vector<Value> values;
    for (const QString& field : fields) {
      if (!rows.hasField(field)) {
        if (!missing.contains(field)) missing << field;
        values.emplace_back();
      } else {
        values.push_back(Value::fromVariant(rows.value(field)));
      }
    }
    return values;
  };
  std::vector<CrossTabRecord> records;
  for (rows.first(); !rows.eof(); rows.next()) {
    perRecord();
    records.push_back(
        {read(definition.rowFields), read(definition.columnFields), read(definition.cellFields)});
  }
  return records;
}

std::vector<std::pair<int, int>> CrossTabGrid::columnParts(double width) const {
  std::vector<std::pair<int, int>> parts;
  for (int first = headerColumns; first < columnCount();) {
    int end = first;
    for (double used = 0; end < columnCount(); ++end) {
      used += columnWidths[end];
      if (used > width && end > first) break;
    }
    parts.emplace_back(first, end);
    first = end;
  }
  if (parts.empty()) parts.emplace_back(headerColumns, headerColumns);
  return parts;
}

int CrossTabGrid::rowsFitting(int firstRow, double height, bool withHeaderRows) const {
  int end = firstRow;
  for (double used = withHeaderRows ? headerHeight() : 0; end < rowCount(); ++end) {
    used += rowHeights[end];
    if (used > height + 0.01) break;
  }
  return end;
}

double CrossTabGrid::headerHeight() const {
  return std::accumulate(rowHeights.begin(), rowHeights.begin() + headerRows, 0.0);
}

double CrossTabGrid::headerWidth() const {
  return std::accumulate(columnWidths.begin(), columnWidths.begin() + headerColumns, 0.0);
}

std::vector<PreparedItem> CrossTabGrid::slice(int firstRow, int endRow, int firstColumn,
                                              int endColumn, bool withHeaderRows,
                                              double& height) const {
  // Where each row and column of the slice starts; -1 for those left out.
  const auto offsets = [](const std::vector<double>& sizes, int headers, int first, int end) {
    std::vector<double> at(sizes.size(), -1);
    double position = 0;
    for (int i = 0; i < int(sizes.size()); ++i)
      if (i < headers || (i >= first && i < end)) {
        at[i] = position;
        position += sizes[i];
      }
    return std::make_pair(at, position);
  };
  const auto [rowAt, totalHeight] =
      offsets(rowHeights, withHeaderRows ? headerRows : 0, firstRow, endRow);
  const auto [columnAt, totalWidth] = offsets(columnWidths, headerColumns, firstColumn, endColumn);
  height = totalHeight;
  std::vector<PreparedItem> items;
  for (const Cell& cell : cells) {
    double top = -1, bottom = 0, left = -1, right = 0;
    for (int r = cell.row; r < cell.row + cell.rowSpan && r < rowCount(); ++r)
      if (rowAt[r] >= 0) {
        if (top < 0) top = rowAt[r];
        bottom = rowAt[r] + rowHeights[r];
      }
    for (int c = cell.column; c < cell.column + cell.columnSpan && c < columnCount(); ++c)
      if (columnAt[c] >= 0) {
        if (left < 0) left = columnAt[c];
        right = columnAt[c] + columnWidths[c];
      }
    if (top < 0 || left < 0) continue;
    PreparedItem item = cell.item;
    item.rect = QRectF(left, top, right - left, bottom - top);
    items.push_back(std::move(item));
  }
  (void)totalWidth;
  return items;
}

CrossTabGrid layOutCrossTab(const CrossTabDefinition& definition,
                            const std::vector<CrossTabRecord>& records) {
  return GridBuilder(definition).build(records);
}

}  // namespace qor::report
