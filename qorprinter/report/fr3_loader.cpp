#include "fr3_loader.h"

#include "fr3_values.h"
#include "report_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>

namespace qor::report {

namespace {

// Attributes that only matter to the designer or to features this program does not offer; they
// are kept for saving without a warning.
bool isQuietlyKept(const QString& name) {
  static const QStringList prefixes = {"ShowHint",
                                       "Hint",
                                       "Tag",
                                       "Cursor",
                                       "Restrictions",
                                       "Description",
                                       "Version",
                                       "DotMatrixReport",
                                       "IniFile",
                                       "PreviewOptions.",
                                       "PrintOptions.",
                                       "ReportOptions.",
                                       "EngineOptions.",
                                       "ScriptLanguage",
                                       "StoreInDFM",
                                       "PropData",
                                       "HGuides",
                                       "VGuides",
                                       "Columns",
                                       "ColumnWidth",
                                       "ColumnGap",
                                       "ColumnPositions",
                                       "Duplex",
                                       "MirrorMargins",
                                       "LargeDesignHeight",
                                       "Highlight.",
                                       "Frame.",
                                       "Fill.",
                                       "CharSpacing",
                                       "Underlines",
                                       "DataSet",
                                       "OutlineText",
                                       "BackPicture",
                                       "Bin",
                                       "Font.",
                                       "ParentFont",
                                       "Style",
                                       "SuppressRepeated",
                                       "WordBreak",
                                       "ClipRect",
                                       "FlowTo",
                                       "Wysiwyg",
                                       "Clipped",
                                       "GroupIndex",
                                       "Editable",
                                       "TextFill.",
                                       "Formats",
                                       "ShiftMode",
                                       "Shift",
                                       "Align",
                                       "Anchors",
                                       "Frames",
                                       "Processing.",
                                       "URL",
                                       "Child",
                                       "AllowSplit",
                                       "Filter",
                                       "OldStyleProgress",
                                       "OnBeforePrint",
                                       "OnAfterPrint",
                                       "OnAfterData",
                                       "OnBeforePrepare",
                                       "OnStartReport",
                                       "OnStopReport",
                                       "ResetPageNumbers",
                                       "Outline",
                                       "KeepChild",
                                       "KeepFooter",
                                       "KeepHeader",
                                       "PrintChildIfInvisible",
                                       "FooterAfterEach",
                                       "Vertical",
                                       "DrillDown",
                                       "ExpandDrillDown",
                                       "ShowFooterIfDrillDown",
                                       "OutlineExpand",
                                       "TitleBeforeHeader",
                                       "Frame",
                                       "Diagonal",
                                       "ArrowEnd",
                                       "ArrowStart",
                                       "ArrowLength",
                                       "ArrowWidth",
                                       "ArrowSolid",
                                       "Curve",
                                       "Transparent",
                                       "TransparentColor",
                                       "HightQuality",
                                       "FileLink",
                                       "Format"};
  for (const QString& prefix : prefixes)
    if (name.startsWith(prefix)) return true;
  return false;
}

// The attributes of one element; the reader takes those it models and keeps the rest.
class AttributeBag {
 public:
  AttributeBag(const QXmlStreamAttributes& attributes, QString owner, QStringList& warnings)
      : owner_(std::move(owner)), warnings_(warnings) {
    for (const auto& a : attributes)
      items_.append({a.qualifiedName().toString(), a.value().toString()});
  }

  std::optional<QString> take(const QString& name) {
    for (int i = 0; i < items_.size(); ++i) {
      if (items_[i].name.compare(name, Qt::CaseInsensitive) == 0) return items_.takeAt(i).value;
    }
    return std::nullopt;
  }
  bool has(const QString& name) const {
    for (const auto& a : items_)
      if (a.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
  bool hasPrefix(const QString& prefix) const {
    for (const auto& a : items_)
      if (a.name.startsWith(prefix, Qt::CaseInsensitive)) return true;
    return false;
  }

  template <typename T, typename Parse>
  void read(const QString& name, T& target, Parse parse) {
    const auto text = take(name);
    if (!text) return;
    if (const auto value = parse(*text))
      target = static_cast<T>(*value);
    else
      warnings_.append(
          QStringLiteral("%1: значение «%2» атрибута %3 не распознано").arg(owner_, *text, name));
  }
  void number(const QString& name, double& target) { read(name, target, fr3::parseNumber); }
  void integer(const QString& name, int& target) { read(name, target, fr3::parseNumber); }
  void flag(const QString& name, bool& target) { read(name, target, fr3::parseBool); }
  void color(const QString& name, TemplateColor& target) { read(name, target, fr3::parseColor); }
  void string(const QString& name, QString& target) {
    if (auto text = take(name)) target = *text;
  }

  // What is left is kept for saving; attributes that could change the printout are reported.
  QList<Attribute> rest() {
    for (const auto& a : items_) {
      if (isQuietlyKept(a.name)) continue;
      const QString warning =
          QStringLiteral("%1: атрибут %2 не поддерживается и пропущен").arg(owner_, a.name);
      if (!warnings_.contains(warning)) warnings_.append(warning);
    }
    return items_;
  }

 private:
  QList<Attribute> items_;
  QString owner_;
  QStringList& warnings_;
};

class TemplateReader {
 public:
  TemplateReader(const QByteArray& xml, QString sourceName)
      : xml_(xml), sourceName_(std::move(sourceName)) {}

  ReportTemplate read() {
    ReportTemplate report;
    if (!xml_.readNextStartElement()) fail();
    if (xml_.name() != u"TfrxReport")
      throw ReportError(QStringLiteral("Файл «%1» не является шаблоном отчёта").arg(sourceName_));
    AttributeBag bag(xml_.attributes(), QStringLiteral("Отчёт"), warnings_);
    report.scriptText = bag.take(QStringLiteral("ScriptText.Text")).value_or(QString());
    if (hasScriptCode(report.scriptText))
      warnings_.append(QStringLiteral("Сценарий шаблона не выполняется"));
    report.extraAttributes = bag.rest();
    while (xml_.readNextStartElement()) {
      if (xml_.name() == u"TfrxReportPage")
        report.pages.push_back(readPage());
      else
        report.extraElements.append(readRaw(/*warnIfUnknown=*/false));
    }
    if (xml_.hasError()) fail();
    report.warnings = warnings_;
    return report;
  }

 private:
  static bool hasScriptCode(const QString& script) {
    QString code = script.simplified().toLower();
    code.remove(u' ');
    return !code.isEmpty() && code !=
                                  u"begin"
                                  "end.";
  }

  [[noreturn]] void fail() {
    const QString reason = xml_.error() == QXmlStreamReader::NoError ? QStringLiteral("файл пуст")
                                                                     : xml_.errorString();
    throw ReportError(QStringLiteral("Шаблон «%1» повреждён: %2 (строка %3, позиция %4)")
                          .arg(sourceName_, reason)
                          .arg(xml_.lineNumber())
                          .arg(xml_.columnNumber()));
  }

  RawElement readRaw(bool warnIfUnknown) {
    RawElement element;
    element.name = xml_.name().toString();
    if (warnIfUnknown)
      warnings_.append(
          QStringLiteral("Элемент шаблона %1 не поддерживается и пропущен").arg(element.name));
    for (const auto& a : xml_.attributes())
      element.attributes.append({a.qualifiedName().toString(), a.value().toString()});
    while (!xml_.atEnd()) {
      xml_.readNext();
      if (xml_.isStartElement())
        element.children.append(readRaw(false));
      else if (xml_.isCharacters() && !xml_.isWhitespace())
        element.text += xml_.text();
      else if (xml_.isEndElement())
        break;
    }
    if (xml_.hasError()) fail();
    return element;
  }

  static void readFont(AttributeBag& bag, FontSpec& font) {
    bag.string(QStringLiteral("Font.Name"), font.name);
    bag.integer(QStringLiteral("Font.Height"), font.height);
    if (const auto size = bag.take(QStringLiteral("Font.Size"))) {
      if (const auto points = fr3::parseNumber(*size)) font.height = -qRound(*points * 96.0 / 72.0);
    }
    bag.read(QStringLiteral("Font.Style"), font.style, fr3::parseFontStyle);
    bag.color(QStringLiteral("Font.Color"), font.color);
    bag.integer(QStringLiteral("Font.Charset"), font.charset);
  }

  static void readFrame(AttributeBag& bag, FrameSpec& frame) {
    bag.read(QStringLiteral("Frame.Typ"), frame.sides, fr3::parseFrameSides);
    bag.number(QStringLiteral("Frame.Width"), frame.width);
    bag.color(QStringLiteral("Frame.Color"), frame.color);
    bag.read(QStringLiteral("Frame.Style"), frame.style, fr3::parseLineStyle);
  }

  static void readFill(AttributeBag& bag, TemplateColor& fill) {
    bag.color(QStringLiteral("Color"), fill);
    bag.color(QStringLiteral("Fill.BackColor"), fill);
  }

  static void readGeometry(AttributeBag& bag, double& left, double& top, double& width,
                           double& height) {
    bag.number(QStringLiteral("Left"), left);
    bag.number(QStringLiteral("Top"), top);
    bag.number(QStringLiteral("Width"), width);
    bag.number(QStringLiteral("Height"), height);
  }

  static QString readDataSetName(AttributeBag& bag) {
    // "DataSetName" is the user name; "DataSet" names the component and stays as it was.
    return bag.take(QStringLiteral("DataSetName")).value_or(QString());
  }

  ReportPage readPage() {
    ReportPage page;
    AttributeBag bag(xml_.attributes(), QStringLiteral("Страница"), warnings_);
    bag.string(QStringLiteral("Name"), page.name);
    bag.number(QStringLiteral("PaperWidth"), page.paperWidth);
    bag.number(QStringLiteral("PaperHeight"), page.paperHeight);
    bag.integer(QStringLiteral("PaperSize"), page.paperSize);
    if (const auto orientation = bag.take(QStringLiteral("Orientation")))
      page.landscape =
          orientation->compare(u"poLandscape", Qt::CaseInsensitive) == 0 || *orientation == u"1";
    bag.number(QStringLiteral("LeftMargin"), page.leftMargin);
    bag.number(QStringLiteral("RightMargin"), page.rightMargin);
    bag.number(QStringLiteral("TopMargin"), page.topMargin);
    bag.number(QStringLiteral("BottomMargin"), page.bottomMargin);
    readFont(bag, page.font);
    page.dataSetName = readDataSetName(bag);
    bag.flag(QStringLiteral("PrintOnPreviousPage"), page.printOnPreviousPage);
    page.extraAttributes = bag.rest();
    while (xml_.readNextStartElement()) {
      if (const auto kind = bandKindOf(xml_.name().toString()))
        page.bands.push_back(readBand(*kind));
      else
        page.extraElements.append(readRaw(true));
    }
    return page;
  }

  static std::optional<BandKind> bandKindOf(const QString& className) {
    for (int k = 0; k <= static_cast<int>(BandKind::Child); ++k)
      if (bandClassName(static_cast<BandKind>(k)) == className) return static_cast<BandKind>(k);
    return std::nullopt;
  }

  static std::optional<ObjectKind> objectKindOf(const QString& className) {
    for (int k = 0; k <= static_cast<int>(ObjectKind::Rich); ++k)
      if (objectClassName(static_cast<ObjectKind>(k)) == className)
        return static_cast<ObjectKind>(k);
    return std::nullopt;
  }

  Band readBand(BandKind kind) {
    Band band(kind);
    AttributeBag bag(xml_.attributes(), bandClassName(kind), warnings_);
    bag.string(QStringLiteral("Name"), band.name);
    readGeometry(bag, band.left, band.top, band.width, band.height);
    bag.flag(QStringLiteral("Visible"), band.visible);
    bag.flag(QStringLiteral("Stretched"), band.stretched);
    bag.flag(QStringLiteral("KeepTogether"), band.keepTogether);
    bag.flag(QStringLiteral("StartNewPage"), band.startNewPage);
    bag.flag(QStringLiteral("PrintOnFirstPage"), band.printOnFirstPage);
    bag.flag(QStringLiteral("PrintOnLastPage"), band.printOnLastPage);
    bag.flag(QStringLiteral("ReprintOnNewPage"), band.reprintOnNewPage);
    bag.flag(QStringLiteral("PrintIfDetailEmpty"), band.printIfDetailEmpty);
    band.dataSetName = readDataSetName(bag);
    bag.integer(QStringLiteral("RowCount"), band.rowCount);
    bag.string(QStringLiteral("Condition"), band.condition);
    bag.string(QStringLiteral("Child"), band.childName);
    band.extraAttributes = bag.rest();
    while (xml_.readNextStartElement()) {
      if (const auto kindOfObject = objectKindOf(xml_.name().toString()))
        band.objects.push_back(readObject(*kindOfObject));
      else
        band.extraElements.append(readRaw(true));
    }
    return band;
  }

  std::unique_ptr<ReportObject> readObject(ObjectKind kind) {
    std::unique_ptr<ReportObject> object;
    AttributeBag bag(xml_.attributes(), objectClassName(kind), warnings_);
    switch (kind) {
      case ObjectKind::Memo:
      case ObjectKind::SysMemo:
        object = readMemo(bag, kind);
        break;
      case ObjectKind::Line: {
        auto line = std::make_unique<LineObject>();
        readFrame(bag, line->frame);
        bag.flag(QStringLiteral("Diagonal"), line->diagonal);
        object = std::move(line);
        break;
      }
      case ObjectKind::Shape: {
        auto shape = std::make_unique<ShapeObject>();
        bag.read(QStringLiteral("Shape"), shape->shape, fr3::parseShape);
        readFrame(bag, shape->frame);
        readFill(bag, shape->fillColor);
        object = std::move(shape);
        break;
      }
      case ObjectKind::Picture: {
        auto picture = std::make_unique<PictureObject>();
        if (const auto data = bag.take(QStringLiteral("Picture.PropData")))
          picture->propData = fr3::decodeHex(*data);
        bag.flag(QStringLiteral("Stretched"), picture->stretched);
        bag.flag(QStringLiteral("KeepAspectRatio"), picture->keepAspectRatio);
        bag.flag(QStringLiteral("Center"), picture->center);
        readFrame(bag, picture->frame);
        object = std::move(picture);
        break;
      }
      case ObjectKind::Rich: {
        auto rich = std::make_unique<RichObject>();
        if (const auto data = bag.take(QStringLiteral("RichEdit.PropData")))
          rich->propData = fr3::decodeHex(*data);
        bag.flag(QStringLiteral("AllowExpressions"), rich->allowExpressions);
        bag.read(QStringLiteral("StretchMode"), rich->stretchMode, fr3::parseStretchMode);
        readFrame(bag, rich->frame);
        readFill(bag, rich->fillColor);
        bag.number(QStringLiteral("GapX"), rich->gapX);
        bag.number(QStringLiteral("GapY"), rich->gapY);
        object = std::move(rich);
        break;
      }
    }
    bag.string(QStringLiteral("Name"), object->name);
    readGeometry(bag, object->left, object->top, object->width, object->height);
    bag.flag(QStringLiteral("Visible"), object->visible);
    bag.flag(QStringLiteral("Printable"), object->printable);
    object->extraAttributes = bag.rest();
    while (xml_.readNextStartElement()) object->extraElements.append(readRaw(false));
    return object;
  }

  std::unique_ptr<MemoObject> readMemo(AttributeBag& bag, ObjectKind kind) {
    auto memo = std::make_unique<MemoObject>(kind);
    using TA = MemoObject::TextAttribute;
    // Newer designers write "Text"; older ones one or more of the "Memo." forms.
    const auto text = bag.take(QStringLiteral("Text"));
    const auto utf8w = bag.take(QStringLiteral("Memo.UTF8W"));
    const auto utf8 = bag.take(QStringLiteral("Memo.UTF8"));
    const auto ansi = bag.take(QStringLiteral("Memo.Text"));
    if (text) {
      memo->text = *text, memo->textAttribute = TA::Text;
    } else if (utf8w) {
      memo->text = *utf8w, memo->textAttribute = TA::MemoUtf8W;
    } else if (utf8) {
      memo->text = fr3::decodeUtf8Bytes(*utf8), memo->textAttribute = TA::MemoUtf8;
    } else if (ansi) {
      memo->text = fr3::decodeCp1251Bytes(*ansi), memo->textAttribute = TA::MemoText;
    }
    memo->dataSetName = readDataSetName(bag);
    bag.string(QStringLiteral("DataField"), memo->dataField);
    const bool hasOwnFont = bag.hasPrefix(QStringLiteral("Font."));
    memo->parentFont = !hasOwnFont;
    bag.flag(QStringLiteral("ParentFont"), memo->parentFont);
    readFont(bag, memo->font);
    readFrame(bag, memo->frame);
    readFill(bag, memo->fillColor);
    bag.read(QStringLiteral("HAlign"), memo->hAlign, fr3::parseHAlign);
    bag.read(QStringLiteral("VAlign"), memo->vAlign, fr3::parseVAlign);
    bag.flag(QStringLiteral("WordWrap"), memo->wordWrap);
    bag.flag(QStringLiteral("AutoWidth"), memo->autoWidth);
    bag.flag(QStringLiteral("AllowExpressions"), memo->allowExpressions);
    bag.flag(QStringLiteral("HideZeros"), memo->hideZeros);
    bag.string(QStringLiteral("ExpressionDelimiters"), memo->expressionDelimiters);
    bag.read(QStringLiteral("DisplayFormat.Kind"), memo->displayFormat.kind, fr3::parseFormatKind);
    bag.string(QStringLiteral("DisplayFormat.FormatStr"), memo->displayFormat.formatStr);
    bag.string(QStringLiteral("DisplayFormat.DecimalSeparator"),
               memo->displayFormat.decimalSeparator);
    bag.read(QStringLiteral("StretchMode"), memo->stretchMode, fr3::parseStretchMode);
    bag.number(QStringLiteral("GapX"), memo->gapX);
    bag.number(QStringLiteral("GapY"), memo->gapY);
    bag.number(QStringLiteral("LineSpacing"), memo->lineSpacing);
    bag.integer(QStringLiteral("Rotation"), memo->rotation);
    return memo;
  }

  QXmlStreamReader xml_;
  QString sourceName_;
  QStringList warnings_;
};

}  // namespace

ReportTemplate parseTemplate(const QByteArray& xml, const QString& sourceName) {
  return TemplateReader(xml, sourceName).read();
}

ReportTemplate loadTemplateFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw ReportError(
        QStringLiteral("Не удалось прочитать шаблон «%1»: %2").arg(path, file.errorString()));
  return parseTemplate(file.readAll(), QFileInfo(path).fileName());
}

}  // namespace qor::report
