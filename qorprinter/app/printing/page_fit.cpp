/*
 * Finds the pages of a prepared report where a printed item reaches past the paper's bottom or
 * right edge, and words the warning for them. pagesCutOff checks each page's items against that
 * page's own paper size. cutOffWarning turns the resulting list of page numbers into the message.
 */
#include "app/printing/page_fit.h"

#include <QStringList>

#include "prepared_report.h"

namespace qor::app {

namespace {

// Rounding of positions and sizes; an object ending on the paper's very edge still fits.
constexpr double kTolerancePx = 0.5;

// A printable item that is not text always counts. A text counts only if it shows something other
// than blanks or has frame sides, so an empty memo lying past the edge warns of nothing.
bool printsSomething(const report::PreparedItem& item) {
  if (!item.printable) return false;
  if (item.kind != report::PreparedItem::Kind::Text) return true;
  return !item.text.trimmed().isEmpty() || item.frame.sides != 0;
}

}  // namespace

QList<int> pagesCutOff(const report::PreparedReport& report) {
  QList<int> pages;
  for (int i = 0; i < static_cast<int>(report.pages.size()); ++i) {
    const report::PreparedPage& page = report.pages[i];
    const QSizeF paper = page.sizePixels();
    for (const report::PreparedItem& item : page.items) {
      if (!printsSomething(item)) continue;
      // Only the bottom and right edges are checked. On paper 1000 px high, an item ending at
      // 1000.4 fits and one ending at 1000.6 is cut off.
      if (item.rect.bottom() > paper.height() + kTolerancePx ||
          item.rect.right() > paper.width() + kTolerancePx) {
        pages << i + 1;
        break;
      }
    }
  }
  return pages;
}

QString cutOffWarning(const QList<int>& pages) {
  if (pages.isEmpty()) return {};
  QStringList numbers;
  // The first ten numbers are listed, then "…". The singular or plural word still follows the full
  // count.
  for (int page : pages.mid(0, 10)) numbers << QString::number(page);
  if (pages.size() > 10) numbers << QStringLiteral("…");
  return QStringLiteral(
             "При выбранной настройке страницы часть отчёта не помещается на лист и будет "
             "обрезана (%1 %2). Выберите книжную ориентацию или бумагу большего размера в "
             "окне «Параметры страницы».")
      .arg(pages.size() == 1 ? QStringLiteral("страница") : QStringLiteral("страницы"),
           numbers.join(QStringLiteral(", ")));
}

}  // namespace qor::app
