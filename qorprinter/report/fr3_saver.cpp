#include "fr3_saver.h"

#include "fr3_values.h"
#include "report_error.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace qor::report {

namespace {

class TemplateWriter {
 public:
  explicit TemplateWriter(QByteArray& out) : xml_(&out) { xml_.setAutoFormatting(true); }

  void write(const ReportTemplate& report) {
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("TfrxReport"));
    writeAttributes(report.extraAttributes);
    xml_.writeAttribute(QStringLiteral("ScriptText.Text"), report.scriptText);
    for (const auto& element : report.extraElements) writeRaw(element);
    for (const auto& page : report.pages) writePage(page);
    xml_.writeEndElement();
    xml_.writeEndDocument();
  }

 private:
  void writeAttributes(const QList<Attribute>& attributes) {
    for (const auto& a : attributes) xml_.writeAttribute(a.name, a.value);
  }

  void writeRaw(const RawElement& element) {
    xml_.writeStartElement(element.name);
    writeAttributes(element.attributes);
    if (!element.text.isEmpty()) xml_.writeCharacters(element.text);
    for (const auto& child : element.children) writeRaw(child);
    xml_.writeEndElement();
  }

  void number(const QString& name, double value) {
    xml_.writeAttribute(name, fr3::formatNumber(value));
  }
  void flag(const QString& name, bool value) { xml_.writeAttribute(name, fr3::formatBool(value)); }
  void color(const QString& name, TemplateColor value) {
    xml_.writeAttribute(name, fr3::formatColor(value));
  }
  void text(const QString& name, const QString& value) {
    if (!value.isEmpty()) xml_.writeAttribute(name, value);
  }

  void geometry(double left, double top, double width, double height) {
    number(QStringLiteral("Left"), left);
    number(QStringLiteral("Top"), top);
    number(QStringLiteral("Width"), width);
    number(QStringLiteral("Height"), height);
  }

  void font(const FontSpec& f) {
    xml_.writeAttribute(QStringLiteral("Font.Charset"), QString::number(f.charset));
    color(QStringLiteral("Font.Color"), f.color);
    xml_.writeAttribute(QStringLiteral("Font.Height"), QString::number(f.height));
    xml_.writeAttribute(QStringLiteral("Font.Name"), f.name);
    xml_.writeAttribute(QStringLiteral("Font.Style"), QString::number(f.style));
  }

  void frame(const FrameSpec& f) {
    color(QStringLiteral("Frame.Color"), f.color);
    xml_.writeAttribute(QStringLiteral("Frame.Style"), fr3::formatLineStyle(f.style));
    xml_.writeAttribute(QStringLiteral("Frame.Typ"), QString::number(f.sides));
    number(QStringLiteral("Frame.Width"), f.width);
  }

  void writePage(const ReportPage& page) {
    xml_.writeStartElement(QStringLiteral("TfrxReportPage"));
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
    font(page.font);
    text(QStringLiteral("DataSetName"), page.dataSetName);
    if (page.printOnPreviousPage) flag(QStringLiteral("PrintOnPreviousPage"), true);
    writeAttributes(page.extraAttributes);
    for (const auto& band : page.bands) writeBand(band);
    for (const auto& element : page.extraElements) writeRaw(element);
    xml_.writeEndElement();
  }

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
    if (band.reprintOnNewPage) flag(QStringLiteral("ReprintOnNewPage"), true);
    if (band.printIfDetailEmpty) flag(QStringLiteral("PrintIfDetailEmpty"), true);
    text(QStringLiteral("DataSetName"), band.dataSetName);
    if (band.isDataBand())
      xml_.writeAttribute(QStringLiteral("RowCount"), QString::number(band.rowCount));
    text(QStringLiteral("Condition"), band.condition);
    text(QStringLiteral("Child"), band.childName);
    writeAttributes(band.extraAttributes);
    for (const auto& object : band.objects) writeObject(*object);
    for (const auto& element : band.extraElements) writeRaw(element);
    xml_.writeEndElement();
  }

  void writeObject(const ReportObject& object) {
    xml_.writeStartElement(object.className());
    xml_.writeAttribute(QStringLiteral("Name"), object.name);
    geometry(object.left, object.top, object.width, object.height);
    if (!object.visible) flag(QStringLiteral("Visible"), false);
    if (!object.printable) flag(QStringLiteral("Printable"), false);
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
    }
    writeAttributes(object.extraAttributes);
    for (const auto& element : object.extraElements) writeRaw(element);
    xml_.writeEndElement();
  }

  void writeMemo(const MemoObject& memo) {
    text(QStringLiteral("DataSetName"), memo.dataSetName);
    text(QStringLiteral("DataField"), memo.dataField);
    flag(QStringLiteral("ParentFont"), memo.parentFont);
    if (!memo.parentFont) font(memo.font);
    frame(memo.frame);
    color(QStringLiteral("Fill.BackColor"), memo.fillColor);
    xml_.writeAttribute(QStringLiteral("HAlign"), fr3::formatHAlign(memo.hAlign));
    xml_.writeAttribute(QStringLiteral("VAlign"), fr3::formatVAlign(memo.vAlign));
    flag(QStringLiteral("WordWrap"), memo.wordWrap);
    if (memo.autoWidth) flag(QStringLiteral("AutoWidth"), true);
    if (!memo.allowExpressions) flag(QStringLiteral("AllowExpressions"), false);
    if (memo.hideZeros) flag(QStringLiteral("HideZeros"), true);
    if (memo.expressionDelimiters != u"[,]")
      xml_.writeAttribute(QStringLiteral("ExpressionDelimiters"), memo.expressionDelimiters);
    if (memo.displayFormat.kind != DisplayFormat::Kind::Text ||
        !memo.displayFormat.formatStr.isEmpty()) {
      text(QStringLiteral("DisplayFormat.DecimalSeparator"), memo.displayFormat.decimalSeparator);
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
};

}  // namespace

QByteArray serializeTemplate(const ReportTemplate& report) {
  QByteArray out;
  TemplateWriter(out).write(report);
  return out;
}

void saveTemplateFile(const ReportTemplate& report, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(serializeTemplate(report)) < 0 ||
      !file.commit())
    throw ReportError(
        QStringLiteral("Не удалось сохранить шаблон «%1»: %2").arg(path, file.errorString()));
}

}  // namespace qor::report
