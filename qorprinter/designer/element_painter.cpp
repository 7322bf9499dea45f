#include "element_painter.h"

#include "barcode.h"
#include "embedded_content.h"
#include "object_item.h"
#include "page_renderer.h"
#include "prepared_report.h"
#include "report_error.h"
#include "text_layout.h"

#include <QPainter>

namespace qor::designer {

using namespace qor::report;

namespace {

QColor bandTint(BandKind kind) {
  switch (kind) {
    case BandKind::MasterData:
    case BandKind::DetailData:
    case BandKind::SubdetailData:
      return QColor(0xE6, 0xF0, 0xFF);
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
      return QColor(0xE9, 0xF7, 0xE4);
    case BandKind::PageHeader:
    case BandKind::PageFooter:
      return QColor(0xFF, 0xF6, 0xDC);
    default:
      return QColor(0xF2, 0xF2, 0xF2);
  }
}

// The object as the engine would print it, except that texts keep their expressions: the
// designer shows "[frxDBDataset1."SURNAME"]" where the print shows a surname.
PreparedItem designItem(const ReportObject& object, QRectF rect, const FontSpec& pageFont) {
  PreparedItem item = objectItem(object, pageFont);
  item.rect = rect;
  item.printable = true;
  if (object.kind() == ObjectKind::Memo || object.kind() == ObjectKind::SysMemo) {
    const auto& memo = static_cast<const MemoObject&>(object);
    item.text = memo.text;
    if (item.text.isEmpty() && !memo.dataField.isEmpty())
      item.text = QStringLiteral("[%1.\"%2\"]").arg(memo.dataSetName, memo.dataField);
  } else if (object.kind() == ObjectKind::Rich) {
    item.text = rtfToPlainText(static_cast<const RichObject&>(object).propData);
  } else if (object.kind() == ObjectKind::Picture) {
    item.image = embeddedImage(static_cast<const PictureObject&>(object).propData);
  } else if (object.kind() == ObjectKind::Barcode || object.kind() == ObjectKind::Barcode2D) {
    // A fixed text shows as it will print; an expression or a field shows as written, over a
    // sample symbol of the same kind.
    const auto& barcode = static_cast<const BarcodeObject&>(object);
    const bool fixed =
        barcode.expression.isEmpty() && barcode.dataField.isEmpty() && !barcode.text.contains(u'[');
    try {
      item.barcode = std::make_shared<BarcodeSymbol>(
          encodeBarcode(barcode.barType, fixed ? barcode.text : QStringLiteral("123456789012"),
                        {barcode.calcCheckSum, barcode.wideBarRatio, barcode.showText}));
    } catch (const ReportError&) {
      // Data the symbology cannot hold: the outline alone shows where the barcode goes.
    }
    QString source = barcode.expression;
    if (source.isEmpty() && !barcode.dataField.isEmpty())
      source = QStringLiteral("[%1.\"%2\"]").arg(barcode.dataSetName, barcode.dataField);
    if (source.isEmpty()) source = barcode.text;
    if (barcode.showText && item.barcode && !item.barcode->twoDimensional)
      item.text = fixed ? item.barcode->humanText : source;
  }
  return item;
}

}  // namespace

QFont printFont(const FontSpec& spec) {
  return qtFont(spec);
}

QString bandCaption(const Band& band) {
  QString caption = band.name;
  if (!band.dataSetName.isEmpty()) caption += QStringLiteral(": ") + band.dataSetName;
  if (!band.condition.isEmpty()) caption += QStringLiteral(": ") + band.condition;
  return caption;
}

void paintBand(QPainter& painter, const Band& band, QRectF rect) {
  painter.fillRect(rect, bandTint(band.kind));
  painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 0));
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  // The caption sits just above the band, in the gap the designer leaves between bands.
  QFont captionFont(QStringLiteral("Arial"));
  captionFont.setPixelSize(10);
  painter.setFont(captionFont);
  painter.setPen(QColor(0x60, 0x60, 0x60));
  painter.drawText(QRectF(rect.left(), rect.top() - 14, rect.width(), 14),
                   Qt::AlignLeft | Qt::AlignBottom, bandCaption(band));
}

void paintObject(QPainter& painter, const ReportObject& object, QRectF rect,
                 const FontSpec& pageFont) {
  PreparedPage page;
  page.items.push_back(designItem(object, rect, pageFont));
  const PreparedItem& item = page.items.back();
  // Objects without a frame still show their outline while designing; a hidden object is
  // drawn faded.
  painter.save();
  if (!object.visible) painter.setOpacity(0.35);
  if (item.kind != PreparedItem::Kind::Line && item.frame.sides == 0) {
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
  renderPage(painter, page, RenderTarget::Screen);
  painter.restore();
}

}  // namespace qor::designer
