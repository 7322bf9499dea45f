#include "object_drawing.h"

#include "barcode.h"
#include "embedded_content.h"
#include "object_item.h"
#include "report_error.h"
#include "shrink_to_fit.h"
#include "text_layout.h"

#include <algorithm>

namespace qor::report {

RenderedBand ObjectDrawer::renderBand(const ReportPage& page, const Band& band) {
  RenderedBand rendered = renderObjects(page, band.objects, band.stretched, band.height,
                                        band.parentFont ? &page.font : &band.font);
  rendered.band = &band;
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

// The image a picture shows: its own, or the one in its field of the current row.
QImage ObjectDrawer::pictureImage(const PictureObject& picture) {
  if (picture.dataField.isEmpty() || picture.dataSetName.isEmpty()) {
    // The script may have loaded another picture into the object since.
    const auto it = images_.find(&picture);
    if (it != images_.end() && it->second.first.isSharedWith(picture.propData))
      return it->second.second;
    return (images_[&picture] = {picture.propData, embeddedImage(picture.propData)}).second;
  }
  try {
    const QVariant value = context_.rawFieldValue(picture.dataSetName, picture.dataField);
    const QByteArray bytes = value.toByteArray();
    QImage image = embeddedImage(bytes);
    if (image.isNull() && !bytes.isEmpty())
      messages_.add(
          QStringLiteral("%1: в поле «%2» не рисунок").arg(picture.name, picture.dataField));
    return image;
  } catch (const std::exception& e) {
    messages_.add(QStringLiteral("%1: %2").arg(picture.name, errorText(e)));
    return {};
  }
}

QImage ObjectDrawer::backPicture(const ReportPage& page) {
  const auto it = backPictures_.find(&page);
  if (it != backPictures_.end()) return it->second;
  return backPictures_[&page] = embeddedImage(page.backPicture);
}

void ObjectDrawer::encodeBarcodeItem(const BarcodeObject& barcode, PreparedItem& item) {
  const QString data = texts_.evaluate(barcode, context_);
  try {
    auto symbol =
        std::make_shared<BarcodeSymbol>(encodeBarcode(barcode.barType, data, barcode.calcCheckSum));
    item.text = barcode.showText && !symbol->twoDimensional ? symbol->humanText : QString();
    item.barcode = std::move(symbol);
  } catch (const ReportError& e) {
    messages_.add(QStringLiteral("%1: %2").arg(barcode.name, e.message()));
  }
}

std::vector<PreparedItem> ObjectDrawer::pageBackground(const ReportPage& page,
                                                       const QSizeF& paperPixels) {
  std::vector<PreparedItem> items;
  const QRectF paper(QPointF(0, 0), paperPixels);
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
    frame.rect =
        paper.adjusted(page.leftMargin * kPixelsPerMm, page.topMargin * kPixelsPerMm,
                       -page.rightMargin * kPixelsPerMm, -page.bottomMargin * kPixelsPerMm);
    frame.frame = page.frame;
    items.push_back(std::move(frame));
  }
  if (page.objects.empty()) return items;
  RenderedBand objects = renderObjects(page, page.objects, false, 0);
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
      if (c.condition->evaluate(context_).toBool() && !applyHighlight(c.highlight, item))
        return false;
    } catch (const std::exception& e) {
      messages_.add(QStringLiteral("%1, условие выделения «%2»: %3")
                        .arg(memo.name, c.highlight.condition, errorText(e)));
    }
  }
  return true;
}

RenderedBand ObjectDrawer::renderObjects(const ReportPage& page,
                                         const std::vector<std::unique_ptr<ReportObject>>& objects,
                                         bool stretched, double height,
                                         const FontSpec* parentFont) {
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
    if (events_ && !eventsPaused_) events_(object, QStringLiteral("OnBeforePrint"));
    if (!object.visible) continue;
    PreparedItem item = objectItem(object, parentFont ? *parentFont : page.font);
    MemoObject::StretchMode stretch = MemoObject::StretchMode::DontStretch;
    switch (object.kind()) {
      case ObjectKind::Memo:
      case ObjectKind::SysMemo: {
        const auto& memo = static_cast<const MemoObject&>(object);
        item.text = texts_.evaluate(memo, context_);
        if (!applyHighlights(memo, item)) continue;
        stretch = memo.stretchMode;
        if (memo.autoWidth) item.rect.setWidth(textWidth(item.text, item.style));
        if (memo.shrinkToFit) shrinkTextToFit(item);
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
      case ObjectKind::Line:
      case ObjectKind::Shape:
      case ObjectKind::Gradient:
        break;
    }
    if (stretch != MemoObject::StretchMode::DontStretch && item.kind == PreparedItem::Kind::Text) {
      const double needed = textHeight(item.text, item.style, item.rect.width(), pageHeightPx);
      item.rect.setHeight(std::max(item.rect.height(), needed));
    }
    placed.push_back({&object, object.top + object.height, std::move(item), stretch});
    if (events_ && !eventsPaused_) events_(object, QStringLiteral("OnAfterPrint"));
  }
  if (stretched) {
    // Objects below a grown object move down with it.
    for (std::size_t i = 0; i < placed.size(); ++i) {
      double shift = 0;
      for (std::size_t j = 0; j < placed.size(); ++j) {
        if (i == j) continue;
        const auto& above = placed[j];
        const bool isAbove = above.designBottom <= placed[i].object->top + 0.01;
        const bool overlaps =
            above.object->left < placed[i].object->left + placed[i].object->width &&
            placed[i].object->left < above.object->left + above.object->width;
        if (isAbove && overlaps)
          shift = std::max(shift, above.item.rect.bottom() - above.designBottom);
      }
      placed[i].item.rect.translate(0, shift);
    }
    for (const auto& p : placed) rendered.height = std::max(rendered.height, p.item.rect.bottom());
    for (auto& p : placed)
      if (p.stretch == MemoObject::StretchMode::MaxHeight)
        p.item.rect.setHeight(rendered.height - p.item.rect.top());
  }
  for (auto& p : placed) rendered.items.push_back(std::move(p.item));
  return rendered;
}

}  // namespace qor::report
