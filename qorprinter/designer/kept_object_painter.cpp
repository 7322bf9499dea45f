/*
 * Draws the table objects and cross-tabs that a band stores as raw elements, placed at their
 * stored offsets from the band's corner. Each element is parsed from its attributes and turned
 * into prepared items. The items are drawn through the page renderer in screen mode, inside a
 * dotted outline of the element's stored size.
 */
#include "kept_object_painter.h"

#include "cross_tab.h"
#include "fr3_values.h"
#include "object_item.h"
#include "page_renderer.h"
#include "table_object.h"

#include <QPainter>

namespace qor::designer {

using namespace qor::report;

namespace {

// Reads a numeric attribute by name. A missing or unparsable value counts as 0, so an element
// without Left is drawn at the band's left edge.
double number(const RawElement& element, QStringView name) {
  for (const Attribute& a : element.attributes)
    if (a.name == name) return fr3::parseNumber(a.value).value_or(0);
  return 0;
}

void paintItems(QPainter& painter, std::vector<PreparedItem> items, QPointF corner) {
  PreparedPage page;
  for (PreparedItem& item : items) {
    item.rect.translate(corner);
    // Every item is made printable so the renderer draws each cell on the design page.
    item.printable = true;
    page.items.push_back(std::move(item));
  }
  renderPage(painter, page, RenderTarget::Screen);
}

}  // namespace

void paintKeptObjects(QPainter& painter, const Band& band, QRectF bandRect, const FontSpec& font) {
  for (const RawElement& element : band.extraElements) {
    const bool table = element.name == kTableObjectElement;
    // Raw elements that are neither tables nor cross-tabs are skipped and not drawn.
    if (!table && !isCrossTab(element)) continue;
    const QPointF corner =
        bandRect.topLeft() + QPointF(number(element, u"Left"), number(element, u"Top"));
    painter.save();
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(corner, QSizeF(number(element, u"Width"), number(element, u"Height"))));
    QStringList problems;  // the preview and the print say them
    if (table) {
      const TableObject grid = readTableObject(element, font, problems);
      std::vector<PreparedItem> items;
      for (const auto& cell : grid.cells) {
        PreparedItem item = objectItem(*cell, font);
        // Cells show their text as written, not evaluated.
        item.text = static_cast<const MemoObject&>(*cell).text;
        items.push_back(std::move(item));
      }
      paintItems(painter, std::move(items), corner);
    } else {
      const CrossTabGrid grid = layOutCrossTab(readCrossTab(element, font, problems), {});
      double height = 0;
      paintItems(painter,
                 grid.slice(grid.headerRows, grid.rowCount(), grid.headerColumns,
                            grid.columnCount(), true, height),
                 corner);
    }
    painter.restore();
  }
}

}  // namespace qor::designer
