/*
 * A tool button that shows a colour as a 16-by-16 swatch together with its name. Clicking it opens
 * the colour dialog. When allowNone is set, a drop-down menu also lets the user clear the colour.
 * colorPicked is emitted only for the user's choices; setColor just updates what the button shows.
 */
#include "color_button.h"

#include <QColorDialog>
#include <QMenu>
#include <QPixmap>

namespace qor::designer {

ColorButton::ColorButton(bool allowNone, QWidget* parent) : QToolButton(parent) {
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  if (allowNone) {
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Выбрать цвет..."), this, &ColorButton::pick);
    menu->addAction(QStringLiteral("Нет цвета"), this, [this] {
      setColor({});
      emit colorPicked({});
    });
    setMenu(menu);
    // With MenuButtonPopup, the arrow opens the menu while the main part still emits clicked,
    // which opens the colour dialog.
    setPopupMode(QToolButton::MenuButtonPopup);
  }
  connect(this, &QToolButton::clicked, this, &ColorButton::pick);
  // The button starts with no colour: a transparent swatch and the text «нет».
  setColor({});
}

void ColorButton::setColor(const QColor& color) {
  color_ = color;
  QPixmap swatch(16, 16);
  swatch.fill(color.isValid() ? color : QColor(Qt::transparent));
  setIcon(QIcon(swatch));
  setText(color.isValid() ? color.name() : QStringLiteral("нет"));
}

void ColorButton::pick() {
  const QColor picked = QColorDialog::getColor(color_.isValid() ? color_ : Qt::white, this);
  // The dialog returns an invalid colour when cancelled; in that case the current colour stays and
  // no signal is emitted.
  if (!picked.isValid()) return;
  setColor(picked);
  emit colorPicked(picked);
}

}  // namespace qor::designer
