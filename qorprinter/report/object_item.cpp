/*
 * Turns a template object into a PreparedItem holding its rectangle, printability, frame, fill and
 * the drawing settings of its kind, while the text and picture data stay unset for the caller.
 * textStyleOf copies a text object's layout settings and picks its font. objectItem switches on
 * the object's kind, casts to the matching class and copies that kind's fields, calling the
 * dot-matrix and check-box helpers where those kinds need a style or mark of their own.
 */
#include "object_item.h"

#include "check_box.h"
#include "dot_matrix.h"

namespace qor::report {

// When the memo's parentFont flag is set, its own font is ignored and pageFont is used; every
// other field is copied as stored, so the style depends only on the memo and the font passed in.
TextStyle textStyleOf(const MemoObject& memo, const FontSpec& pageFont) {
  TextStyle style;
  style.font = memo.parentFont ? pageFont : memo.font;
  style.hAlign = memo.hAlign;
  style.vAlign = memo.vAlign;
  style.wordWrap = memo.wordWrap;
  style.gapX = memo.gapX;
  style.gapY = memo.gapY;
  style.lineSpacing = memo.lineSpacing;
  style.rotation = memo.rotation;
  style.htmlTags = memo.allowHtmlTags;
  return style;
}

// The rectangle is copied in the object's own coordinates with no offset added. Memo, SysMemo and
// Rich never set item.kind, so they keep PreparedItem's default kind.
PreparedItem objectItem(const ReportObject& object, const FontSpec& pageFont) {
  PreparedItem item;
  item.objectName = object.name;
  item.rect = QRectF(object.left, object.top, object.width, object.height);
  item.printable = object.printable;
  switch (object.kind()) {
    case ObjectKind::Memo:
    case ObjectKind::SysMemo: {
      const auto& memo = static_cast<const MemoObject&>(object);
      // A dot-matrix text takes its whole style from dotMatrixTextStyle, so on that path neither
      // parentFont nor the memo's alignment fields pass through textStyleOf.
      item.style = memo.dotMatrix ? dotMatrixTextStyle(memo) : textStyleOf(memo, pageFont);
      item.frame = memo.frame;
      item.fill = memo.fillColor;
      break;
    }
    case ObjectKind::Rich: {
      // Formatted text prints as plain paragraphs in the page's font.
      const auto& rich = static_cast<const RichObject&>(object);
      // Only the font and the gaps are set; alignment, wrapping, rotation and line spacing keep
      // TextStyle's defaults.
      item.style.font = pageFont;
      item.style.gapX = rich.gapX;
      item.style.gapY = rich.gapY;
      item.frame = rich.frame;
      item.fill = rich.fillColor;
      break;
    }
    case ObjectKind::Line: {
      const auto& line = static_cast<const LineObject&>(object);
      item.kind = PreparedItem::Kind::Line;
      item.frame = line.frame;
      item.diagonal = line.diagonal;
      item.arrows = line.arrows;
      break;
    }
    case ObjectKind::Shape: {
      const auto& shape = static_cast<const ShapeObject&>(object);
      item.kind = PreparedItem::Kind::Shape;
      item.shape = shape.shape;
      item.frame = shape.frame;
      item.fill = shape.fillColor;
      break;
    }
    case ObjectKind::Picture: {
      const auto& picture = static_cast<const PictureObject&>(object);
      item.kind = PreparedItem::Kind::Picture;
      item.stretched = picture.stretched;
      item.keepAspectRatio = picture.keepAspectRatio;
      item.center = picture.center;
      item.frame = picture.frame;
      break;
    }
    case ObjectKind::Barcode:
    case ObjectKind::Barcode2D: {
      const auto& barcode = static_cast<const BarcodeObject&>(object);
      item.kind = PreparedItem::Kind::Barcode;
      // Only the font and the rotation come from the object; the text under the bars is always
      // centred and unwrapped, with no gaps. drawBarcode reads this rotation to turn the whole
      // symbol.
      item.style.font = barcode.font;
      item.style.hAlign = HAlign::Center;
      item.style.wordWrap = false;
      item.style.gapX = item.style.gapY = 0;
      item.style.rotation = barcode.rotation;
      item.frame = barcode.frame;
      item.fill = barcode.fillColor;
      break;
    }
    case ObjectKind::Gradient: {
      const auto& gradient = static_cast<const GradientObject&>(object);
      item.kind = PreparedItem::Kind::Gradient;
      item.gradient = gradient.style;
      item.fill = gradient.beginColor;
      item.fillEnd = gradient.endColor;
      item.frame = gradient.frame;
      break;
    }
    case ObjectKind::CheckBox: {
      // As the box stands in the template; the report sets the mark from its value.
      const auto& box = static_cast<const CheckBoxObject&>(object);
      item.style = checkMarkStyle(box);
      // The template's checked flag picks which of the two marks is turned into text.
      item.text = checkMarkText(box.checked ? box.checkedMark : box.uncheckedMark);
      item.frame = box.frame;
      item.fill = box.fillColor;
      break;
    }
  }
  return item;
}

}  // namespace qor::report
