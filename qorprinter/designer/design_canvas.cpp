/*
 * Draws the current page of a DesignDocument and turns mouse and key input into document edits.
 * Page coordinates map to widget coordinates through scale() plus a fixed grey border. The
 * widget's fixed size follows the paper at that scale and is recomputed on every change or page
 * switch. During a drag only dragRect_ changes and the document is edited once, on release, while
 * each key press edits the document directly.
 */
#include "design_canvas.h"

#include "element_painter.h"
#include "kept_object_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qor::designer {

using namespace qor::report;

namespace {

// Grey border around the paper, in screen pixels.
constexpr double kBorder = 20;
// Side of a square resize handle in screen pixels; handleAt widens it by 2 pixels on each side for
// hit testing.
constexpr double kHandleSize = 6;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;

}  // namespace

DesignCanvas::DesignCanvas(DesignDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setObjectName(QStringLiteral("DesignCanvas"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  connect(&document_, &DesignDocument::changed, this, [this] {
    updateCanvasSize();
    update();
  });
  connect(&document_, &DesignDocument::selectionChanged, this, qOverload<>(&QWidget::update));
  connect(&document_, &DesignDocument::pageSwitched, this, [this] {
    updateCanvasSize();
    update();
  });
  updateCanvasSize();
}

double DesignCanvas::scale() const {
  // At 100 % zoom on a 96 dpi screen one template pixel is one screen pixel; on a 144 dpi screen
  // it is 1.5.
  return zoom_ * logicalDpiX() / 96.0;
}

void DesignCanvas::setZoom(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (qFuzzyCompare(zoom, zoom_)) return;
  zoom_ = zoom;
  updateCanvasSize();
  update();
  emit zoomChanged(zoom_);
}

QPointF DesignCanvas::toPage(QPointF widgetPoint) const {
  // Inverse of toWidget: with scale 2, widget point (120, 60) becomes page point (50, 20).
  return (widgetPoint - QPointF(kBorder, kBorder)) / scale();
}

QPointF DesignCanvas::toWidget(QPointF pagePoint) const {
  return pagePoint * scale() + QPointF(kBorder, kBorder);
}

QSize DesignCanvas::sizeHint() const {
  const QRectF paper = document_.paperRect();
  // Paper at scale plus the border on both sides, rounded up; an A4 page at scale 1 is about 794
  // by 1123 pixels before the 40 border pixels are added.
  return QSize(qCeil(paper.width() * scale() + 2 * kBorder),
               qCeil(paper.height() * scale() + 2 * kBorder));
}

void DesignCanvas::updateCanvasSize() {
  setFixedSize(sizeHint());
}

void DesignCanvas::setPendingObject(std::optional<ObjectKind> kind) {
  pending_ = kind;
  setCursor(kind ? Qt::CrossCursor : Qt::ArrowCursor);
}

QRectF DesignCanvas::shownRect(ElementRef element) const {
  // While a drag is in progress the selected element is drawn at dragRect_, not at its stored
  // place.
  if (dragHandle_ != None && element == document_.selection()) return dragRect_;
  // A band being dragged takes its objects along.
  const ElementRef selected = document_.selection();
  const QRectF rect = document_.rectOf(element);
  // Only the vertical shift of the band's top is applied, so resizing a band by its bottom handle
  // leaves its objects where they are.
  if (dragHandle_ != None && selected.isBand() && element.band == selected.band)
    return rect.translated(0, dragRect_.top() - dragOrigin_.top());
  return rect;
}

void DesignCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
  painter.translate(kBorder, kBorder);
  painter.scale(scale(), scale());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  const ReportPage& page = document_.page();
  painter.fillRect(document_.paperRect(), Qt::white);
  painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0, Qt::DashLine));
  painter.drawRect(document_.printableRect());

  const auto& bands = page.bands;
  // Three passes: every band first, then paintKeptObjects for each band, then each object, so no
  // band is painted over another band's content.
  for (int b = 0; b < static_cast<int>(bands.size()); ++b)
    paintBand(painter, bands[b], shownRect({b, -1}));
  for (int b = 0; b < static_cast<int>(bands.size()); ++b)
    paintKeptObjects(painter, bands[b], shownRect({b, -1}),
                     bands[b].parentFont ? page.font : bands[b].font);
  for (int b = 0; b < static_cast<int>(bands.size()); ++b)
    for (int o = 0; o < static_cast<int>(bands[b].objects.size()); ++o)
      paintObject(painter, *bands[b].objects[o], shownRect({b, o}),
                  bands[b].parentFont ? page.font : bands[b].font);  // as it prints

  // The selection outline and handles are drawn in widget pixels, so they keep their size at any
  // zoom.
  painter.resetTransform();
  const ElementRef selected = document_.selection();
  if (selected.isPage()) return;
  painter.setPen(QPen(QColor(0x20, 0x60, 0xE0), 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  const QRectF shown = shownRect(selected);
  painter.drawRect(QRectF(toWidget(shown.topLeft()), toWidget(shown.bottomRight())));
  painter.setPen(Qt::black);
  painter.setBrush(QColor(0x20, 0x60, 0xE0));
  for (const auto& handle : handleRects()) painter.drawRect(handle.second);
}

QList<QPair<int, QRectF>> DesignCanvas::handleRects() const {
  QList<QPair<int, QRectF>> handles;
  const ElementRef selected = document_.selection();
  if (selected.isPage()) return handles;
  const QRectF shown = shownRect(selected);
  const QRectF r(toWidget(shown.topLeft()), toWidget(shown.bottomRight()));
  // Each handle is a kHandleSize square centred on a point of the selection's outline and tagged
  // with Handle flags; corners combine two flags, for example Top | Left is 5.
  const auto at = [&](int handle, QPointF centre) {
    handles.append({handle, QRectF(centre - QPointF(kHandleSize / 2, kHandleSize / 2),
                                   QSizeF(kHandleSize, kHandleSize))});
  };
  const double midX = r.center().x(), midY = r.center().y();
  at(Bottom, {midX, r.bottom()});  // a band is resized only by its bottom edge
  if (selected.isBand()) return handles;
  at(Top, {midX, r.top()});
  at(Left, {r.left(), midY});
  at(Right, {r.right(), midY});
  at(Top | Left, r.topLeft());
  at(Top | Right, r.topRight());
  at(Bottom | Left, r.bottomLeft());
  at(Bottom | Right, r.bottomRight());
  return handles;
}

int DesignCanvas::handleAt(QPointF widgetPoint) const {
  // The first handle whose widened rectangle contains the point wins, and the bottom handle is
  // checked first.
  for (const auto& handle : handleRects())
    if (handle.second.adjusted(-2, -2, 2, 2).contains(widgetPoint)) return handle.first;
  return None;
}

void DesignCanvas::mousePressEvent(QMouseEvent* event) {
  setFocus();
  if (event->button() != Qt::LeftButton) return;
  const QPointF point = toPage(event->position());
  // A pending object is placed by this click whatever it hits; the pending state is cleared first,
  // so a refused click also ends it.
  if (pending_) {
    const ElementRef under = document_.elementAt(point);
    const ObjectKind kind = *pending_;
    setPendingObject(std::nullopt);
    if (under.isPage()) {
      emit placementRefused();
      return;
    }
    document_.select(document_.addObject(kind, under.band, point));
    return;
  }
  int handle = handleAt(event->position());
  // Off every handle, the click selects what lies under it and, unless that is the page, starts
  // moving its body.
  if (handle == None) {
    document_.select(document_.elementAt(point));
    if (document_.selection().isPage()) return;
    handle = Body;
  }
  dragHandle_ = handle;
  dragStart_ = point;
  // dragOrigin_ and dragRect_ start equal; if they are still equal at release, no edit is
  // recorded.
  dragOrigin_ = dragRect_ = document_.rectOf(document_.selection());
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (dragHandle_ == None) return;
  // Each move recomputes the rectangle from the press point and the original rectangle, so errors
  // do not accumulate across moves.
  const QPointF delta = toPage(event->position()) - dragStart_;
  QRectF r = dragOrigin_;
  const bool band = document_.selection().isBand();
  if (dragHandle_ == Body) {
    r.translate(band ? 0 : delta.x(), delta.y());
  } else {
    // Each edge moves by the delta but cannot pass the opposite edge: dragging the left handle 30
    // pixels right on a 20-wide rectangle leaves zero width at its right edge.
    if (dragHandle_ & Left) r.setLeft(std::min(r.left() + delta.x(), r.right()));
    if (dragHandle_ & Right) r.setRight(std::max(r.right() + delta.x(), r.left()));
    if (dragHandle_ & Top) r.setTop(std::min(r.top() + delta.y(), r.bottom()));
    if (dragHandle_ & Bottom) r.setBottom(std::max(r.bottom() + delta.y(), r.top()));
  }
  dragRect_ = r;
  update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (dragHandle_ == None || event->button() != Qt::LeftButton) return;
  dragHandle_ = None;
  // setRect may move an object into another band, so the reference it returns is selected.
  if (dragRect_ != dragOrigin_)
    document_.select(document_.setRect(document_.selection(), dragRect_));
  update();
}

void DesignCanvas::keyPressEvent(QKeyEvent* event) {
  const ElementRef selected = document_.selection();
  QPointF step;
  switch (event->key()) {
    case Qt::Key_Left:
      step = {-1, 0};
      break;
    case Qt::Key_Right:
      step = {1, 0};
      break;
    case Qt::Key_Up:
      step = {0, -1};
      break;
    case Qt::Key_Down:
      step = {0, 1};
      break;
    case Qt::Key_Delete:
      document_.remove(selected);
      return;
    case Qt::Key_Escape:
      setPendingObject(std::nullopt);
      document_.select({});
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  if (selected.isPage()) return;
  // One pixel per press; with Ctrl a millimetre-sized step of four pixels.
  if (event->modifiers() & Qt::ControlModifier) step *= 4;
  // Shift with an arrow resizes by the step, for example Ctrl+Shift+Left narrows by 4 pixels;
  // repeated presses on one element merge into one undo step in the document.
  if (event->modifiers() & Qt::ShiftModifier)
    document_.select(document_.resizeBy(selected, QSizeF(step.x(), step.y())));
  else
    document_.select(document_.nudge(selected, step));
}

}  // namespace qor::designer
