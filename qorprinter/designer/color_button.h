#pragma once
// A button showing a template colour; a click lets the user pick another one.

#include <QColor>
#include <QToolButton>

namespace qor::designer {

class ColorButton : public QToolButton {
  Q_OBJECT

 public:
  // `allowNone`: the menu offers "Нет цвета" (transparent).
  explicit ColorButton(bool allowNone, QWidget* parent = nullptr);
  QColor color() const { return color_; }
  void setColor(const QColor& color);

 signals:
  void colorPicked(const QColor& color);

 private:
  void pick();
  QColor color_;
};

}  // namespace qor::designer
