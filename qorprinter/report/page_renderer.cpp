/*
 * Paints prepared pages with a QPainter. renderPage walks a page's items in order and hands each
 * to the routine for its kind, so later items paint over earlier ones. paintPages sets each device
 * page's size and orientation from the prepared page, scales 96-dpi pixels to the device's
 * resolution and calls renderPage. exportPdf runs this into an in-memory 600-dpi QPdfWriter under
 * fast compression, then rewrites the result's ToUnicode maps before writing the file.
 */
#include "page_renderer.h"

#include "gradient_fill.h"
#include "pdf_compression.h"
#include "pdf_logical_text.h"
#include "report_error.h"
#include "text_layout.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace qor::report {

namespace {

QColor colorOf(TemplateColor c) {
  return drawingColor(c, ColorUse::Fill);
}

QPen penOf(const FrameSpec& frame) {
  // The width is at least 0.1, so a frame of width 0 still draws a thin line. Square caps carry
  // each line half its width past its ends, so frame sides meet at the corners. Styles not listed
  // here, Double among them, stay solid; strokeLine turns Double into two lines.
  QPen pen(drawingColor(frame.color, ColorUse::Line), std::max(0.1, frame.width));
  pen.setCapStyle(Qt::SquareCap);
  switch (frame.style) {
    case FrameSpec::LineStyle::Dash:
      pen.setStyle(Qt::DashLine);
      break;
    case FrameSpec::LineStyle::Dot:
      pen.setStyle(Qt::DotLine);
      break;
    case FrameSpec::LineStyle::DashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
    case FrameSpec::LineStyle::DashDotDot:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    default:
      break;
  }
  return pen;
}

// A frame side or a line object, with the pen already set: one line, or for a double line two
// thin ones, one on each side of where a single line would be.
void strokeLine(QPainter& painter, const FrameSpec& frame, QPointF a, QPointF b) {
  if (frame.style != FrameSpec::LineStyle::Double) {
    painter.drawLine(a, b);
    return;
  }
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  if (length == 0) return;
  // The unit normal to a→b scaled by the frame width. For example, (0,0)→(10,0) with width 1 gives
  // offset (0,1), so the two lines run at y=1 and y=-1. A zero-length double line has no direction
  // and draws nothing.
  const QPointF offset(-d.y() / length * frame.width, d.x() / length * frame.width);
  painter.drawLine(a + offset, b + offset);
  painter.drawLine(a - offset, b - offset);
}

void drawLine(QPainter& painter, const FrameSpec& frame, QPointF a, QPointF b) {
  painter.setPen(penOf(frame));
  strokeLine(painter, frame, a, b);
}

// The pen is made once for all sides. Each side is a path of its own: where two sides meet, a
// path holding both would be filled once, lighter at the corner than two overlapping lines.
void drawFrame(QPainter& painter, const QRectF& r, const FrameSpec& frame) {
  if (!frame.sides) return;
  const std::pair<FrameSpec::Side, QLineF> sides[] = {
      {FrameSpec::Top, QLineF(r.topLeft(), r.topRight())},
      {FrameSpec::Bottom, QLineF(r.bottomLeft(), r.bottomRight())},
      {FrameSpec::Left, QLineF(r.topLeft(), r.bottomLeft())},
      {FrameSpec::Right, QLineF(r.topRight(), r.bottomRight())},
  };
  painter.setPen(penOf(frame));
  for (const auto& [side, line] : sides)
    if (frame.sides & side) strokeLine(painter, frame, line.p1(), line.p2());
}

// The shadow an object casts: a strip along its right side and one under it, both moved down
// and right by their width, as if lit from the top left.
void drawDropShadow(QPainter& painter, const QRectF& r, const FrameSpec& frame) {
  const double w = frame.shadowWidth;
  if (w <= 0) return;
  const QColor colour = drawingColor(frame.shadowColor, ColorUse::Fill);
  // For a 100×50 rectangle at (0,0) with a width of 3, the right strip is 3×50 at (100,3) and the
  // bottom strip 97×3 at (3,50). The two strips meet under the corner without overlapping.
  painter.fillRect(QRectF(r.right(), r.top() + w, w, r.height()), colour);
  painter.fillRect(QRectF(r.left() + w, r.bottom(), r.width() - w, w), colour);
}

void drawShape(QPainter& painter, const PreparedItem& item) {
  painter.setPen(penOf(item.frame));
  painter.setBrush(item.fill == kNoColor ? QBrush(Qt::NoBrush) : QBrush(colorOf(item.fill)));
  const QRectF& r = item.rect;
  switch (item.shape) {
    case ShapeObject::Shape::Rectangle:
      painter.drawRect(r);
      break;
    case ShapeObject::Shape::RoundRectangle: {
      // The corner radius is a quarter of the shorter side, so a 40×100 shape gets corners of
      // radius 10.
      const double radius = std::min(r.width(), r.height()) / 4;
      painter.drawRoundedRect(r, radius, radius);
      break;
    }
    case ShapeObject::Shape::Ellipse:
      painter.drawEllipse(r);
      break;
    case ShapeObject::Shape::Triangle:
      painter.drawPolygon(
          QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
      break;
    case ShapeObject::Shape::Diamond:
      painter.drawPolygon(
          QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                     QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
      break;
    case ShapeObject::Shape::DiagOne:
      painter.drawLine(r.bottomLeft(), r.topRight());
      break;
    case ShapeObject::Shape::DiagTwo:
      painter.drawLine(r.topLeft(), r.bottomRight());
      break;
  }
  // Reset so that later polygons and rectangles drawn with this painter do not inherit the shape's
  // fill.
  painter.setBrush(Qt::NoBrush);
}

void drawPicture(QPainter& painter, const PreparedItem& item) {
  if (item.image.isNull()) return;
  QRectF target = item.rect;
  const QSizeF natural = item.image.size();
  // Unstretched pictures keep their pixel size from the item's top-left. Stretched pictures fill
  // the rectangle exactly unless they keep their aspect ratio, in which case they fit inside it: a
  // 200×100 image in a 50×50 item becomes 50×25.
  if (!item.stretched) {
    target.setSize(natural);
  } else if (item.keepAspectRatio) {
    target.setSize(natural.scaled(item.rect.size(), Qt::KeepAspectRatio));
  }
  if (item.center) target.moveCenter(item.rect.center());
  painter.save();
  // The clip crops an unscaled image larger than its item; save and restore keep the clip away
  // from later items.
  painter.setClipRect(item.rect, Qt::IntersectClip);
  painter.drawImage(target, item.image);
  painter.restore();
}

// The symbol fills the box (two-dimensional ones keep their squares), with the text of a linear
// one in a line of its own under the bars.
void drawBarcode(QPainter& painter, const PreparedItem& item) {
  if (item.fill != kNoColor) painter.fillRect(item.rect, colorOf(item.fill));
  if (!item.barcode || item.barcode->size.isEmpty()) return;
  const BarcodeSymbol& symbol = *item.barcode;
  painter.save();
  QRectF box = item.rect;
  // Brings any angle into 0..359, so -90 becomes 270; angles that are not right angles draw
  // unrotated.
  const int rotation = ((item.style.rotation % 360) + 360) % 360;
  if (rotation == 90 || rotation == 180 || rotation == 270) {
    painter.translate(box.center());
    // The painter turns around the box's centre, with width and height swapped for 90 and 270, so
    // the layout below always works in an upright box centred on the origin.
    painter.rotate(-rotation);
    const QSizeF size = rotation == 180 ? box.size() : box.size().transposed();
    box = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
  }
  QRectF bars = box;
  double textLine = 0;
  if (symbol.twoDimensional) {
    bars.setSize(symbol.size.scaled(box.size(), Qt::KeepAspectRatio));
    bars.moveCenter(box.center());
  } else if (!item.text.isEmpty() && box.height() > 2.5 * std::abs(item.style.font.height)) {
    textLine = std::abs(item.style.font.height) * 1.25;
    bars.setBottom(box.bottom() - textLine);
  }
  // Symbol units become pixels separately on each axis, so linear bars stretch to the box in both
  // directions.
  const double sx = bars.width() / symbol.size.width(), sy = bars.height() / symbol.size.height();
  // Without pieces, the item's whole text fills the line under the bars; with pieces, only the
  // pieces are drawn, each at its own position in the symbol.
  if (textLine > 0 && symbol.textPieces.empty())
    drawText(painter, QRectF(box.left(), bars.bottom(), box.width(), textLine), item.text,
             item.style);
  for (const BarcodeSymbol::TextPiece& piece : symbol.textPieces) {
    if (textLine == 0) break;
    // A piece is placed by one of its edges or its middle, as wide as it needs.
    TextStyle style = item.style;
    if (piece.small) style.font.height *= 0.7;
    const double x = bars.left() + piece.x * sx, width = box.width();
    QRectF place(x - width / 2, bars.bottom(), width, textLine);
    style.hAlign = HAlign::Center;
    if (piece.alignment == Qt::AlignLeft) {
      place.moveLeft(x);
      style.hAlign = HAlign::Left;
    } else if (piece.alignment == Qt::AlignRight) {
      place.moveRight(x);
      style.hAlign = HAlign::Right;
    }
    drawText(painter, place, piece.text, style);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // Guard bars reach half way down the line of digits, or end with the others without it.
  const double guardsEnd = bars.bottom() + textLine / 2;
  for (const QRectF& r : symbol.bars) {
    QRectF drawn(bars.left() + r.x() * sx, bars.top() + r.y() * sy, r.width() * sx,
                 r.height() * sy);
    // A bar ending more than 0.01 below the bar area counts as a guard bar and is carried to
    // guardsEnd; with no text line, guardsEnd is the bars' own bottom.
    if (drawn.bottom() > bars.bottom() + 0.01) drawn.setBottom(guardsEnd);
    painter.drawRect(drawn);
  }
  painter.restore();
}

}  // namespace

void renderPage(QPainter& painter, const PreparedPage& page, RenderTarget target) {
  painter.save();
  // Only the screen gets antialiased lines and shapes; text and scaled pictures are smoothed for
  // both targets.
  painter.setRenderHint(QPainter::Antialiasing, target == RenderTarget::Screen);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const PreparedItem& item : page.items) {
    // Non-printing items are skipped only on paper, so the preview still shows them.
    if (!item.printable && target == RenderTarget::Paper) continue;
    // The shadow is drawn first so the item covers its own edge of it; lines cast none.
    if (item.frame.dropShadow && item.kind != PreparedItem::Kind::Line)
      drawDropShadow(painter, item.rect, item.frame);
    switch (item.kind) {
      case PreparedItem::Kind::Text:
        // Text items paint their fill, then the text, then the frame, so the frame lies over both.
        if (item.fill != kNoColor) painter.fillRect(item.rect, colorOf(item.fill));
        drawText(painter, item.rect, item.text, item.style, item.measuredText);
        drawFrame(painter, item.rect, item.frame);
        break;
      case PreparedItem::Kind::Line: {
        const QRectF& r = item.rect;
        drawLine(painter, item.frame, r.topLeft(),
                 item.diagonal ? r.bottomRight() : r.topLeft() + QPointF(r.width(), r.height()));
        if (item.arrows.any()) drawArrowHeads(painter, r.topLeft(), r.bottomRight(), item.arrows);
        break;
      }
      case PreparedItem::Kind::Shape:
        drawShape(painter, item);
        break;
      case PreparedItem::Kind::Picture:
        drawPicture(painter, item);
        drawFrame(painter, item.rect, item.frame);
        break;
      case PreparedItem::Kind::Barcode:
        drawBarcode(painter, item);
        drawFrame(painter, item.rect, item.frame);
        break;
      case PreparedItem::Kind::Gradient:
        drawGradient(painter, item);
        drawFrame(painter, item.rect, item.frame);
        break;
    }
  }
  painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const PreparedReport& report, int from, int to) {
  // The range is clamped to the report's pages. When from ends up past to, the list is empty,
  // nothing is painted and the result is true.
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(report.pages.size()) - 1);
  std::vector<int> pages;
  for (int i = from; i <= to; ++i) pages.push_back(i);
  return paintPages(device, report, pages, {});
}

bool paintPages(QPagedPaintDevice& device, const PreparedReport& report,
                const std::vector<int>& pages, const std::function<bool(int)>& pageDone) {
  // An empty list returns true without ever beginning a painter, so the device gets no page.
  if (pages.empty()) return true;
  auto layoutFor = [](const PreparedPage& page) {
    const QSizeF portrait = page.landscape ? page.sizeMm.transposed() : page.sizeMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
  };
  // The first page's layout is set before begin() so that the first device page takes it; each
  // later page sets its own before newPage() for the same reason.
  device.setPageLayout(layoutFor(report.pages.at(pages.front())));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const PreparedPage& page = report.pages.at(pages[i]);
    if (i > 0) {
      device.setPageLayout(layoutFor(page));
      if (!device.newPage()) return false;
    }
    painter.save();
    // Prepared pages are measured in 96-dpi pixels: at 600 dpi the scale is 6.25, so 96 pixels
    // span 600 device dots, one inch.
    const double scale = device.logicalDpiX() / 96.0;
    // Printers may not start drawing at the paper's corner; move back to it.
    const QRectF paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // The translation comes before the scale, so the paint rectangle's offset stays in device
    // pixels.
    painter.translate(-paintRect.left(), -paintRect.top());
    painter.scale(scale, device.logicalDpiY() / 96.0);
    renderPage(painter, page, RenderTarget::Paper);
    painter.restore();
    // pageDone gets the number of pages drawn so far, 1 after the first. Returning false stops
    // before the next newPage(), and the painter is still ended.
    if (pageDone && !pageDone(static_cast<int>(i) + 1)) break;
  }
  return painter.end();
}

void exportPdf(const PreparedReport& report, const QString& path, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  bool ok = true;
  {
    // Lives only inside this block, which also holds the writer, so every stream the writer
    // compresses uses the fast level and the PDF is finished in the buffer before it is read
    // below.
    const FastPdfCompression fastCompression;
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("QorPrinter"));
    if (!title.isEmpty()) writer.setTitle(title);
    if (report.pages.empty()) {
      QPainter painter(&writer);  // an empty report still gives a valid file with one blank page
      ok = painter.end();
    } else {
      ok = paintPages(writer, report, 0, static_cast<int>(report.pages.size()) - 1);
    }
  }
  // The ToUnicode maps are rewritten once the writer is gone. A failed paint, an empty result, a
  // file that will not open, a short write or a failed flush all throw the same ReportError.
  const QByteArray pdf = withLogicalArabicText(buffer.data());
  QFile file(path);
  if (!ok || pdf.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() ||
      !file.flush())
    throw ReportError(QStringLiteral("Не удалось сохранить PDF-файл «%1»").arg(path));
}

}  // namespace qor::report
