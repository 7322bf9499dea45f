#include "shrink_to_fit.h"

#include "text_layout.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <cmath>

namespace qor::report {

namespace {

// Each size tried is this much smaller than the one before (pixels).
constexpr double kSizeStep = 0.5;
// Room for rounding in the measurements, so that an exact fit counts as a fit.
constexpr double kTolerance = 0.01;

// Width of the widest piece of the text that cannot be split between lines: a word, or the part
// of a hyphenated name up to and including its hyphen ("Константинопольская-").
double widestUnbreakable(const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  double widest = 0;
  qsizetype start = 0;
  while (breaks.toNextBoundary() >= 0) {
    const qsizetype end = breaks.position();
    widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
    start = end;
  }
  return widest;
}

bool fits(const QString& text, const TextStyle& style, QSizeF box) {
  if (style.rotation == 90 || style.rotation == 270) box.transpose();
  if (style.wordWrap) {
    if (widestUnbreakable(text, qtFont(style.font)) > box.width() - 2 * style.gapX + kTolerance)
      return false;
  } else if (textWidth(text, style) > box.width() + kTolerance) {
    return false;
  }
  return textHeight(text, style, box.width(), box.height()) <= box.height() + kTolerance;
}

}  // namespace

void shrinkTextToFit(PreparedItem& item) {
  if (item.text.isEmpty()) return;
  TextStyle style = item.style;
  const double designed = std::abs(style.font.height);
  const double sign = style.font.height < 0 ? -1 : 1;
  for (double size = designed; size >= kSmallestFittedPixels - kTolerance; size -= kSizeStep) {
    style.font.height = sign * size;
    if (fits(item.text, style, item.rect.size())) {
      item.style = style;
      return;
    }
  }
  // Even the smallest readable size needs more room: print at it and let the box grow down, so
  // that nothing of the text is lost.
  style.font.height = sign * std::min(designed, kSmallestFittedPixels);
  style.wordWrap = true;
  item.style = style;
  const bool turned = style.rotation == 90 || style.rotation == 270;
  const double across = turned ? item.rect.height() : item.rect.width();
  const double needed = textHeight(item.text, style, across, 1e6);
  if (turned)
    item.rect.setWidth(std::max(item.rect.width(), needed));
  else
    item.rect.setHeight(std::max(item.rect.height(), needed));
}

}  // namespace qor::report
