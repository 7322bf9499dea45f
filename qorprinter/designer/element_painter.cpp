#include "element_painter.h"

#include "template_colors.h"

#include <QImage>
#include <QPainter>

namespace qor::designer {

using namespace qor::report;

namespace {

QColor bandTint(BandKind kind) {
  switch (kind) {
    case BandKind::MasterData:
    case BandKind::DetailData:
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

Qt::PenStyle penStyle(FrameSpec::LineStyle style) {
  switch (style) {
    case FrameSpec::LineStyle::Dash:
      return Qt::DashLine;
    case FrameSpec::LineStyle::Dot:
      return Qt::DotLine;
    case FrameSpec::LineStyle::DashDot:
      return Qt::DashDotLine;
    case FrameSpec::LineStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case FrameSpec::LineStyle::Solid:
    case FrameSpec::LineStyle::Double:
      break;
  }
  return Qt::SolidLine;
}

QPen framePen(const FrameSpec& frame) {
  QPen pen(toQColor(frame.color), frame.width, penStyle(frame.style));
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

void paintFrame(QPainter& painter, const FrameSpec& frame, QRectF rect) {
  if (frame.sides == 0) {
    // An unframed object still shows its outline while designing.
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    return;
  }
  painter.setPen(framePen(frame));
  if (frame.sides & FrameSpec::Left) painter.drawLine(rect.topLeft(), rect.bottomLeft());
  if (frame.sides & FrameSpec::Right) painter.drawLine(rect.topRight(), rect.bottomRight());
  if (frame.sides & FrameSpec::Top) painter.drawLine(rect.topLeft(), rect.topRight());
  if (frame.sides & FrameSpec::Bottom) painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void fill(QPainter& painter, TemplateColor color, QRectF rect) {
  const QColor c = toQColor(color);
  if (c.isValid()) painter.fillRect(rect, c);
}

int alignmentFlags(HAlign h, VAlign v) {
  int flags = 0;
  switch (h) {
    case HAlign::Left:
      flags |= Qt::AlignLeft;
      break;
    case HAlign::Right:
      flags |= Qt::AlignRight;
      break;
    case HAlign::Center:
      flags |= Qt::AlignHCenter;
      break;
    case HAlign::Block:
      flags |= Qt::AlignJustify;
      break;
  }
  switch (v) {
    case VAlign::Top:
      flags |= Qt::AlignTop;
      break;
    case VAlign::Bottom:
      flags |= Qt::AlignBottom;
      break;
    case VAlign::Center:
      flags |= Qt::AlignVCenter;
      break;
  }
  return flags;
}

void paintMemo(QPainter& painter, const MemoObject& memo, QRectF rect, const FontSpec& pageFont) {
  fill(painter, memo.fillColor, rect);
  const FontSpec& font = memo.parentFont ? pageFont : memo.font;
  painter.setFont(printFont(font));
  painter.setPen(toQColor(font.color).isValid() ? toQColor(font.color) : QColor(Qt::black));
  QString text = memo.text;
  if (text.isEmpty() && !memo.dataField.isEmpty())
    text = QStringLiteral("[%1.\"%2\"]").arg(memo.dataSetName, memo.dataField);
  const QRectF inner = rect.adjusted(memo.gapX, memo.gapY, -memo.gapX, -memo.gapY);
  painter.save();
  painter.setClipRect(rect);
  painter.drawText(
      inner, alignmentFlags(memo.hAlign, memo.vAlign) | (memo.wordWrap ? Qt::TextWordWrap : 0),
      text);
  painter.restore();
  paintFrame(painter, memo.frame, rect);
}

QImage pictureImage(const QByteArray& propData) {
  // The stored picture starts with the name of its picture class; the image file follows.
  static const QByteArray signatures[] = {QByteArray("\x89PNG", 4), QByteArray("\xFF\xD8\xFF", 3),
                                          QByteArray("GIF8"), QByteArray("BM")};
  qsizetype start = -1;
  for (const QByteArray& signature : signatures) {
    const qsizetype at = propData.indexOf(signature);
    if (at >= 0 && (start < 0 || at < start)) start = at;
  }
  QImage image;
  if (start >= 0) image.loadFromData(propData.mid(start));
  return image;
}

void paintPicture(QPainter& painter, const PictureObject& picture, QRectF rect) {
  const QImage image = pictureImage(picture.propData);
  if (image.isNull()) {
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawLine(rect.topLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomLeft());
  } else if (picture.stretched) {
    QSizeF size = image.size();
    if (picture.keepAspectRatio)
      size.scale(rect.size(), Qt::KeepAspectRatio);
    else
      size = rect.size();
    QRectF target(rect.topLeft(), size);
    if (picture.center) target.moveCenter(rect.center());
    painter.drawImage(target, image);
  } else {
    QRectF target(rect.topLeft(), QSizeF(image.size()));
    if (picture.center) target.moveCenter(rect.center());
    painter.save();
    painter.setClipRect(rect);
    painter.drawImage(target, image);
    painter.restore();
  }
  paintFrame(painter, picture.frame, rect);
}

void paintShape(QPainter& painter, const ShapeObject& shape, QRectF rect) {
  painter.setPen(framePen(shape.frame));
  const QColor fillColor = toQColor(shape.fillColor);
  painter.setBrush(fillColor.isValid() ? QBrush(fillColor) : QBrush(Qt::NoBrush));
  switch (shape.shape) {
    case ShapeObject::Shape::Ellipse:
      painter.drawEllipse(rect);
      break;
    case ShapeObject::Shape::RoundRectangle:
      painter.drawRoundedRect(rect, rect.width() / 8, rect.height() / 8);
      break;
    case ShapeObject::Shape::DiagOne:
      painter.drawLine(rect.bottomLeft(), rect.topRight());
      break;
    case ShapeObject::Shape::DiagTwo:
      painter.drawLine(rect.topLeft(), rect.bottomRight());
      break;
    case ShapeObject::Shape::Triangle:
      painter.drawPolygon(
          QPolygonF{QPointF(rect.center().x(), rect.top()), rect.bottomRight(), rect.bottomLeft()});
      break;
    case ShapeObject::Shape::Diamond:
      painter.drawPolygon(QPolygonF{
          QPointF(rect.center().x(), rect.top()), QPointF(rect.right(), rect.center().y()),
          QPointF(rect.center().x(), rect.bottom()), QPointF(rect.left(), rect.center().y())});
      break;
    case ShapeObject::Shape::Rectangle:
      painter.drawRect(rect);
      break;
  }
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

QFont printFont(const FontSpec& spec) {
  QFont font(spec.name);
  font.setPixelSize(std::max(1, std::abs(spec.height)));
  font.setBold(spec.style & FontSpec::Bold);
  font.setItalic(spec.style & FontSpec::Italic);
  font.setUnderline(spec.style & FontSpec::Underline);
  font.setStrikeOut(spec.style & FontSpec::StrikeOut);
  return font;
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
  switch (object.kind()) {
    case ObjectKind::Memo:
    case ObjectKind::SysMemo:
      paintMemo(painter, static_cast<const MemoObject&>(object), rect, pageFont);
      break;
    case ObjectKind::Line: {
      const auto& line = static_cast<const LineObject&>(object);
      painter.setPen(framePen(line.frame));
      painter.drawLine(rect.topLeft(), rect.bottomRight());
      break;
    }
    case ObjectKind::Shape:
      paintShape(painter, static_cast<const ShapeObject&>(object), rect);
      break;
    case ObjectKind::Picture:
      paintPicture(painter, static_cast<const PictureObject&>(object), rect);
      break;
    case ObjectKind::Rich: {
      const auto& rich = static_cast<const RichObject&>(object);
      fill(painter, rich.fillColor, rect);
      painter.setFont(printFont(pageFont));
      painter.setPen(Qt::gray);
      painter.drawText(rect, Qt::AlignCenter, QStringLiteral("RTF"));
      paintFrame(painter, rich.frame, rect);
      break;
    }
  }
}

}  // namespace qor::designer
