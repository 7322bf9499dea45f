#include "text_layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace qor::report {

namespace {

struct LaidOutText {
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  double height = 0;       // of the lines, without gaps
  bool truncated = false;  // lines past the height asked for were left out
};

// A line is never longer than this many characters when measured for its width.
constexpr qsizetype kMaxMeasuredLine = 20000;

QTextOption optionFor(const TextStyle& style) {
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(style.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                    : QTextOption::NoWrap);
  switch (style.hAlign) {
    case HAlign::Left:
      option.setAlignment(Qt::AlignLeft);
      break;
    case HAlign::Right:
      option.setAlignment(Qt::AlignRight);
      break;
    case HAlign::Center:
      option.setAlignment(Qt::AlignHCenter);
      break;
    case HAlign::Block:
      option.setAlignment(Qt::AlignJustify);
      break;
  }
  return option;
}

// Lays the text out in lines `lineWidth` wide until the lines reach `maxHeight`. Text that could
// not show above that height is never handed to the shaper: each paragraph is cut to the
// characters the remaining lines could hold at the narrowest glyph, which keeps the work
// proportional to the box, not to the text.
LaidOutText layOut(const QString& text, const TextStyle& style, double lineWidth,
                   double maxHeight) {
  LaidOutText result;
  const QFont font = qtFont(style.font);
  const QTextOption option = optionFor(style);
  const QFontMetricsF metrics(font);
  lineWidth = std::max(1.0, lineWidth);
  const double lineStep = std::max(1.0, metrics.height() + style.lineSpacing);
  const double narrowest = std::max(0.5, metrics.horizontalAdvance(u'i') / 2);
  const double linesLeft = std::ceil(std::max(0.0, maxHeight) / lineStep) + 1;
  double charBudget = linesLeft * (std::min(lineWidth, 1e6) / narrowest + 2);
  double y = 0;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
    const qsizetype next =
        end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    if (y > maxHeight || charBudget < 1) {
      result.truncated = true;
      break;
    }
    const qsizetype length = std::min<qsizetype>(end - start, qsizetype(charBudget));
    charBudget -= double(length) + 1;
    bool cut = length < end - start;
    auto layout = std::make_unique<QTextLayout>(text.mid(start, length), font);
    layout->setTextOption(option);
    layout->beginLayout();
    for (;;) {
      if (y > maxHeight) {
        const int lines = layout->lineCount();
        const QTextLine last = lines > 0 ? layout->lineAt(lines - 1) : QTextLine();
        const qsizetype shown = last.isValid() ? last.textStart() + last.textLength() : 0;
        cut = cut || shown < length;
        break;
      }
      QTextLine line = layout->createLine();
      if (!line.isValid()) break;
      line.setLineWidth(lineWidth);
      line.setPosition(QPointF(0, y));
      y += std::max(1.0, line.height() + style.lineSpacing);  // lines never go back up
    }
    layout->endLayout();
    result.paragraphs.push_back(std::move(layout));
    result.truncated = result.truncated || cut;
    start = next;
  }
  result.height = std::max(0.0, y - style.lineSpacing);
  return result;
}

}  // namespace

QString installedFamily(const QString& templateFamily) {
  static const QHash<QString, QString> equivalents = {
      {"arial", "Liberation Sans"},
      {"helvetica", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"microsoft sans serif", "Liberation Sans"},
      {"arial narrow", "Liberation Sans Narrow"},
      {"times new roman", "Liberation Serif"},
      {"times", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
      {"tahoma", "DejaVu Sans"},
      {"verdana", "DejaVu Sans"},
      {"segoe ui", "DejaVu Sans"},
      {"calibri", "Liberation Sans"},
      {"georgia", "DejaVu Serif"},
  };
  return equivalents.value(templateFamily.trimmed().toLower(), templateFamily);
}

QFont qtFont(const FontSpec& spec) {
  QFont font(installedFamily(spec.name));
  font.setPixelSize(std::max(1, qRound(std::abs(spec.height))));
  font.setBold(spec.style & FontSpec::Bold);
  font.setItalic(spec.style & FontSpec::Italic);
  font.setUnderline(spec.style & FontSpec::Underline);
  font.setStrikeOut(spec.style & FontSpec::StrikeOut);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

double textHeight(const QString& text, const TextStyle& style, double width, double maxHeight) {
  if (text.isEmpty()) return 0;
  return layOut(text, style, width - 2 * style.gapX, maxHeight).height + 2 * style.gapY;
}

double textWidth(const QString& text, const TextStyle& style) {
  const QFontMetricsF metrics(qtFont(style.font));
  double widest = 0;
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    QStringView line = QStringView(text).mid(start, std::min(end - start, kMaxMeasuredLine));
    if (line.endsWith(u'\r')) line.chop(1);
    widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    start = end + 1;
  }
  return std::ceil(widest) + 2 * style.gapX + 1;
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style) {
  if (text.isEmpty()) return;
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.setPen(drawingColor(style.font.color, ColorUse::Text));
  QRectF inner = box.adjusted(style.gapX, style.gapY, -style.gapX, -style.gapY);
  if (style.rotation == 90 || style.rotation == 270) {
    // Vertical text: lay out along the box's height, then turn the painter.
    painter.translate(box.center());
    painter.rotate(-style.rotation);
    inner = QRectF(-box.height() / 2 + style.gapX, -box.width() / 2 + style.gapY,
                   box.height() - 2 * style.gapX, box.width() - 2 * style.gapY);
  }
  // Only what fits in the box shows; a text too long for it starts at the top.
  const LaidOutText laid = layOut(text, style, inner.width(), inner.height());
  double top = inner.top();
  if (!laid.truncated && style.vAlign == VAlign::Center)
    top += (inner.height() - laid.height) / 2;
  else if (!laid.truncated && style.vAlign == VAlign::Bottom)
    top += inner.height() - laid.height;
  for (const auto& layout : laid.paragraphs) layout->draw(&painter, QPointF(inner.left(), top));
  painter.restore();
}

}  // namespace qor::report
