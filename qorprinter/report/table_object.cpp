/*
 * Reads a table element into a TableObject: column widths and row heights from its column and row
 * children, then one text object for each cell that prints, placed by the grid rather than by the
 * cell's own position attributes. Column and row children are read in whatever order they come.
 * Sizes that are missing or unreadable share whatever the table's width or height leaves over. A
 * span is cut at the grid's edge and marks the positions it covers, so a later cell standing there
 * is skipped. Cells take the table's font by default, and cellRect turns a grid place into a
 * rectangle by summing sizes.
 */
#include "table_object.h"

#include "fr3_loader.h"
#include "fr3_values.h"

#include <algorithm>
#include <numeric>

namespace qor::report {

namespace {

// Grids beyond these sizes are damaged or hostile files; the rest of them is not printed.
constexpr int kMaxColumns = 1000;
constexpr int kMaxRows = 10000;
constexpr int kMaxSpan = 1000;

// Attribute values as the table's parts are read: spaces around them do not count.
QString attribute(const RawElement& element, QStringView name) {
  return element.attribute(name).trimmed();
}

double number(const RawElement& element, QStringView name, double fallback) {
  const auto value = fr3::parseNumber(attribute(element, name));
  // Gives the fallback when the value cannot be parsed, is negative, or is 100000 or more; for
  // example, "-5" gives the fallback.
  return value && *value >= 0 && *value < 100000 ? *value : fallback;
}

int span(const RawElement& cell, QStringView name) {
  // A missing span falls back to 1, and the truncated value is kept within 1..kMaxSpan, so "0.7"
  // truncates to 0 and then becomes 1.
  return std::clamp(static_cast<int>(number(cell, name, 1)), 1, kMaxSpan);
}

}  // namespace

QRectF TableObject::cellRect(const TableCellPlace& place, const std::vector<double>& widths,
                             const std::vector<double>& heights) {
  // Both ends are clamped into the vector, and `to` is never below `from`, so a place reaching
  // past the grid sums only the sizes that exist.
  const auto sum = [](const std::vector<double>& sizes, int from, int to) {
    from = std::clamp(from, 0, static_cast<int>(sizes.size()));
    to = std::clamp(to, from, static_cast<int>(sizes.size()));
    return std::accumulate(sizes.begin() + from, sizes.begin() + to, 0.0);
  };
  // For widths {10, 20, 30}, column 1 with span 2 gives x = 10 and width 20 + 30 = 50.
  return QRectF(sum(widths, 0, place.column), sum(heights, 0, place.row),
                sum(widths, place.column, place.column + place.columnSpan),
                sum(heights, place.row, place.row + place.rowSpan));
}

TableObject readTableObject(const RawElement& element, const FontSpec& parentFont,
                            QStringList& problems) {
  TableObject table;
  table.name = attribute(element, u"Name");
  table.left = fr3::parseNumber(attribute(element, u"Left")).value_or(0);
  table.top = fr3::parseNumber(attribute(element, u"Top")).value_or(0);
  table.visible = fr3::parseBool(attribute(element, u"Visible")).value_or(true);
  // The table's own font, read as a text's, is the one its cells take by default.
  FontSpec tableFont = parentFont;
  {
    QList<Attribute> fontAttributes;
    for (const Attribute& a : element.attributes)
      if (a.name.startsWith(u"Font.") || a.name == u"ParentFont") fontAttributes.append(a);
    // Only the font attributes are passed in, and only the font of the resulting text is kept.
    tableFont = innerMemo(fontAttributes, table.name, parentFont, problems)->font;
  }

  std::vector<const RawElement*> rows;
  int columnCount = 0;
  for (const RawElement& child : element.children) {
    // Columns beyond kMaxColumns are dropped, so columnCount always equals the size of
    // columnWidths.
    if (child.name == u"TfrxTableColumn" && columnCount < kMaxColumns) {
      // -1 marks a width to be filled in by fillMissing below.
      table.columnWidths.push_back(number(child, u"Width", -1));
      table.autoSizeColumns.push_back(
          fr3::parseBool(attribute(child, u"AutoSize")).value_or(false));
      ++columnCount;
    } else if (child.name == u"TfrxTableRow" && static_cast<int>(rows.size()) < kMaxRows) {
      rows.push_back(&child);
      table.rowHeights.push_back(number(child, u"Height", -1));
      table.autoSizeRows.push_back(fr3::parseBool(attribute(child, u"AutoSize")).value_or(false));
    }
  }
  // Sizes left out share what the table's own size leaves of them.
  const auto fillMissing = [](std::vector<double>& sizes, double total) {
    double known = 0;
    int missing = 0;
    // A negative size counts as missing; the others add to the known total.
    for (double size : sizes) size < 0 ? ++missing : known += size;
    // With a table width of 100 and widths {30, -1, -1}, each missing width gets 70 / 2 = 35. When
    // the known sizes already exceed the total, the share is 0.
    const double share = missing ? std::max(0.0, total - known) / missing : 0;
    for (double& size : sizes)
      if (size < 0) size = share;
  };
  fillMissing(table.columnWidths, number(element, u"Width", 0));
  fillMissing(table.rowHeights, number(element, u"Height", 0));

  // Cells covered by a span to their left or above are not printed.
  std::vector<std::vector<bool>> covered(rows.size(), std::vector<bool>(columnCount, false));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int column = 0;
    for (const RawElement& cellElement : rows[r]->children) {
      if (cellElement.name != u"TfrxTableCell") continue;
      // A row with more cells than columns is reported, and the rest of its cells are dropped.
      if (column >= columnCount) {
        problems << QStringLiteral(
                        "%1: в строке %2 ячеек больше, чем столбцов; лишние не "
                        "напечатаны")
                        .arg(table.name)
                        .arg(r + 1);
        break;
      }
      // Spans are cut to the rows and columns that are left, so ColSpan 5 at column 3 of 4 columns
      // becomes 1.
      TableCellPlace place{
          static_cast<int>(r), column,
          std::min(span(cellElement, u"RowSpan"), static_cast<int>(rows.size() - r)),
          std::min(span(cellElement, u"ColSpan"), columnCount - column)};
      // The column advances for every cell element, covered ones included, so each element stands
      // for one grid position.
      ++column;
      // A cell whose position lies under an earlier span gets no text object.
      if (covered[r][place.column]) continue;
      for (int rr = place.row; rr < place.row + place.rowSpan; ++rr)
        for (int cc = place.column; cc < place.column + place.columnSpan; ++cc)
          covered[rr][cc] = true;
      // The cell's own place in the file is the designer's last layout; the grid decides.
      QList<Attribute> attributes;
      // Position and span attributes are dropped, because the grid sets them below.
      for (const Attribute& a : cellElement.attributes)
        if (a.name != u"Left" && a.name != u"Top" && a.name != u"Width" && a.name != u"Height" &&
            a.name != u"ColSpan" && a.name != u"RowSpan")
          attributes.append(a);
      // Cells without a font of their own take the table's font.
      auto cell = innerMemo(attributes, table.name, tableFont, problems);
      const QRectF rect = TableObject::cellRect(place, table.columnWidths, table.rowHeights);
      cell->left = rect.left();
      cell->top = rect.top();
      cell->width = rect.width();
      cell->height = rect.height();
      table.cells.push_back(std::move(cell));
      // cells and places grow together, so an index means the same cell in both.
      table.places.push_back(place);
    }
  }
  return table;
}

}  // namespace qor::report
