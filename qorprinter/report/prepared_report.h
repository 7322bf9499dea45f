#pragma once
// A report after preparation: pages of positioned items with their final texts, ready to be
// drawn on the screen, a printer or a PDF file. Coordinates are pixels at 96 dpi from the
// top-left corner of the paper.

#include "barcode.h"
#include "template_model.h"
#include "units.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qor::report {

struct TextStyle {
  FontSpec font;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wordWrap = true;
  double gapX = 2, gapY = 1;
  double lineSpacing = 2;
  int rotation = 0;
  // The text holds the few HTML tags text_markup.h reads (bold, colours...).
  bool htmlTags = false;
  // A dot-matrix text: every character takes one cell this wide, every line one this tall
  // (see dot_matrix.h). Zero for ordinary text.
  double cellWidth = 0, cellHeight = 0;
};

// A text's lines as the engine laid them out (text_layout.h).
struct LaidOutText;

struct PreparedItem {
  enum class Kind { Text, Line, Shape, Picture, Barcode, Gradient };
  Kind kind = Kind::Text;
  QString objectName;
  QRectF rect;
  // Shown in the preview but left off paper and PDF.
  bool printable = true;

  QString text;
  TextStyle style;
  // The text's lines as laid out when its height was measured, drawn from while they are kept.
  std::weak_ptr<const LaidOutText> measuredText;
  FrameSpec frame;
  TemplateColor fill = kNoColor;
  ShapeObject::Shape shape = ShapeObject::Shape::Rectangle;
  bool diagonal = false;
  LineArrows arrows;  // a line's heads
  // A gradient runs from `fill` to `fillEnd`.
  TemplateColor fillEnd = kNoColor;
  GradientObject::Style gradient = GradientObject::Style::Horizontal;
  QImage image;
  bool stretched = true, keepAspectRatio = true, center = false;
  // A barcode: the encoded symbol, drawn to fill the rectangle, with `text` under linear ones
  // in the style's font when it is not empty.
  std::shared_ptr<const BarcodeSymbol> barcode;
};

struct PreparedPage {
  QSizeF sizeMm{210, 297};
  bool landscape = false;
  std::vector<PreparedItem> items;
  QSizeF sizePixels() const { return sizeMm * kPixelsPerMm; }
  // All text on the page in reading order, for search.
  QString text() const;
};

struct PreparedReport {
  std::vector<PreparedPage> pages;
  // What went wrong while preparing (an expression naming a missing field...) and what the
  // template holds that this program skips; the preview shows them.
  QStringList messages;
  // What the template keeps and this program skips without a change to the pages (the
  // template's notes); shown on request only.
  QStringList notes;
};

}  // namespace qor::report
