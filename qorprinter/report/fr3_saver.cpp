/*
 * Turns a ReportTemplate back into the designer's XML, the reverse of parseTemplate.
 * serializeTemplate runs one TemplateWriter over a byte array. Its write() emits the report
 * element, then each page, then each page's bands and loose objects, then each band's objects.
 * Every level ends with the attributes and elements that were kept unmodelled. Many flags and
 * texts go out only in the one state the code tests for, and otherwise the file simply lacks them.
 * saveTemplateFile wraps serializeTemplate in a QSaveFile and turns any failure into a
 * ReportError.
 */
#include "fr3_saver.h"

#include "fr3_values.h"
#include "report_error.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace qor::report {

namespace {

// Single-use writer bound to the caller's byte array. argbColors_ is copied from the report at the
// start of write(), and every later call to color() reads it to pick the number format.
class TemplateWriter {
 public:
  // The stream writer appends to `out`. Auto-formatting only adds line breaks and indentation
  // between elements; attribute values are unchanged.
  explicit TemplateWriter(QByteArray& out) : xml_(&out) { xml_.setAutoFormatting(true); }

  void write(const ReportTemplate& report) {
    // Must be set before anything else is written, because the font, frame and fill colours of
    // every page, band and object go through color(), which reads this flag.
    argbColors_ = report.argbColors;
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("TfrxReport"));
    writeAttributes(report.extraAttributes);
    // Written even when empty, unlike the text() helper, so the report element always carries this
    // attribute; the report's kept attributes come before it.
    xml_.writeAttribute(QStringLiteral("ScriptText.Text"), report.scriptText);
    // Pages are the report's modelled children, and kept elements of the report are slotted among
    // them by their recorded position.
    writeChildren(report.pages.size(), report.extraElements,
                  [&](std::size_t i) { writePage(report.pages[i]); });
    xml_.writeEndElement();
    xml_.writeEndDocument();
  }

 private:
  // The modelled children and the elements kept as they stood, each of those back at its place
  // among the others, so that the drawing order stays the file's.
  template <typename WriteModelled>
  void writeChildren(std::size_t count, const QList<RawElement>& kept, WriteModelled write) {
    // Example: count 3 and kept positions 0, 2 and 5 give raw 0, page 0, page 1, raw 2, page 2,
    // and then raw 5 from the final loop. Kept elements must be in ascending position order. A
    // negative position stops the interleaving, so that element and all after it follow the last
    // modelled child. With count zero, the final loop writes every kept element.
    qsizetype next = 0;
    for (std::size_t i = 0; i < count; ++i) {
      while (next < kept.size() && kept[next].position >= 0 &&
             static_cast<std::size_t>(kept[next].position) <= i)
        writeRaw(kept[next++]);
      write(i);
    }
    while (next < kept.size()) writeRaw(kept[next++]);
  }

  // Kept attributes are replayed in their stored order, after the modelled attributes of the same
  // element.
  void writeAttributes(const QList<Attribute>& attributes) {
    for (const auto& a : attributes) xml_.writeAttribute(a.name, a.value);
  }

  // Rebuilds a kept element recursively: attributes first, then its text if any, then its children
  // in stored order. Any text therefore comes out ahead of all child elements.
  void writeRaw(const RawElement& element) {
    xml_.writeStartElement(element.name);
    writeAttributes(element.attributes);
    if (!element.text.isEmpty()) xml_.writeCharacters(element.text);
    for (const auto& child : element.children) writeRaw(child);
    xml_.writeEndElement();
  }

  // formatNumber keeps at most 10 significant digits and drops trailing zeros, so 1.5 is written
  // as "1.5" and 3.0 as "3".
  void number(const QString& name, double value) {
    xml_.writeAttribute(name, fr3::formatNumber(value));
  }
  void flag(const QString& name, bool value) { xml_.writeAttribute(name, fr3::formatBool(value)); }
  // The same TemplateColor is written either as a plain signed number or through the ARGB form,
  // depending on how the template's colours were read.
  void color(const QString& name, TemplateColor value) {
    xml_.writeAttribute(name, argbColors_ ? fr3::formatArgbColor(value) : fr3::formatColor(value));
  }
  // Skips empty strings, so an empty name, condition or hex blob leaves no attribute at all. Code
  // that must keep an empty value calls writeAttribute directly.
  void text(const QString& name, const QString& value) {
    if (!value.isEmpty()) xml_.writeAttribute(name, value);
  }

  void geometry(double left, double top, double width, double height) {
    number(QStringLiteral("Left"), left);
    number(QStringLiteral("Top"), top);
    number(QStringLiteral("Width"), width);
    number(QStringLiteral("Height"), height);
  }

  // Every font attribute is written whatever its value. The height goes through number(), so a
  // fractional height keeps its digits.
  void font(const FontSpec& f) {
    xml_.writeAttribute(QStringLiteral("Font.Charset"), QString::number(f.charset));
    color(QStringLiteral("Font.Color"), f.color);
    number(QStringLiteral("Font.Height"), f.height);
    xml_.writeAttribute(QStringLiteral("Font.Name"), f.name);
    xml_.writeAttribute(QStringLiteral("Font.Style"), QString::number(f.style));
  }

  // Frame.Typ is the side bit mask as a plain number, which parseFrameSides accepts directly; left
  // and top (bits 0 and 2) give 5.
  void frame(const FrameSpec& f) {
    color(QStringLiteral("Frame.Color"), f.color);
    xml_.writeAttribute(QStringLiteral("Frame.Style"), fr3::formatLineStyle(f.style));
    xml_.writeAttribute(QStringLiteral("Frame.Typ"), QString::number(f.sides));
    number(QStringLiteral("Frame.Width"), f.width);
  }

  // The element name depends on dotMatrix, and the loader has to tell the two page kinds apart by
  // it.
  void writePage(const ReportPage& page) {
    xml_.writeStartElement(page.dotMatrix ? QStringLiteral("TfrxDMPPage")
                                          : QStringLiteral("TfrxReportPage"));
    xml_.writeAttribute(QStringLiteral("Name"), page.name);
    number(QStringLiteral("PaperWidth"), page.paperWidth);
    number(QStringLiteral("PaperHeight"), page.paperHeight);
    xml_.writeAttribute(QStringLiteral("PaperSize"), QString::number(page.paperSize));
    xml_.writeAttribute(QStringLiteral("Orientation"), page.landscape
                                                           ? QStringLiteral("poLandscape")
                                                           : QStringLiteral("poPortrait"));
    number(QStringLiteral("LeftMargin"), page.leftMargin);
    number(QStringLiteral("RightMargin"), page.rightMargin);
    number(QStringLiteral("TopMargin"), page.topMargin);
    number(QStringLiteral("BottomMargin"), page.bottomMargin);
    // Dot-matrix pages carry no font block at all.
    if (!page.dotMatrix) font(page.font);
    text(QStringLiteral("DataSetName"), page.dataSetName);
    // Each of these flags is written only in the state tested here. A page in the other state has
    // no such attribute.
    if (page.printOnPreviousPage) flag(QStringLiteral("PrintOnPreviousPage"), true);
    if (!page.titleBeforeHeader) flag(QStringLiteral("TitleBeforeHeader"), false);
    if (page.endlessHeight) flag(QStringLiteral("EndlessHeight"), true);
    // The frame is written only when it differs from a default-constructed FrameSpec, and then in
    // full.
    if (page.frame != FrameSpec()) frame(page.frame);
    // An empty background picture encodes to an empty string, which text() drops.
    text(QStringLiteral("BackPicture.PropData"), fr3::encodeHex(page.backPicture));
    // Columns and ColumnWidth are written together, and only when there is more than one column.
    if (page.columns > 1) {
      xml_.writeAttribute(QStringLiteral("Columns"), QString::number(page.columns));
      number(QStringLiteral("ColumnWidth"), page.columnWidth);
    }
    writeAttributes(page.extraAttributes);
    // Bands first, then the objects lying on the page itself.
    writeChildren(page.bands.size() + page.objects.size(), page.extraElements, [&](std::size_t i) {
      if (i < page.bands.size())
        writeBand(page.bands[i]);
      else
        writeObject(*page.objects[i - page.bands.size()]);
    });
    xml_.writeEndElement();
  }

  // The element name comes from the band's own className(), so each band type keeps its class in
  // the file.
  void writeBand(const Band& band) {
    xml_.writeStartElement(band.className());
    xml_.writeAttribute(QStringLiteral("Name"), band.name);
    geometry(band.left, band.top, band.width, band.height);
    if (!band.visible) flag(QStringLiteral("Visible"), false);
    if (band.stretched) flag(QStringLiteral("Stretched"), true);
    if (band.keepTogether) flag(QStringLiteral("KeepTogether"), true);
    if (band.startNewPage) flag(QStringLiteral("StartNewPage"), true);
    if (!band.printOnFirstPage) flag(QStringLiteral("PrintOnFirstPage"), false);
    if (!band.printOnLastPage) flag(QStringLiteral("PrintOnLastPage"), false);
    if (band.printOnTop) flag(QStringLiteral("PrintOnTop"), true);
    if (band.reprintOnNewPage) flag(QStringLiteral("ReprintOnNewPage"), true);
    if (band.printIfDetailEmpty) flag(QStringLiteral("PrintIfDetailEmpty"), true);
    text(QStringLiteral("DataSetName"), band.dataSetName);
    // RowCount is written only for data bands, and even when it is zero.
    if (band.isDataBand())
      xml_.writeAttribute(QStringLiteral("RowCount"), QString::number(band.rowCount));
    text(QStringLiteral("Condition"), band.condition);
    text(QStringLiteral("Child"), band.childName);
    // ParentFont appears only as False, followed by the band's own font. A band that uses its
    // parent's font leaves both out.
    if (!band.parentFont) {
      flag(QStringLiteral("ParentFont"), false);
      font(band.font);
    }
    // A fill of kNoColor is left out; parseColor reads "clNone" back as that same value.
    if (band.fillColor != kNoColor) color(QStringLiteral("Fill.BackColor"), band.fillColor);
    if (band.columns > 0)
      xml_.writeAttribute(QStringLiteral("Columns"), QString::number(band.columns));
    // Kept even where the band prints in one column: its author may switch columns back on.
    if (band.columnWidth != 0) number(QStringLiteral("ColumnWidth"), band.columnWidth);
    if (band.columnGap != 0) number(QStringLiteral("ColumnGap"), band.columnGap);
    if (band.vertical) flag(QStringLiteral("Vertical"), true);
    writeAttributes(band.extraAttributes);
    writeChildren(band.objects.size(), band.extraElements,
                  [&](std::size_t i) { writeObject(*band.objects[i]); });
    xml_.writeEndElement();
  }

  // Common attributes come first. The switch then adds the kind's own attributes, and each
  // static_cast matches the kind() it sits under. Kept attributes must precede kept elements: once
  // writeRaw opens a child, QXmlStreamWriter closes this start tag and takes no more attributes
  // for it.
  void writeObject(const ReportObject& object) {
    xml_.writeStartElement(object.className());
    xml_.writeAttribute(QStringLiteral("Name"), object.name);
    geometry(object.left, object.top, object.width, object.height);
    if (!object.visible) flag(QStringLiteral("Visible"), false);
    if (!object.printable) flag(QStringLiteral("Printable"), false);
    if (object.align != ObjectAlign::None)
      xml_.writeAttribute(QStringLiteral("Align"), fr3::formatObjectAlign(object.align));
    // Plain and system texts share writeMemo, and the two barcode kinds share writeBarcode.
    switch (object.kind()) {
      case ObjectKind::Memo:
      case ObjectKind::SysMemo:
        writeMemo(static_cast<const MemoObject&>(object));
        break;
      case ObjectKind::Line: {
        const auto& line = static_cast<const LineObject&>(object);
        frame(line.frame);
        if (line.diagonal) flag(QStringLiteral("Diagonal"), true);
        break;
      }
      case ObjectKind::Shape: {
        const auto& shape = static_cast<const ShapeObject&>(object);
        xml_.writeAttribute(QStringLiteral("Shape"), fr3::formatShape(shape.shape));
        frame(shape.frame);
        color(QStringLiteral("Fill.BackColor"), shape.fillColor);
        break;
      }
      case ObjectKind::Picture: {
        const auto& picture = static_cast<const PictureObject&>(object);
        flag(QStringLiteral("Stretched"), picture.stretched);
        flag(QStringLiteral("KeepAspectRatio"), picture.keepAspectRatio);
        flag(QStringLiteral("Center"), picture.center);
        frame(picture.frame);
        text(QStringLiteral("DataSetName"), picture.dataSetName);
        text(QStringLiteral("DataField"), picture.dataField);
        text(QStringLiteral("Picture.PropData"), fr3::encodeHex(picture.propData));
        break;
      }
      case ObjectKind::Rich: {
        const auto& rich = static_cast<const RichObject&>(object);
        flag(QStringLiteral("AllowExpressions"), rich.allowExpressions);
        xml_.writeAttribute(QStringLiteral("StretchMode"),
                            fr3::formatStretchMode(rich.stretchMode));
        frame(rich.frame);
        color(QStringLiteral("Fill.BackColor"), rich.fillColor);
        number(QStringLiteral("GapX"), rich.gapX);
        number(QStringLiteral("GapY"), rich.gapY);
        text(QStringLiteral("RichEdit.PropData"), fr3::encodeHex(rich.propData));
        break;
      }
      case ObjectKind::Barcode:
      case ObjectKind::Barcode2D:
        writeBarcode(static_cast<const BarcodeObject&>(object));
        break;
      case ObjectKind::Gradient: {
        const auto& gradient = static_cast<const GradientObject&>(object);
        xml_.writeAttribute(QStringLiteral("Style"), fr3::formatGradientStyle(gradient.style));
        // The attribute name follows how the start colour was stored, so a template read with
        // "Color" is written back with "Color".
        color(gradient.beginColorAsColor ? QStringLiteral("Color") : QStringLiteral("BeginColor"),
              gradient.beginColor);
        color(QStringLiteral("EndColor"), gradient.endColor);
        frame(gradient.frame);
        break;
      }
      case ObjectKind::CheckBox: {
        const auto& box = static_cast<const CheckBoxObject&>(object);
        flag(QStringLiteral("Checked"), box.checked);
        xml_.writeAttribute(QStringLiteral("CheckStyle"), fr3::formatCheckedMark(box.checkedMark));
        if (box.uncheckedMark != CheckBoxObject::Mark::None)
          xml_.writeAttribute(QStringLiteral("UncheckStyle"),
                              fr3::formatUncheckedMark(box.uncheckedMark));
        color(QStringLiteral("CheckColor"), box.markColor);
        text(QStringLiteral("Expression"), box.expression);
        text(QStringLiteral("DataSetName"), box.dataSetName);
        text(QStringLiteral("DataField"), box.dataField);
        frame(box.frame);
        color(QStringLiteral("Fill.BackColor"), box.fillColor);
        break;
      }
    }
    writeAttributes(object.extraAttributes);
    for (const auto& element : object.extraElements) writeRaw(element);
    xml_.writeEndElement();
  }

  void writeBarcode(const BarcodeObject& barcode) {
    // BarType and Text are written even when empty, unlike the expression and data fields.
    // CalcCheckSum appears only as True, and Rotation only when it is nonzero.
    xml_.writeAttribute(QStringLiteral("BarType"), barcode.barType);
    text(QStringLiteral("Expression"), barcode.expression);
    text(QStringLiteral("DataSetName"), barcode.dataSetName);
    text(QStringLiteral("DataField"), barcode.dataField);
    flag(QStringLiteral("ShowText"), barcode.showText);
    if (barcode.calcCheckSum) flag(QStringLiteral("CalcCheckSum"), true);
    if (barcode.rotation != 0)
      xml_.writeAttribute(QStringLiteral("Rotation"), QString::number(barcode.rotation));
    font(barcode.font);
    frame(barcode.frame);
    color(QStringLiteral("Fill.BackColor"), barcode.fillColor);
    xml_.writeAttribute(QStringLiteral("Text"), barcode.text);
  }

  // Writes a text object's attributes. The font part differs for dot-matrix texts, and the text
  // itself goes under the attribute named by textAttribute.
  void writeMemo(const MemoObject& memo) {
    text(QStringLiteral("DataSetName"), memo.dataSetName);
    text(QStringLiteral("DataField"), memo.dataField);
    if (!memo.dotMatrix) {  // dot-matrix texts print in the printer's own font
      flag(QStringLiteral("ParentFont"), memo.parentFont);
      if (!memo.parentFont) font(memo.font);
    } else {
      text(QStringLiteral("FontStyle"), memo.dotMatrixFontStyle);
    }
    frame(memo.frame);
    color(QStringLiteral("Fill.BackColor"), memo.fillColor);
    xml_.writeAttribute(QStringLiteral("HAlign"), fr3::formatHAlign(memo.hAlign));
    xml_.writeAttribute(QStringLiteral("VAlign"), fr3::formatVAlign(memo.vAlign));
    flag(QStringLiteral("WordWrap"), memo.wordWrap);
    if (memo.autoWidth) flag(QStringLiteral("AutoWidth"), true);
    if (memo.shrinkToFit) flag(QStringLiteral("ShrinkToFit"), true);
    // AllowExpressions appears only as False, and the other flags in this group only as True.
    if (!memo.allowExpressions) flag(QStringLiteral("AllowExpressions"), false);
    if (memo.allowHtmlTags) flag(QStringLiteral("AllowHTMLTags"), true);
    if (memo.hideZeros) flag(QStringLiteral("HideZeros"), true);
    // "[,]" is treated as the usual pair and not written; any other delimiter string is.
    if (memo.expressionDelimiters != u"[,]")
      xml_.writeAttribute(QStringLiteral("ExpressionDelimiters"), memo.expressionDelimiters);
    // The separator is kept even with no format, for the format its author may choose again.
    text(QStringLiteral("DisplayFormat.DecimalSeparator"), memo.displayFormat.decimalSeparator);
    // A Text kind with an empty format string omits both attributes. Any other kind, or a
    // non-empty string, writes both.
    if (memo.displayFormat.kind != DisplayFormat::Kind::Text ||
        !memo.displayFormat.formatStr.isEmpty()) {
      xml_.writeAttribute(QStringLiteral("DisplayFormat.FormatStr"), memo.displayFormat.formatStr);
      xml_.writeAttribute(QStringLiteral("DisplayFormat.Kind"),
                          fr3::formatFormatKind(memo.displayFormat.kind));
    }
    xml_.writeAttribute(QStringLiteral("StretchMode"), fr3::formatStretchMode(memo.stretchMode));
    number(QStringLiteral("GapX"), memo.gapX);
    number(QStringLiteral("GapY"), memo.gapY);
    number(QStringLiteral("LineSpacing"), memo.lineSpacing);
    if (memo.rotation != 0)
      xml_.writeAttribute(QStringLiteral("Rotation"), QString::number(memo.rotation));
    using TA = MemoObject::TextAttribute;
    // textAttribute records which attribute held the text. Text and Memo.UTF8W carry it as is,
    // while Memo.UTF8 and Memo.Text store one encoded byte per character through the fr3 helpers.
    switch (memo.textAttribute) {
      case TA::Text:
        xml_.writeAttribute(QStringLiteral("Text"), memo.text);
        break;
      case TA::MemoUtf8W:
        xml_.writeAttribute(QStringLiteral("Memo.UTF8W"), memo.text);
        break;
      case TA::MemoUtf8:
        xml_.writeAttribute(QStringLiteral("Memo.UTF8"), fr3::encodeUtf8Bytes(memo.text));
        break;
      case TA::MemoText:
        xml_.writeAttribute(QStringLiteral("Memo.Text"), fr3::encodeCp1251Bytes(memo.text));
        break;
    }
  }

  QXmlStreamWriter xml_;
  bool argbColors_ = false;
};

}  // namespace

// Returns a complete XML document, including the declaration written by writeStartDocument.
QByteArray serializeTemplate(const ReportTemplate& report) {
  QByteArray out;
  TemplateWriter(out).write(report);
  return out;
}

// The `||` chain stops at the first failing step. A failed open skips the write, and a failed
// write skips the commit. errorString() then describes that step's error in the message.
void saveTemplateFile(const ReportTemplate& report, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(serializeTemplate(report)) < 0 ||
      !file.commit())
    throw ReportError(
        QStringLiteral("Не удалось сохранить шаблон «%1»: %2").arg(path, file.errorString()));
}

}  // namespace qor::report
