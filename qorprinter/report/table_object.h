#pragma once
// A table object ("TfrxTableObject") of a template: a grid of columns (each with its width) and
// rows (each with its height) whose cells are text objects of their own, with frames, fills and
// fonts, some of them spanning several columns or rows. The template keeps it as an element of
// its band; the preparation reads it from there and prints every cell where the grid puts it.
//
// A row marked "AutoSize" grows to the tallest text of its cells that span only that row; a
// column so marked takes the width of its widest text on one line. The
// table prints as designed, once for each print of its band: expressions in its cells read the
// band's current row, but rows do not repeat for the rows of a data set.

#include "template_model.h"

#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

namespace qor::report {

inline const QString kTableObjectElement = QStringLiteral("TfrxTableObject");

struct TableCellPlace {
  int row = 0, column = 0;
  int rowSpan = 1, columnSpan = 1;
};

class TableObject {
 public:
  QString name;
  double left = 0, top = 0;
  bool visible = true;
  std::vector<double> columnWidths;
  std::vector<double> rowHeights;
  std::vector<bool> autoSizeColumns, autoSizeRows;
  // Cells that print, each with its place in the grid (cells covered by another's span are left
  // out). Their texts are compiled by the preparation like any text object's.
  std::vector<std::unique_ptr<ReportObject>> cells;
  std::vector<TableCellPlace> places;

  // Where a cell lies from the table's top-left corner, for columns as wide as `widths` and rows
  // as tall as `heights`.
  static QRectF cellRect(const TableCellPlace& place, const std::vector<double>& widths,
                         const std::vector<double>& heights);
};

// Reads a table kept as `element`; cells without a font of their own take the table's, or
// `parentFont` when the table has none. What cannot be read is said in `problems`.
TableObject readTableObject(const RawElement& element, const FontSpec& parentFont,
                            QStringList& problems);

}  // namespace qor::report
