/*
 * Stacks the prepared pages in one vertical column and draws only the pages in sight onto the
 * viewport. The page tops are kept at zoom 1, and every screen position is those values times
 * `zoom_` minus the scroll-bar values. `updateGeometry_` must run whenever the report, the zoom or
 * the viewport size changes, because the scroll ranges, `pageRect` and the current page all depend
 * on `tops_`. Rendered pages are cached as pixmaps for the current zoom, and the cache is emptied
 * whenever the zoom or the report changes.
 */
#include "preview_pages_view.h"

#include "page_renderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace qor::preview {

namespace {
constexpr double kGap = 16;  // pixels between pages and around them, at zoom 1
}

PreviewPagesView::PreviewPagesView(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("PreviewPages"));
  // A dark backdrop makes the white pages and their drop shadows stand out.
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(40);
}

// Only a pointer is kept, so the report must stay alive until another one is set or the view is
// destroyed. Null shows the "no pages" message.
void PreviewPagesView::setReport(const report::PreparedReport* report) {
  report_ = report;
  pixmaps_.clear();
  highlightPage_ = -1;
  currentPage_ = 0;
  updateGeometry_();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

int PreviewPagesView::pageCount() const {
  return report_ ? static_cast<int>(report_->pages.size()) : 0;
}

// For example, two pages 1000 pixels high give tops 16 and 1032 and a content height of 2048. At
// zoom 0.5 the vertical range is then 0 to 1024 minus the viewport height, or 0 if the viewport is
// taller.
void PreviewPagesView::updateGeometry_() {
  tops_.clear();
  double y = kGap, widest = 0;
  for (int i = 0; i < pageCount(); ++i) {
    tops_.push_back(y);
    const QSizeF size = report_->pages[i].sizePixels();
    y += size.height() + kGap;
    widest = std::max(widest, size.width());
  }
  contentHeight_ = y;
  contentWidth_ = widest + 2 * kGap;
  verticalScrollBar()->setRange(0, std::max(0, int(contentHeight_ * zoom_) - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setRange(0, std::max(0, int(contentWidth_ * zoom_) - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

QRectF PreviewPagesView::pageRect(int page) const {
  if (page < 0 || page >= pageCount()) return {};
  const QSizeF size = report_->pages[page].sizePixels() * zoom_;
  // Centres the page across the wider of the content and the viewport, keeping at least one scaled
  // gap from the left. With a viewport 1200 wide, content 832 wide and an 800-wide page at zoom 1,
  // x is (1200 − 800) / 2 = 200.
  const double x =
      std::max(kGap * zoom_,
               (std::max(contentWidth_ * zoom_, double(viewport()->width())) - size.width()) / 2);
  return QRectF(QPointF(x, tops_[page] * zoom_), size);
}

void PreviewPagesView::setZoom(double zoom) {
  zoom = std::clamp(zoom, 0.1, 8.0);
  // Nearly equal zooms are ignored, so the pixmaps are not thrown away for no visible change.
  if (std::abs(zoom - zoom_) < 1e-6) return;
  const int page = currentPage_;
  zoom_ = zoom;
  pixmaps_.clear();
  updateGeometry_();
  // Scrolls back to the page shown before the zoom, since every page top moves when the zoom
  // changes.
  goToPage(page);
  viewport()->update();
  emit zoomChanged(zoom_);
}

void PreviewPagesView::fitWidth() {
  if (!pageCount()) return;
  const double width = report_->pages[currentPage_].sizePixels().width() + 2 * kGap;
  // For example, a viewport 1000 wide and a page 800 wide give (1000 − 4) / 832, a zoom of about
  // 1.197.
  setZoom((viewport()->width() - 4) / width);
}

void PreviewPagesView::fitPage() {
  if (!pageCount()) return;
  const QSizeF size = report_->pages[currentPage_].sizePixels() + QSizeF(2 * kGap, 2 * kGap);
  setZoom(std::min((viewport()->width() - 4) / size.width(),
                   (viewport()->height() - 4) / size.height()));
}

void PreviewPagesView::goToPage(int page) {
  if (!pageCount()) return;
  page = std::clamp(page, 0, pageCount() - 1);
  // Puts the gap above the page at the top of the viewport, so page 0 goes to scroll value 0. The
  // scroll bar clamps values past the end, which affects the last pages.
  verticalScrollBar()->setValue(int(pageRect(page).top() - kGap * zoom_));
  if (currentPage_ != page) {
    currentPage_ = page;
    emit currentPageChanged(page);
  }
}

void PreviewPagesView::highlight(int page, const QRectF& itemRect) {
  highlightPage_ = page;
  highlightRect_ = itemRect;
  if (page >= 0) {
    goToPage(page);
    const QRectF onScreen = itemRect.translated(0, 0);
    // Scrolls again after `goToPage` so that the item's top sits a third of the way down the
    // viewport.
    const int y = int(pageRect(page).top() + onScreen.top() * zoom_) - viewport()->height() / 3;
    verticalScrollBar()->setValue(std::max(0, y));
  }
  viewport()->update();
}

void PreviewPagesView::updateCurrentPage() {
  if (!pageCount()) return;
  // The current page is the one whose top is at or above a point a third of the way down the view,
  // measured at zoom 1. With tops 16 and 1032, scroll 900, a viewport 600 high and zoom 1, this
  // point is at 1100, and `upper_bound` lands past both tops, giving page 1.
  const double middle = (verticalScrollBar()->value() + viewport()->height() / 3.0) / zoom_;
  const auto it = std::upper_bound(tops_.begin(), tops_.end(), middle);
  const int page = std::max(0, int(it - tops_.begin()) - 1);
  if (page != currentPage_) {
    currentPage_ = page;
    emit currentPageChanged(page);
  }
}

// Nothing is moved pixel by pixel: `paintEvent` reads the scroll-bar values and redraws the whole
// viewport.
void PreviewPagesView::scrollContentsBy(int, int) {
  updateCurrentPage();
  viewport()->update();
}

void PreviewPagesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateGeometry_();
}

QPixmap PreviewPagesView::pagePixmap(int page) {
  if (QPixmap* cached = pixmaps_.object(page)) return *cached;
  const QSize size = pageRect(page).size().toSize();
  const qreal ratio = devicePixelRatioF();
  // The pixmap is created at the screen's device pixel ratio, so pages stay sharp on high-density
  // screens.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.scale(zoom_, zoom_);
  renderPage(painter, report_->pages[page], report::RenderTarget::Screen);
  painter.end();
  // The cache takes ownership of the copy and holds at most 12 pages, evicting older ones.
  pixmaps_.insert(page, new QPixmap(pixmap));
  return pixmap;
}

void PreviewPagesView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  if (!pageCount()) {
    painter.setPen(palette().color(QPalette::BrightText));
    painter.drawText(viewport()->rect(), Qt::AlignCenter,
                     QStringLiteral("Отчёт не содержит страниц"));
    return;
  }
  const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
  const QRectF visible(scroll, viewport()->size());
  const double top = visible.top() / zoom_;
  auto it = std::upper_bound(tops_.begin(), tops_.end(), top);
  // Drawing starts at the page that covers the top edge of the view and stops at the first page
  // below the bottom edge.
  for (int page = std::max(0, int(it - tops_.begin()) - 1); page < pageCount(); ++page) {
    const QRectF rect = pageRect(page);
    if (rect.top() > visible.bottom()) break;
    if (!rect.intersects(visible)) continue;
    const QRectF onScreen = rect.translated(-scroll);
    painter.fillRect(onScreen.translated(3, 3), QColor(0, 0, 0, 80));
    painter.drawPixmap(onScreen.topLeft(), pagePixmap(page));
    if (page == highlightPage_) {
      // The mark is stored in page coordinates at zoom 1, so it is scaled by the zoom and offset
      // by the page's position on screen.
      QRectF mark(onScreen.topLeft() + highlightRect_.topLeft() * zoom_,
                  highlightRect_.size() * zoom_);
      painter.setPen(QPen(QColor(255, 140, 0), 2));
      painter.fillRect(mark, QColor(255, 200, 0, 70));
      painter.drawRect(mark);
    }
  }
}

}  // namespace qor::preview
