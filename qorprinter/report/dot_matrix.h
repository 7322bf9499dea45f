#pragma once
// Dot-matrix pages. A dot-matrix printer prints in its own fixed-pitch font on a grid of
// character cells: ten characters to the inch across (twelve or fifteen in its smaller pitches,
// about seventeen in condensed print, half as many in wide print) and six lines to the inch down.
// A template for such a printer places its texts on whole cells, every character takes one cell,
// and frames are drawn with box-drawing characters (─│┌┐└┘├┤┬┴┼ and the double ones) that reach
// the edges of their cells, so that a frame is one unbroken line across many cells. Here the
// grid is printed to scale on any printer or in PDF, the box-drawing characters as lines.

#include "prepared_report.h"
#include "template_model.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace qor::report {

// The page grid: a cell at ten characters and six lines to the inch, in pixels at 96 dpi.
inline constexpr double kDotMatrixColumn = 96.0 / 10;
inline constexpr double kDotMatrixRow = 96.0 / 6;

// What a dot-matrix text's "FontStyle" says: its pitch and emphasis. The attribute is a set,
// written either by names ("[fsxBold,fsxCondensed]") or as a number with one bit per name in
// the order of `kDotMatrixStyleNames`; names it does not know are left out.
struct DotMatrixStyle {
  enum Flag {
    Bold = 1 << 0,
    Italic = 1 << 1,
    Underline = 1 << 2,
    SuperScript = 1 << 3,
    SubScript = 1 << 4,
    Condensed = 1 << 5,
    Wide = 1 << 6,
    Pitch12 = 1 << 7,
    Pitch15 = 1 << 8,
  };
  int flags = 0;
  // The width of one character cell in pixels.
  double cellWidth() const;
};
DotMatrixStyle parseDotMatrixStyle(const QString& attribute);

// Moves the bands and objects of a dot-matrix page onto whole cells of its grid, the way the
// designer that made the page places them.
void snapToCharacterGrid(ReportPage& page);

// The text style of a dot-matrix text: the printer's font (`fontName`, scaled to the cells) in
// cells of its pitch, with no gaps between the text and its box.
TextStyle dotMatrixTextStyle(const MemoObject& memo);

// Text laid out in character cells (`style.cellWidth` > 0): the height its lines take in a box
// `width` wide, the width its longest line takes, and drawing it.
double cellTextHeight(const QString& text, const TextStyle& style, double width);
double cellTextWidth(const QString& text, const TextStyle& style);
void drawCellText(QPainter& painter, const QRectF& box, const QString& text,
                  const TextStyle& style);

}  // namespace qor::report
