// A stretching text is measured while the pages are prepared, against the page's height, and
// drawn once all pages are, in its box: the lines kept from measuring are drawn only where laying
// the text out for the box gives the same ones.
#include "text_layout.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

using namespace qor::report;

namespace {

// The text drawn in a box on a thread of its own, whose kept texts start empty; measured first
// against `measuredHeight` when that is not zero.
QImage drawnOnANewThread(const QString& text, const TextStyle& style, QSize box,
                         double measuredHeight) {
  QImage image(box, QImage::Format_ARGB32);
  std::thread([&] {
    if (measuredHeight > 0) textHeight(text, style, box.width(), measuredHeight);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawText(painter, QRectF(QPointF(0, 0), box), text, style);
  }).join();
  return image;
}

}  // namespace

TEST(LaidOutTextReuse, ATextDrawsTheSameWhetherOrNotItWasMeasuredAgainstThePageFirst) {
  const struct {
    const char* what;
    QString text;
    QSize box;
  } cases[] = {
      {"one line", QStringLiteral("Иванов Иван"), {120, 20}},
      {"lines past the box",
       QStringLiteral("один два три четыре пять шесть семь восемь девять десять"),
       {60, 34}},
      {"paragraphs past the box", QStringLiteral("а\nб\nв\nг\nд\nе\nж"), {60, 34}},
      {"a line separator at the end", QStringLiteral("строка") + QChar::LineSeparator, {80, 18}},
      {"a word longer than its line", QStringLiteral("Непереносимоедлинноеслово"), {40, 60}},
  };
  TextStyle style;
  // Centred: a text cut short by its box starts at the top instead, so a box's lines drawn
  // from a layout for the page's height would show.
  style.vAlign = VAlign::Center;
  style.hAlign = HAlign::Center;
  for (const auto& c : cases) {
    const QImage fresh = drawnOnANewThread(c.text, style, c.box, 0);
    const QImage afterMeasuring = drawnOnANewThread(c.text, style, c.box, 1123);
    EXPECT_EQ(fresh, afterMeasuring) << c.what;
    QImage blank(c.box, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_NE(fresh, blank) << c.what;
  }
}
