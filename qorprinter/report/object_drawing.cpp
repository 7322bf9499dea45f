/*
 * Turns a band's or page's template objects into prepared items for the current data row.
 * renderBand and pageBackground both go through renderObjects. It fires the print events for each
 * object and fills in text, pictures, barcodes and check marks. It then grows stretching texts,
 * moves objects below grown ones, and aligns them. renderTables then lays out table elements cell
 * by cell. Parsed tables, compiled highlights, decoded pictures and back pictures are cached,
 * keyed by the template object's address. Problems go to messages_ and the object is drawn as well
 * as it can be.
 */
#include "object_drawing.h"

#include "band_align.h"
#include "barcode.h"
#include "check_box.h"
#include "embedded_content.h"
#include "object_item.h"
#include "picture_transparency.h"
#include "report_error.h"
#include "shrink_to_fit.h"
#include "text_layout.h"

#include <algorithm>

namespace qor::report {

RenderedBand ObjectDrawer::renderBand(const ReportPage& page, const Band& band) {
  // With parentFont set, the band's objects inherit the page font instead of the band's own.
  RenderedBand rendered = renderObjects(page, band.objects, band.stretched, band.height,
                                        band.parentFont ? &page.font : &band.font, band.width);
  rendered.band = &band;
  renderTables(page, band.extraElements, band.parentFont ? page.font : band.font, band.stretched,
               rendered);
  // The fill is inserted first so it lies under every object. It uses rendered.height, the height
  // after objects grew.
  if (band.fillColor != kNoColor) {
    // The band's colour, under its objects and as tall as the band grew.
    PreparedItem fill;
    fill.kind = PreparedItem::Kind::Shape;
    fill.objectName = band.name;
    fill.rect = QRectF(0, 0, band.width, rendered.height);
    fill.fill = band.fillColor;
    fill.frame.color = kNoColor;  // no outline
    rendered.items.insert(rendered.items.begin(), std::move(fill));
  }
  return rendered;
}

bool ObjectDrawer::fillText(const MemoObject& memo, PreparedItem& item) {
  // The highlights run after the text is evaluated and before measuring, because a highlight may
  // change the style the width and shrink depend on. false means a highlight hid the text, and the
  // caller then drops the object.
  item.text = texts_.evaluate(memo, context_);
  if (!applyHighlights(memo, item)) return false;
  if (memo.autoWidth) item.rect.setWidth(textWidth(item.text, item.style));
  if (memo.shrinkToFit) shrinkTextToFit(item);
  return true;
}

const TableObject& ObjectDrawer::table(const RawElement& element, const FontSpec& parentFont) {
  // Each table element is read once. Its problems are reported and its cells' texts recompiled
  // only on that first read.
  auto& cached = tables_[&element];
  if (!cached) {
    QStringList problems;
    cached = std::make_unique<TableObject>(readTableObject(element, parentFont, problems));
    for (const QString& problem : problems) messages_.add(problem);
    for (const auto& cell : cached->cells) texts_.recompile(*cell);
  }
  return *cached;
}

void ObjectDrawer::renderTables(const ReportPage& page, const QList<RawElement>& elements,
                                const FontSpec& font, bool stretched, RenderedBand& rendered) {
  const double pageHeightPx = page.paperHeight * kPixelsPerMm;
  for (const RawElement& element : elements) {
    if (element.name != kTableObjectElement) continue;
    const TableObject& grid = table(element, font);
    // A hidden table is skipped whole, cells and all.
    if (!grid.visible) continue;
    struct Drawn {
      PreparedItem item;
      const TableCellPlace* place;
      bool grows;
    };
    std::vector<Drawn> drawn;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
      const auto& cell = static_cast<const MemoObject&>(*grid.cells[i]);
      if (!cell.visible) continue;
      PreparedItem item = objectItem(cell, page.font);
      // A cell hidden by a highlight is dropped, but its row and column keep their template sizes
      // unless other cells resize them.
      if (!fillText(cell, item)) continue;
      const TableCellPlace& place = grid.places[i];
      // A cell grows when its row sizes itself or the cell stretches.
      drawn.push_back({std::move(item), &place,
                       grid.autoSizeRows[place.row] ||
                           cell.stretchMode != MemoObject::StretchMode::DontStretch});
    }
    // Columns that size themselves take their widest text on one line, then rows that grow
    // take their tallest text at those widths.
    std::vector<double> widths = grid.columnWidths, heights = grid.rowHeights;
    // The first measured text replaces the template width, and later ones only widen it. An
    // auto-sized column of design width 100 with texts needing 40 and 60 becomes 60.
    std::vector<char> measured(widths.size(), 0);
    for (const Drawn& d : drawn) {
      const int column = d.place->column;
      // Spanning cells and empty texts never size a column, and a column with none keeps its
      // template width.
      if (!grid.autoSizeColumns[column] || d.place->columnSpan != 1 || d.item.text.isEmpty())
        continue;
      const double needed = textWidth(d.item.text, d.item.style);
      widths[column] =
          std::exchange(measured[column], 1) ? std::max(widths[column], needed) : needed;
    }
    for (const Drawn& d : drawn) {
      // Rows only grow, to their tallest growing cell measured at the final column widths. Cells
      // that span rows are left out.
      if (!d.grows || d.place->rowSpan != 1) continue;
      const double width = TableObject::cellRect(*d.place, widths, heights).width();
      heights[d.place->row] = std::max(heights[d.place->row],
                                       textHeight(d.item.text, d.item.style, width, pageHeightPx));
    }
    for (Drawn& d : drawn) {
      // Cell rectangles are relative to the table, so they are moved by its left and top.
      d.item.rect =
          TableObject::cellRect(*d.place, widths, heights).translated(grid.left, grid.top);
      // A stretched band grows to take in the table's lowest cell.
      if (stretched) rendered.height = std::max(rendered.height, d.item.rect.bottom());
      rendered.items.push_back(std::move(d.item));
    }
  }
}

namespace {

QImage decodedPicture(const PictureObject& picture, const QByteArray& propData) {
  QImage image = embeddedImage(propData);
  // Transparency is applied after decoding, to the decoded image.
  return picture.transparent ? withTransparentColor(image, picture.transparentColor) : image;
}

}  // namespace

// The image a picture shows: its own, or the one in its field of the current row.
QImage ObjectDrawer::pictureImage(const PictureObject& picture) {
  if (picture.dataField.isEmpty() || picture.dataSetName.isEmpty()) {
    // The script may have loaded another picture into the object since.
    const auto it = images_.find(&picture);
    // isSharedWith compares buffers, not contents. A picture whose propData was given a new array
    // is decoded again, while the same array reuses the cached image.
    if (it != images_.end() && it->second.first.isSharedWith(picture.propData))
      return it->second.second;
    return (images_[&picture] = {picture.propData, decodedPicture(picture, picture.propData)})
        .second;
  }
  try {
    const QVariant value = context_.rawFieldValue(picture.dataSetName, picture.dataField);
    const QByteArray bytes = value.toByteArray();
    QImage image = decodedPicture(picture, bytes);
    // An empty field gives a null image with no message; only bytes that fail to decode are
    // reported.
    if (image.isNull() && !bytes.isEmpty())
      messages_.add(
          QStringLiteral("%1: в поле «%2» не рисунок").arg(picture.name, picture.dataField));
    return image;
  } catch (const std::exception& e) {
    messages_.add(QStringLiteral("%1: %2").arg(picture.name, errorText(e)));
    // A failed field read is reported and the picture prints empty.
    return {};
  }
}

QImage ObjectDrawer::backPicture(const ReportPage& page) {
  const auto it = backPictures_.find(&page);
  // The back picture is decoded once per page and never checked for changes.
  if (it != backPictures_.end()) return it->second;
  return backPictures_[&page] = embeddedImage(page.backPicture);
}

void ObjectDrawer::encodeBarcodeItem(const BarcodeObject& barcode, PreparedItem& item) {
  const QString data = texts_.evaluate(barcode, context_);
  try {
    auto symbol = std::make_shared<BarcodeSymbol>(encodeBarcode(
        barcode.barType, data, {barcode.calcCheckSum, barcode.wideBarRatio, barcode.showText}));
    // A warning is reported but the symbol is still drawn.
    if (!symbol->warning.isEmpty())
      messages_.add(QStringLiteral("%1: %2").arg(barcode.name, symbol->warning));
    // Only one-dimensional codes with showText print their human-readable text.
    item.text = barcode.showText && !symbol->twoDimensional ? symbol->humanText : QString();
    item.barcode = std::move(symbol);
  } catch (const ReportError& e) {
    // On an encoding error the item keeps no barcode and no text, and the error is reported.
    messages_.add(QStringLiteral("%1: %2").arg(barcode.name, e.message()));
  }
}

std::vector<PreparedItem> ObjectDrawer::pageBackground(const ReportPage& page,
                                                       const QSizeF& paperPixels) {
  std::vector<PreparedItem> items;
  const QRectF paper(QPointF(0, 0), paperPixels);
  // Items are returned in this order: back picture, margin frame, then page objects. The picture
  // covers the whole paper without keeping its proportions.
  if (!page.backPicture.isEmpty()) {
    PreparedItem picture;
    picture.kind = PreparedItem::Kind::Picture;
    picture.objectName = page.name;
    picture.rect = paper;
    picture.keepAspectRatio = false;
    picture.image = backPicture(page);
    if (!picture.image.isNull()) items.push_back(std::move(picture));
  }
  if (page.frame.sides != 0) {
    PreparedItem frame;  // an empty text box: it draws just the sides that are set
    frame.objectName = page.name;
    // The frame sits on the margins, converted from millimetres to pixels.
    frame.rect =
        paper.adjusted(page.leftMargin * kPixelsPerMm, page.topMargin * kPixelsPerMm,
                       -page.rightMargin * kPixelsPerMm, -page.bottomMargin * kPixelsPerMm);
    frame.frame = page.frame;
    items.push_back(std::move(frame));
  }
  // Page objects are laid out unstretched from height 0 with coordinates relative to the margins,
  // which is why each is moved by the top-left margin corner.
  RenderedBand objects = renderObjects(page, page.objects, false, 0);
  renderTables(page, page.extraElements, page.font, false, objects);
  const QPointF corner(page.leftMargin * kPixelsPerMm, page.topMargin * kPixelsPerMm);
  for (PreparedItem& item : objects.items) {
    item.rect.translate(corner);
    items.push_back(std::move(item));
  }
  return items;
}

bool ObjectDrawer::applyHighlights(const MemoObject& memo, PreparedItem& item) {
  auto it = highlights_.find(&memo);
  if (it == highlights_.end()) {
    std::vector<CompiledHighlight> compiled;
    for (Highlight& highlight : highlightsOf(memo)) {
      QString condition = highlight.condition.trimmed();
      // One outer pair of brackets is dropped. "[<Line#> mod 2 = 0]" parses as "<Line#> mod 2 =
      // 0".
      if (condition.startsWith(u'[') && condition.endsWith(u']'))
        condition = condition.mid(1, condition.size() - 2);
      CompiledHighlight c{std::move(highlight), std::nullopt};
      try {
        c.condition = Expression::parse(condition);
      } catch (const ReportError& e) {
        messages_.add(QStringLiteral("%1, условие выделения «%2»: %3")
                          .arg(memo.name, c.highlight.condition, e.message()));
      }
      compiled.push_back(std::move(c));
    }
    it = highlights_.emplace(&memo, std::move(compiled)).first;
  }
  for (const CompiledHighlight& c : it->second) {
    if (!c.condition) continue;
    try {
      // Holding highlights apply in order, later ones over earlier. The first that hides the text
      // returns at once and the rest are not tested.
      if (c.condition->evaluate(context_).toBool() && !applyHighlight(c.highlight, item))
        return false;
    } catch (const std::exception& e) {
      // An evaluation error is reported for every row it happens on, and that highlight is skipped
      // for the row.
      messages_.add(QStringLiteral("%1, условие выделения «%2»: %3")
                        .arg(memo.name, c.highlight.condition, errorText(e)));
    }
  }
  return true;
}

RenderedBand ObjectDrawer::renderObjects(const ReportPage& page,
                                         const std::vector<std::unique_ptr<ReportObject>>& objects,
                                         bool stretched, double height, const FontSpec* parentFont,
                                         double width) {
  const double pageHeightPx = page.paperHeight * kPixelsPerMm;
  RenderedBand rendered;
  rendered.height = height;
  struct Placed {
    const ReportObject* object;
    double designBottom;
    PreparedItem item;
    MemoObject::StretchMode stretch = MemoObject::StretchMode::DontStretch;
  };
  std::vector<Placed> placed;
  for (const auto& owned : objects) {
    const ReportObject& object = *owned;
    if (filter_ && !filter_(object)) continue;
    // OnBeforePrint fires before the visibility test, so its handler decides whether the object
    // shows.
    if (events_ && !eventsPaused_) events_(object, QStringLiteral("OnBeforePrint"));
    if (!object.visible) continue;
    PreparedItem item = objectItem(object, parentFont ? *parentFont : page.font);
    MemoObject::StretchMode stretch = MemoObject::StretchMode::DontStretch;
    switch (object.kind()) {
      case ObjectKind::Memo:
      case ObjectKind::SysMemo: {
        const auto& memo = static_cast<const MemoObject&>(object);
        if (!fillText(memo, item)) continue;
        stretch = memo.stretchMode;
        break;
      }
      case ObjectKind::Rich: {
        const auto& rich = static_cast<const RichObject&>(object);
        item.text = texts_.evaluate(rich, context_);
        stretch = rich.stretchMode;
        break;
      }
      case ObjectKind::Picture:
        item.image = pictureImage(static_cast<const PictureObject&>(object));
        break;
      case ObjectKind::Barcode:
      case ObjectKind::Barcode2D:
        encodeBarcodeItem(static_cast<const BarcodeObject&>(object), item);
        break;
      case ObjectKind::CheckBox: {
        const auto& box = static_cast<const CheckBoxObject&>(object);
        // A check box with no source text shows its template state; otherwise the evaluated text
        // decides.
        const bool ticked = ReportTexts::sourceText(box).isEmpty()
                                ? box.checked
                                : ticksCheckBox(texts_.evaluate(box, context_));
        item.text = checkMarkText(ticked ? box.checkedMark : box.uncheckedMark);
        break;
      }
      case ObjectKind::Line:
      case ObjectKind::Shape:
      case ObjectKind::Gradient:
        break;
    }
    // Only text items stretch, and never below their template height.
    if (stretch != MemoObject::StretchMode::DontStretch && item.kind == PreparedItem::Kind::Text) {
      const double needed =
          textHeight(item.text, item.style, item.rect.width(), pageHeightPx, &item.measuredText);
      item.rect.setHeight(std::max(item.rect.height(), needed));
    }
    // designBottom is the template bottom, taken before any growth or shift.
    placed.push_back({&object, object.top + object.height, std::move(item), stretch});
    if (events_ && !eventsPaused_) events_(object, QStringLiteral("OnAfterPrint"));
  }
  if (stretched) {
    // Objects below a grown object move down with it, each as its shift mode says. Taken from
    // the top down, an object's movers above it have already moved: a column of texts moves
    // down by the growth of all of them together.
    std::vector<std::size_t> order(placed.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return std::pair(placed[a].object->top, placed[a].designBottom) <
             std::pair(placed[b].object->top, placed[b].designBottom);
    });
    for (const std::size_t i : order) {
      const ReportObject& object = *placed[i].object;
      if (object.shiftMode == ShiftMode::DontShift) continue;
      double shift = 0;
      for (const auto& above : placed) {
        // An object is above when its template bottom is at or over this one's top, within 0.01,
        // and it overlaps horizontally. Shifts start at 0, so nothing moves up.
        const bool isAbove = above.designBottom <= object.top + 0.01;
        const bool overlaps = above.object->left < object.left + object.width &&
                              object.left < above.object->left + above.object->width;
        if (&above == &placed[i] || !isAbove || !overlaps) continue;
        // Suppose A's template bottom is 10 and it grew to 30, and B's top is 15. Always moves B
        // by the growth, 20. The other mode moves it to just under A's new bottom, 30 - 15 = 15.
        // A's rectangle already includes A's own shift.
        if (object.shiftMode == ShiftMode::Always)
          shift = std::max(shift, above.item.rect.bottom() - above.designBottom);
        else  // only when it now reaches down over the object, to just under it
          shift = std::max(shift, above.item.rect.bottom() - object.top);
      }
      placed[i].item.rect.translate(0, shift);
    }
    // The band's height becomes its lowest item's bottom. MaxHeight items are then stretched down
    // to that bottom.
    for (const auto& p : placed) rendered.height = std::max(rendered.height, p.item.rect.bottom());
    for (auto& p : placed)
      if (p.stretch == MemoObject::StretchMode::MaxHeight)
        p.item.rect.setHeight(rendered.height - p.item.rect.top());
  }
  std::vector<AlignedBox> aligned;
  for (auto& p : placed)
    if (p.object->align != ObjectAlign::None) aligned.push_back({p.object->align, &p.item.rect});
  if (!aligned.empty() && width > 0) alignInBand(aligned, width, rendered.height);
  for (auto& p : placed) {
    const auto* cells = p.object->kind() == ObjectKind::Memo
                            ? &static_cast<const MemoObject*>(p.object)->cells
                            : nullptr;
    // A memo with cells is printed as separate cell items cut from its rectangle.
    if (cells && *cells) {
      for (PreparedItem& cell : cellItems(p.item, **cells))
        rendered.items.push_back(std::move(cell));
    } else {
      rendered.items.push_back(std::move(p.item));
    }
  }
  return rendered;
}

}  // namespace qor::report
