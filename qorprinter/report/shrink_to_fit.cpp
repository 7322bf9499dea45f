#include "shrink_to_fit.h"

#include "text_layout.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <cmath>

namespace qor::report {

namespace {

// Each size tried is this much smaller than the one before (pixels), or more for a very large
// font, so that no more than about fifty sizes are tried.
constexpr double kSizeStep = 0.5;
constexpr double kMostSizesTried = 48;
// Names, schools and regions are short; a text longer than this is no such value (a template
// gone wrong) and prints as it stands rather than being measured again and again.
constexpr qsizetype kLongestFittedText = 2000;
// A box grows no further than this (pixels, well past a page) for a text that does not fit.
constexpr double kTallestGrownBox = 20000;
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
  if (item.text.isEmpty() || item.text.size() > kLongestFittedText) return;
  TextStyle style = item.style;
  const double designed = std::abs(style.font.height);
  const double sign = style.font.height < 0 ? -1 : 1;
  if (!std::isfinite(designed) || designed <= kSmallestFittedPixels / 2) return;
  const double step = std::max(kSizeStep, (designed - kSmallestFittedPixels) / kMostSizesTried);
  for (double size = designed; size >= kSmallestFittedPixels - kTolerance; size -= step) {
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
  const double needed = textHeight(item.text, style, across, kTallestGrownBox);
  if (turned)
    item.rect.setWidth(std::max(item.rect.width(), needed));
  else
    item.rect.setHeight(std::max(item.rect.height(), needed));
}

}  // namespace qor::report
