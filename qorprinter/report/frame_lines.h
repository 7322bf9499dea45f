#pragma once
// The sides of framed objects, gathered while a page is drawn and stroked as few long lines.
//
// A table of texts (a statement's rows, a price list) frames every cell on all four sides: a
// cell's right side is its neighbour's left, a row's bottom the next row's top. Stroked one by
// one, each side is a path of its own in a PDF, written out and compressed; a page of a
// statement holds some 1,700 of them. Gathered, the sides that lie on one horizontal or
// vertical line and meet or overlap are stroked as one line.
//
// Gathering must not change what the page looks like. Sides are kept only where drawing them
// together covers the same pixels as drawing them apart: solid, opaque pens on a painter that
// does not antialias (paper and PDF; the screen's antialiased corners would darken where two
// sides cross). The kept sides are drawn when anything else is about to be drawn, except text
// in the pen's own colour: opaque ink over opaque ink of one colour looks the same in either
// order.

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <vector>

namespace qor::report {

class FrameLines {
 public:
  explicit FrameLines(QPainter& painter);
  FrameLines(const FrameLines&) = delete;
  FrameLines& operator=(const FrameLines&) = delete;
  // Strokes the lines with `pen`, now or later together with others.
  void add(const QPen& pen, const QLineF* lines, int count);
  // Before a plain text in `color` is drawn: the kept lines stay kept when it is their colour.
  void beforeText(const QColor& color);
  // Draws the kept lines: before anything else is drawn, and at the page's end.
  void flush();

 private:
  QPainter& painter_;
  bool gathering_;
  QPen pen_;
  std::vector<QLineF> lines_;
};

// The lines that cover what `lines` cover when stroked with a square-capped pen: horizontal and
// vertical ones on one line that meet or overlap are joined, repeats dropped; others stay.
std::vector<QLineF> joinedLines(const std::vector<QLineF>& lines);

}  // namespace qor::report
