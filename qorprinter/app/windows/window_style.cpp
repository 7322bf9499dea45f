#include "app/windows/window_style.h"

#include "template_fonts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QTabWidget>

namespace qor::app {

QFont tahoma(int pixelHeight) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(pixelHeight);
  return font;
}

void installFontSubstitutes() {
  // Debian's fonts-wine ships a font with Tahoma's metrics, which the templates use too.
  report::loadWineTahoma();
  // Without it, narrow faces keep the captions inside their controls; the wide ones come last.
  QFont::insertSubstitutions(
      QStringLiteral("Tahoma"),
      {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
       QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void setUpFixedWindow(QWidget* window, const FixedWindow& look) {
  window->setObjectName(QLatin1String(look.objectName));
  // Only closing the main window ends the program.
  if (!look.isMainWindow) window->setAttribute(Qt::WA_QuitOnClose, false);
  window->setWindowTitle(look.caption);
  window->setFont(tahoma(11));
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (look.isMainWindow) flags |= Qt::WindowMinimizeButtonHint;
  window->setWindowFlags(flags);
  window->setFixedSize(look.clientWidth, look.clientHeight);
}

bool isOpening(const QShowEvent* event) {
  // show() sends its own event; the window system's events on restoring are spontaneous.
  return !event->spontaneous();
}

QPushButton* makeLargeButton(QWidget* parent, const char* objectName, const QString& caption,
                             const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(objectName));
  button->setFont(tahoma(16));
  button->setGeometry(geometry);
  return button;
}

QCheckBox* makeWithoutAskingBox(QWidget* parent, const QRect& geometry) {
  auto* box = new QCheckBox(QStringLiteral("Сразу на принтер"), parent);
  box->setObjectName(QStringLiteral("DirectPrintBox"));
  box->setToolTip(
      QStringLiteral("Печатать без предварительного просмотра и без окна печати, на "
                     "принтере, выбранном в прошлый раз"));
  box->setGeometry(geometry);
  return box;
}

QWidget* makeSinglePageControl(QWidget* window, const QString& pageCaption) {
  auto* pages = new QTabWidget(window);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setGeometry(window->rect());
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet1"));
  pages->addTab(page, pageCaption);
  return page;
}

QString wrapCaption(const QString& caption, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  const QStringList words = caption.split(u' ');
  QStringList lines;
  for (const QString& word : words) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= width) {
      lines.back() += u' ' + word;
    } else {
      lines << word;
    }
  }
  return lines.join(u'\n');
}

void wrapButtonCaptions(QWidget* container) {
  // A push button draws its caption on one line; the caption is broken here instead, with the
  // button's inner margins left free on both sides.
  constexpr int kInnerMargin = 12;
  for (QPushButton* button : container->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    const QString caption = button->text().replace(u'\n', u' ');
    button->setText(wrapCaption(caption, button->font(), button->width() - kInnerMargin));
  }
}

}  // namespace qor::app
