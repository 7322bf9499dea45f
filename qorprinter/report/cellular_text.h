#pragma once
// Text in a row of cells, one character to a cell, as forms ask for a name, a passport number or
// an account to be written ("TfrxCellularTextObject"): each character centred in a box of its
// own, the empty boxes of the row drawn too, a line break starting the next row of boxes.

#include <QList>

#include <vector>

namespace qor::report {

struct PreparedItem;

// The cells' sizes and the gaps between them, in pixels. A cell without a height is as tall as
// the object; one without a width is as wide as it is tall.
struct TextCells {
  double width = 0, height = 0;
  double horzSpacing = 0, vertSpacing = 0;
  bool operator==(const TextCells&) const = default;
};

// The text item `text` (its box, evaluated text, font, frame and fill) laid out in cells: one
// item per cell, the frame drawn around every cell, as many rows as fill the box or, when the
// text needs more, as it needs.
std::vector<PreparedItem> cellItems(const PreparedItem& text, const TextCells& cells);

}  // namespace qor::report
