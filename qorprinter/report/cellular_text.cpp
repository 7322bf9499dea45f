/*
 * Splits a text item into one item per character cell. It first works out how many cells fit
 * across and down the item's box, then breaks each line of the text into rows of that many
 * characters, and finally copies the item once per cell with that cell's rectangle and character.
 * Every copy keeps the source's font, fill and frame, but is centred, unwrapped and without inner
 * gaps.
 */
#include "cellular_text.h"

#include "prepared_report.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qor::report {

std::vector<PreparedItem> cellItems(const PreparedItem& text, const TextCells& cells) {
  const QRectF box = text.rect;
  const double height = cells.height > 0 ? cells.height : box.height();
  const double width = cells.width > 0 ? cells.width : height;
  if (width <= 0 || height <= 0) return {};
  const auto fitting = [](double room, double size, double gap) {
    // The gap is added to the room because the last cell needs none after it, and 0.01 absorbs
    // rounding. For example, room 100, size 20 and gap 5 give floor(105.01 / 25) = 4 cells. A box
    // smaller than one cell still gets one.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.01) / (size + gap))));
  };
  const int across = fitting(box.width(), width, cells.horzSpacing);
  const int down = fitting(box.height(), height, cells.vertSpacing);

  // Each line of the text fills rows of `across` characters.
  std::vector<QList<uint>> rows;
  for (const QString& line : text.text.split(QRegularExpression("\r\n|\r|\n"))) {
    const QList<uint> characters = line.toUcs4();
    // An empty line still takes one row of empty cells, so blank lines keep their place.
    if (characters.isEmpty()) rows.emplace_back();
    for (qsizetype at = 0; at < characters.size(); at += across)
      rows.push_back(characters.mid(at, across));
  }
  // Rows beyond the box are printed only with characters in them; a form's empty rows are not
  // worth a cell of ink more than its box shows.
  const int rowCount = std::max(down, static_cast<int>(rows.size()));

  PreparedItem cell = text;
  // The copy drops the measurement of the source, which belongs to the whole text rather than to
  // one character.
  cell.measuredText.reset();
  cell.style.hAlign = HAlign::Center;
  cell.style.vAlign = VAlign::Center;
  cell.style.wordWrap = false;
  cell.style.gapX = cell.style.gapY = 0;
  // Only a framed text gets cell frames, and then each cell is closed on all four sides whichever
  // sides the source had.
  if (cell.frame.sides)
    cell.frame.sides = FrameSpec::Left | FrameSpec::Right | FrameSpec::Top | FrameSpec::Bottom;
  std::vector<PreparedItem> items;
  items.reserve(static_cast<std::size_t>(rowCount) * across);
  for (int row = 0; row < rowCount; ++row) {
    const QList<uint> characters = row < static_cast<int>(rows.size()) ? rows[row] : QList<uint>();
    for (int column = 0; column < across; ++column) {
      cell.rect = QRectF(box.left() + column * (width + cells.horzSpacing),
                         box.top() + row * (height + cells.vertSpacing), width, height);
      // Code points rather than UTF-16 units are split, so a character outside the basic plane
      // fills one cell instead of two halves.
      cell.text = column < characters.size()
                      ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[column]), 1)
                      : QString();
      items.push_back(cell);
    }
  }
  return items;
}

}  // namespace qor::report
