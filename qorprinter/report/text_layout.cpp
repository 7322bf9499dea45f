#include "text_layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace qor::report {

namespace {

// Text in "no colour" or a system colour is the designer's window text, black.
QColor textColorOf(TemplateColor c) {
  return c == kNoColor ? QColor(Qt::black) : qtColor(c, Qt::black);
}

struct LaidOutText {
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  double height = 0;  // of the lines, without gaps
};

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

LaidOutText layOut(const QString& text, const TextStyle& style, double lineWidth) {
  LaidOutText result;
  const QFont font = qtFont(style.font);
  const QTextOption option = optionFor(style);
  QString normalized = text;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const QStringList paragraphs = normalized.split(u'\n');
  double y = 0;
  for (const QString& paragraph : paragraphs) {
    auto layout = std::make_unique<QTextLayout>(paragraph, font);
    layout->setTextOption(option);
    layout->beginLayout();
    for (;;) {
      QTextLine line = layout->createLine();
      if (!line.isValid()) break;
      line.setLineWidth(std::max(1.0, lineWidth));
      line.setPosition(QPointF(0, y));
      y += line.height() + style.lineSpacing;
    }
    layout->endLayout();
    result.paragraphs.push_back(std::move(layout));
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
  font.setPixelSize(std::max(1, std::abs(spec.height)));
  font.setBold(spec.style & FontSpec::Bold);
  font.setItalic(spec.style & FontSpec::Italic);
  font.setUnderline(spec.style & FontSpec::Underline);
  font.setStrikeOut(spec.style & FontSpec::StrikeOut);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

double textHeight(const QString& text, const TextStyle& style, double width) {
  if (text.isEmpty()) return 0;
  return layOut(text, style, width - 2 * style.gapX).height + 2 * style.gapY;
}

double textWidth(const QString& text, const TextStyle& style) {
  const QFontMetricsF metrics(qtFont(style.font));
  double widest = 0;
  QString normalized = text;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QString& line : normalized.split(u'\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return std::ceil(widest) + 2 * style.gapX + 1;
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style) {
  if (text.isEmpty()) return;
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.setPen(textColorOf(style.font.color));
  QRectF inner = box.adjusted(style.gapX, style.gapY, -style.gapX, -style.gapY);
  if (style.rotation == 90 || style.rotation == 270) {
    // Vertical text: lay out along the box's height, then turn the painter.
    painter.translate(box.center());
    painter.rotate(-style.rotation);
    inner = QRectF(-box.height() / 2 + style.gapX, -box.width() / 2 + style.gapY,
                   box.height() - 2 * style.gapX, box.width() - 2 * style.gapY);
  }
  const LaidOutText laid = layOut(text, style, inner.width());
  double top = inner.top();
  if (style.vAlign == VAlign::Center)
    top += (inner.height() - laid.height) / 2;
  else if (style.vAlign == VAlign::Bottom)
    top += inner.height() - laid.height;
  for (const auto& layout : laid.paragraphs) layout->draw(&painter, QPointF(inner.left(), top));
  painter.restore();
}

}  // namespace qor::report
