/*
 * Turns a report template's XML bytes into a ReportTemplate of pages, bands and objects, after
 * unpacking a compressed template and, for UTF-8 files, repairing single-byte text. TemplateReader
 * walks the XML from the top down: the report holds pages, a page holds bands and objects, and a
 * band holds objects. Elements it does not model are kept whole as RawElement, together with their
 * position among the modelled siblings. For each element an AttributeBag holds the attributes: the
 * reader takes those it models and leaves some in place to be written back as written, and rest()
 * returns what remains while reporting it. Warnings and notes go through one ReadLog that drops
 * duplicates, and each reader must call rest() only after its last take.
 */
#include "fr3_loader.h"

#include "compressed_template.h"
#include "dot_matrix.h"
#include "fr3_values.h"
#include "report_error.h"
#include "single_byte_text.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qor::report {

namespace {

// Attributes that only matter to the designer or to the program that runs the report (hints,
// guides, preview and printer options...); they are kept for saving without a warning. Anything
// else left unread is named in a warning, once for each kind of element.
bool isQuietlyKept(const QString& name) {
  // Matched as case-sensitive prefixes, so "Hint" covers any name that starts with it and
  // "PreviewOptions." covers every attribute of that group; the list is built once, on the first
  // call.
  static const QStringList prefixes = {"ShowHint",
                                       "Hint",
                                       "Tag",
                                       "Cursor",
                                       "Restrictions",
                                       "Description",
                                       "Version",
                                       "DotMatrixReport",
                                       "FontStyle",  // a dot-matrix page's, for new texts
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
                                       "Duplex",
                                       "LargeDesignHeight",
                                       "DataSet",
                                       "OutlineText",
                                       "Bin",
                                       "ClipRect",
                                       "Wysiwyg",
                                       "GroupIndex",
                                       "Editable",
                                       "TextFill.",
                                       "Anchors",
                                       "Processing.",
                                       "URL",
                                       "Child",
                                       "OldStyleProgress",
                                       "Outline",
                                       "DrillDown",
                                       "ExpandDrillDown",
                                       "ShowFooterIfDrillDown",
                                       "OutlineExpand",
                                       "Diagonal",
                                       "HightQuality",
                                       "Highlight."};
  // The first matching prefix decides, so the order of the list does not matter.
  for (const QString& prefix : prefixes)
    if (name.startsWith(prefix)) return true;
  return false;
}

// Limits that keep a damaged or hostile file from exhausting the machine: how deep elements may
// nest, and the range of lengths in pixels (about 26 metres either way).
constexpr int kMaxNesting = 64;
// Also the default range of AttributeBag::number, so any length not given bounds of its own is
// limited to ±100000.
constexpr double kMaxLength = 100000;

// What the whole reading collects, one line for each kind of thing skipped: warnings about what
// changes the printed page, and notes about what is kept for saving and prints no different.
struct ReadLog {
  // Both lists keep the order in which texts first arrive and drop exact repeats, so a message
  // raised for every memo of one kind appears once.
  QStringList warnings;
  QStringList notes;

  // A linear search, which works because messages differ only by element and attribute, so the
  // lists stay short.
  void warn(const QString& text) {
    if (!warnings.contains(text)) warnings.append(text);
  }
  void note(const QString& text) {
    if (!notes.contains(text)) notes.append(text);
  }
  // Attributes that change the page, as "TfrxMemoView.Align": said in one warning at the end,
  // so that they do not drown the rest.
  QStringList skippedAttributes;
  // Places are gathered instead of warned one by one; read() joins them into a single warning once
  // the whole file is read.
  void skipAttribute(const QString& place) {
    if (!skippedAttributes.contains(place)) skippedAttributes.append(place);
  }
};

// An attribute this program does not model whose value prints the same as leaving it out: no
// fill gaps, the plain brush, no frame, no mirroring, column sizes of a single-column band, the
// designer's own settings (zoom, guides, export hints), the code page of a band's font (texts
// here are Unicode whatever it says).
bool leavesPageAsIs(const Attribute& a, bool hasColumns) {
  // Checked before the value, so these names are only noted whatever they hold.
  static const QStringList designerOnly = {
      "AllowVectorExport", "ContentScaleOptions.", "IndexTag", "Zoom",        "FontScaled",
      "Hyperlink.",        "AllowMirrorMode",      "TestLine", "Font.Charset"};
  for (const QString& prefix : designerOnly)
    if (a.name.startsWith(prefix)) return true;
  // Example: for a band with Columns="1" and ColumnWidth="50", hasColumns is false, so ColumnWidth
  // is only noted; with Columns="2" it falls through to the value checks.
  if (!hasColumns && a.name.startsWith(u"Column")) return true;
  // Compared after trimming and ignoring case, so "false", " FALSE " and an empty value all count
  // as defaults.
  static const QStringList defaults = {"",       "0",       "False",  "[]",
                                       "baNone", "ftBrush", "fsNone", "0.0"};
  const QString value = a.value.trimmed();
  if (defaults.contains(value, Qt::CaseInsensitive)) return true;
  // A band's own font is the page's when it is the default one.
  static const QList<Attribute> defaultFont = {{"Font.Name", "Arial"},
                                               {"Font.Height", "-13"},
                                               {"Font.Charset", "1"},
                                               {"Font.Color", "0"},
                                               {"ParentFont", "True"}};
  // Name and trimmed value must both match exactly: Font.Name="Arial" is only noted, while
  // Font.Name="Tahoma" returns false and becomes a skipped-attribute warning.
  return defaultFont.contains(Attribute{a.name, value});
}

// The attributes of one element; the reader takes those it models and keeps the rest.
class AttributeBag {
 public:
  // Copies each attribute of the element as a name/value pair; owner names the element in
  // messages, and argbColors picks the colour parser for the whole bag.
  AttributeBag(const QXmlStreamAttributes& attributes, QString owner, ReadLog& log, bool argbColors)
      : owner_(std::move(owner)), log_(log), argbColors_(argbColors) {
    for (const auto& a : attributes)
      items_.append({a.qualifiedName().toString(), a.value().toString()});
  }
  // Builds a bag from attributes already collected, as readInnerMemo does for a text stored inside
  // another object.
  AttributeBag(QList<Attribute> attributes, QString owner, ReadLog& log, bool argbColors)
      : items_(std::move(attributes)),
        owner_(std::move(owner)),
        log_(log),
        argbColors_(argbColors) {}

  // Removes and returns the first attribute whose name matches, ignoring case; a second attribute
  // with the same name stays behind and reaches rest().
  std::optional<QString> take(const QString& name) {
    for (int i = 0; i < items_.size(); ++i) {
      if (items_[i].name.compare(name, Qt::CaseInsensitive) == 0) return items_.takeAt(i).value;
    }
    return std::nullopt;
  }
  // An attribute read where it stands: it stays among the rest, written back as it was, without
  // a warning.
  std::optional<QString> readInPlace(const QString& name) {
    // Looks without removing. The name is recorded in inPlace_ so rest() neither notes nor warns
    // about it, yet it stays in the list rest() returns.
    const auto value = peek(name);
    if (value) inPlace_.append(name);
    return value;
  }
  // An attribute that holds the value `target` already has (its default) stays where it is and is
  // written back as it was; any other is read into `target`.
  template <typename T, typename Parse>
  void readUnlessDefault(const QString& name, T& target, Parse parse) {
    // Example: with band.allowSplit false, AllowSplit="False" stays in place. AllowSplit="True" is
    // taken and sets the field. An unparseable value goes through read(), which takes it and
    // warns.
    const auto text = peek(name);
    if (!text) return;
    if (const auto value = parse(*text); value && *value == target)
      readInPlace(name);
    else
      read(name, target, parse);
  }
  // The same case-insensitive match as take(), but the list is left unchanged, so has() and
  // similar checks can run before deciding to read.
  std::optional<QString> peek(const QString& name) const {
    for (const auto& a : items_)
      if (a.name.compare(name, Qt::CaseInsensitive) == 0) return a.value;
    return std::nullopt;
  }
  bool has(const QString& name) const { return peek(name).has_value(); }
  // Used to ask whether an element writes any Font.* attribute at all, which decides whether it
  // inherits its parent's font.
  bool hasPrefix(const QString& prefix) const {
    for (const auto& a : items_)
      if (a.name.startsWith(prefix, Qt::CaseInsensitive)) return true;
    return false;
  }

  // Takes the attribute whether or not it parses. A value the parser rejects raises a warning and
  // is gone from the attributes kept for saving, while target keeps its default.
  template <typename T, typename Parse>
  void read(const QString& name, T& target, Parse parse) {
    const auto text = take(name);
    if (!text) return;
    if (const auto value = parse(*text))
      target = static_cast<T>(*value);
    else
      unrecognised(name, *text);
  }
  // Numbers out of [minimum, maximum] (infinities, NaN, 1e308...) are reported and leave the
  // default in place.
  template <typename T>
  void number(const QString& name, T& target, double minimum = -kMaxLength,
              double maximum = kMaxLength) {
    // The attribute is taken first, so an out-of-range value is both ignored and dropped from what
    // is saved. Example: Font.Size="1e308" against [-750, 750] gives the out-of-range warning and
    // leaves points at 0.
    const auto text = take(name);
    if (!text) return;
    const auto value = fr3::parseNumber(*text);
    if (!value)
      unrecognised(name, *text);
    else if (!std::isfinite(*value) || *value < minimum || *value > maximum)
      log_.warn(QStringLiteral("%1: значение «%2» атрибута %3 вне допустимых пределов, взято "
                               "значение по умолчанию")
                    .arg(owner_, *text, name));
    else
      target = static_cast<T>(*value);
  }
  // fr3::parseBool decides which spellings are accepted; any other text keeps target and warns.
  void flag(const QString& name, bool& target) { read(name, target, fr3::parseBool); }
  // The colour format is fixed for the whole reading by the root's ReportOptions.IsFMXReport, not
  // chosen per attribute.
  void color(const QString& name, TemplateColor& target) {
    if (argbColors_)
      read(name, target, fr3::parseArgbColor);
    else
      read(name, target, fr3::parseColor);
  }
  // A colour read where it stands (see readInPlace); nothing when absent or unreadable.
  std::optional<TemplateColor> colorInPlace(const QString& name) {
    // The attribute stays in place for saving; an unreadable value yields nullopt without a
    // warning, so callers fall back to a default of their own.
    const auto text = readInPlace(name);
    if (!text) return std::nullopt;
    return argbColors_ ? fr3::parseArgbColor(*text) : fr3::parseColor(*text);
  }
  // Any text, even an empty one, replaces target; no string is rejected.
  void string(const QString& name, QString& target) {
    if (auto text = take(name)) target = *text;
  }

  // Event handlers name the script procedures the preparation runs.
  void takeScriptEvents() {
    // The index advances only when nothing is removed, because takeAt shifts the following items
    // down. Handlers with an empty value stay in items_, and rest() passes them by their On prefix
    // without a message.
    for (int i = 0; i < items_.size();) {
      if (items_[i].name.startsWith(u"On") && !items_[i].value.trimmed().isEmpty()) {
        scriptEvents_.append(items_.takeAt(i));
      } else {
        ++i;
      }
    }
  }

  // What is left is kept for saving; attributes that could change the printout are reported.
  QList<Attribute> rest() {
    // A Columns value that does not parse counts as 1, so column attributes are then judged as
    // those of a single-column band.
    bool hasColumns = false;
    for (const auto& a : items_)
      if (a.name == u"Columns") hasColumns = fr3::parseNumber(a.value).value_or(1) > 1;
    // Whatever is still in items_ here was neither taken nor read in place; attributes read in
    // place are exempt because the reader handled them on purpose.
    for (const auto& a : items_) {
      if (isQuietlyKept(a.name) || a.name.startsWith(u"On") ||
          inPlace_.contains(a.name, Qt::CaseInsensitive))
        continue;
      if (leavesPageAsIs(a, hasColumns))
        log_.note(
            QStringLiteral("%1: атрибут %2 не поддерживается и пропущен").arg(owner_, a.name));
      else
        log_.skipAttribute(QStringLiteral("%1.%2").arg(owner_, a.name));
    }
    // Script events come first, then the remaining attributes in their original order, including
    // those read in place.
    return scriptEvents_ + items_;
  }

 private:
  // Shared wording for a value a parser rejected, naming the element, the text and the attribute.
  void unrecognised(const QString& name, const QString& text) {
    log_.warn(
        QStringLiteral("%1: значение «%2» атрибута %3 не распознано").arg(owner_, text, name));
  }

  // Attributes not yet taken; take() and takeScriptEvents() remove from it.
  QList<Attribute> items_;
  // Non-empty On* handlers moved out by takeScriptEvents(), returned ahead of items_ by rest().
  QList<Attribute> scriptEvents_;
  // Names read in place, matched ignoring case in rest().
  QStringList inPlace_;
  QString owner_;
  // Borrowed from TemplateReader's log, so the reader must outlive every bag it builds.
  ReadLog& log_;
  bool argbColors_;
};

// Owns the XML stream and the log of one reading; read() consumes the stream, so one instance
// reads its document once.
class TemplateReader {
 public:
  // The bytes go straight to QXmlStreamReader, which settles the encoding from the document
  // itself.
  TemplateReader(const QByteArray& xml, QString sourceName)
      : xml_(xml), sourceName_(std::move(sourceName)) {}

  // Order: the root's attributes, then each child of TfrxReport in turn. Pages are modelled, and
  // every other child is kept raw with the count of pages read before it.
  ReportTemplate read() {
    ReportTemplate report;
    // readNextStartElement returns false for an empty or malformed document; fail() then reports
    // either the parser's error or an empty file.
    if (!xml_.readNextStartElement()) fail();
    if (xml_.name() != u"TfrxReport")
      throw ReportError(QStringLiteral("Файл «%1» не является шаблоном отчёта").arg(sourceName_));
    // Looked up before any bag is built, because each AttributeBag copies argbColors_ when it is
    // constructed.
    for (const auto& a : xml_.attributes())
      if (a.qualifiedName() == u"ReportOptions.IsFMXReport")
        argbColors_ = fr3::parseBool(a.value().toString()).value_or(false);
    report.argbColors = argbColors_;
    AttributeBag bag = attributes(QStringLiteral("Отчёт"));
    // The script body is taken so rest() does not report it; a template without one gets an empty
    // script.
    report.scriptText = bag.take(QStringLiteral("ScriptText.Text")).value_or(QString());
    bag.takeScriptEvents();
    report.extraAttributes = bag.rest();
    // Counts only the pages read so far, so a raw element's position tells how many pages come
    // before it.
    int position = 0;
    while (xml_.readNextStartElement()) {
      if (xml_.name() == u"TfrxReportPage" || xml_.name() == u"TfrxDMPPage") {
        report.pages.push_back(readPage());
        ++position;
      } else {
        // The data page, data set list, variables and style sheet print nothing themselves.
        static const QStringList kept = {"TfrxDataPage", "TfrxDialogPage", "Datasets",
                                         "Variables",    "Style",          "Styles"};
        // Listed elements are kept without a warning; any other unknown top-level element is kept
        // and warned about.
        const bool prints = !kept.contains(xml_.name().toString());
        report.extraElements.append(readRaw(prints, position, 1));
      }
    }
    // readNextStartElement also stops on a parse error, so the end of the loop alone does not show
    // the document was whole.
    if (xml_.hasError()) fail();
    // All skipped attributes of the file become one warning, added after the per-element warnings.
    if (!log_.skippedAttributes.isEmpty())
      log_.warn(QStringLiteral("Атрибуты шаблона не поддерживаются и пропущены: %1")
                    .arg(log_.skippedAttributes.join(u", ")));
    report.warnings = log_.warnings;
    report.notes = log_.notes;
    return report;
  }

 private:
  // The bag is built from the element the reader stands on, so it must be called before that
  // element's children are read.
  AttributeBag attributes(const QString& owner) {
    return AttributeBag(xml_.attributes(), owner, log_, argbColors_);
  }

  [[noreturn]] void fail() {
    // If the reader stopped without an error, the document ended before any root element, hence
    // the empty-file reason.
    const QString reason = xml_.error() == QXmlStreamReader::NoError ? QStringLiteral("файл пуст")
                                                                     : xml_.errorString();
    fail(reason);
  }
  [[noreturn]] void fail(const QString& reason) {
    // Line and column come from where the reader stopped, for parse errors and for the nesting
    // limit alike.
    throw ReportError(QStringLiteral("Шаблон «%1» повреждён: %2 (строка %3, позиция %4)")
                          .arg(sourceName_, reason)
                          .arg(xml_.lineNumber())
                          .arg(xml_.columnNumber()));
  }

  // Depth 1 is a child of the report, 2 of a page, 3 of a band and 4 of an object; each raw child
  // adds one.
  void checkNesting(int depth) {
    if (depth > kMaxNesting)
      fail(QStringLiteral("элементы вложены глубже %1 уровней").arg(kMaxNesting));
  }

  void warnSkipped(const QString& elementName) {
    log_.warn(QStringLiteral("Элемент шаблона %1 не поддерживается и пропущен").arg(elementName));
  }

  // An element kept as it stands. `depth` counts the elements around it, so that a file nesting
  // thousands of elements ends in an error instead of exhausting the stack.
  RawElement readRaw(bool warnIfUnknown, int position, int depth) {
    // Checked before anything is read, so reading stops with an error at the first element nested
    // deeper than 64.
    checkNesting(depth);
    RawElement element;
    element.name = xml_.name().toString();
    // position is the number of modelled siblings read before this element, or -1 for a child of a
    // raw element or of an object.
    element.position = position;
    // Subreports, tables and cross-tabs are printed by the preparation from the element kept as
    // it stands, which is also what saving writes back. A dot-matrix printer's command (a control
    // code sent to the printer) puts nothing on paper.
    static const QStringList printedFromKept = {"TfrxSubreport", "TfrxTableObject",
                                                "TfrxDBCrossView", "TfrxCrossView"};
    // Only the top of a raw subtree can warn; its children are passed false, so one unknown
    // element gives one warning.
    if (warnIfUnknown && !printedFromKept.contains(element.name) &&
        element.name != u"TfrxDMPCommand")
      warnSkipped(element.name);
    for (const auto& a : xml_.attributes())
      element.attributes.append({a.qualifiedName().toString(), a.value().toString()});
    // Reads up to the end element of this one; nested start elements are consumed by the recursive
    // call, so the next end element seen here is this element's own.
    while (!xml_.atEnd()) {
      xml_.readNext();
      // Character data that is only whitespace, such as indentation, is dropped; other runs are
      // joined into one string, even when child elements split them.
      if (xml_.isStartElement())
        element.children.append(readRaw(false, -1, depth + 1));
      else if (xml_.isCharacters() && !xml_.isWhitespace())
        element.text += xml_.text();
      else if (xml_.isEndElement())
        break;
    }
    // A parse error inside the subtree also ends the loop; it becomes a ReportError here instead
    // of returning a partial element.
    if (xml_.hasError()) fail();
    return element;
  }

  // Font.Size, in points, overrides Font.Height when present and non-zero: Font.Size="10" gives a
  // height of -10 × 96 / 72 ≈ -13.33, negative as the default Font.Height of -13 is.
  static void readFont(AttributeBag& bag, FontSpec& font) {
    bag.string(QStringLiteral("Font.Name"), font.name);
    bag.number(QStringLiteral("Font.Height"), font.height, -1000, 1000);
    double points = 0;
    bag.number(QStringLiteral("Font.Size"), points, -750, 750);
    // An absent or zero size leaves whatever Font.Height set.
    if (points != 0) font.height = -points * 96.0 / 72.0;
    bag.read(QStringLiteral("Font.Style"), font.style, fr3::parseFontStyle);
    // Read before TextFill.Color, so when both are present the fill colour is the one kept.
    bag.color(QStringLiteral("Font.Color"), font.color);
    // The cross-platform designer paints text with a fill of its own.
    bag.color(QStringLiteral("TextFill.Color"), font.color);
    // A charset outside 0..255 keeps the default and warns.
    bag.number(QStringLiteral("Font.Charset"), font.charset, 0, 255);
  }

  // Type, width, colour and style are taken; the shadow settings are read in place, so the file
  // keeps them as written while the frame still records them.
  static void readFrame(AttributeBag& bag, FrameSpec& frame) {
    bag.read(QStringLiteral("Frame.Typ"), frame.sides, fr3::parseFrameSides);
    bag.number(QStringLiteral("Frame.Width"), frame.width, 0, 1000);
    bag.color(QStringLiteral("Frame.Color"), frame.color);
    bag.read(QStringLiteral("Frame.Style"), frame.style, fr3::parseLineStyle);
    if (const auto shadow = bag.readInPlace(QStringLiteral("Frame.DropShadow")))
      frame.dropShadow = fr3::parseBool(*shadow).value_or(false);
    // A shadow width that does not parse, or lies outside [0, 1000), is ignored without a warning
    // and leaves the default.
    if (const auto width = bag.readInPlace(QStringLiteral("Frame.ShadowWidth")))
      if (const auto value = fr3::parseNumber(*width); value && *value >= 0 && *value < 1000)
        frame.shadowWidth = *value;
    // An absent or unreadable shadow colour becomes black, whatever the field held before.
    frame.shadowColor = bag.colorInPlace(QStringLiteral("Frame.ShadowColor")).value_or(kBlack);
  }

  // Kept as written for saving: the designer does not edit the cells.
  static TextCells readCells(AttributeBag& bag) {
    TextCells cells;
    // Each size is read in place and accepted only in [0, 1000); any other value leaves the
    // field's default without a warning.
    const auto size = [&](const QString& name, double& target) {
      if (const auto value = bag.readInPlace(name))
        if (const auto number = fr3::parseNumber(*value); number && *number >= 0 && *number < 1000)
          target = *number;
    };
    size(QStringLiteral("CellWidth"), cells.width);
    size(QStringLiteral("CellHeight"), cells.height);
    size(QStringLiteral("HorzSpacing"), cells.horzSpacing);
    size(QStringLiteral("VertSpacing"), cells.vertSpacing);
    return cells;
  }

  // Kept as written for saving: the designer does not edit a line's heads.
  static void readArrows(AttributeBag& bag, LineArrows& arrows) {
    // An unparseable flag keeps its current value.
    const auto flag = [&](const QString& name, bool& target) {
      if (const auto value = bag.readInPlace(name))
        target = fr3::parseBool(*value).value_or(target);
    };
    // The same [0, 1000) rule as the cell sizes, silently.
    const auto size = [&](const QString& name, double& target) {
      if (const auto value = bag.readInPlace(name))
        if (const auto number = fr3::parseNumber(*value); number && *number >= 0 && *number < 1000)
          target = *number;
    };
    flag(QStringLiteral("ArrowStart"), arrows.atStart);
    flag(QStringLiteral("ArrowEnd"), arrows.atEnd);
    flag(QStringLiteral("ArrowSolid"), arrows.solid);
    size(QStringLiteral("ArrowLength"), arrows.length);
    size(QStringLiteral("ArrowWidth"), arrows.width);
  }

  // Fill.BackColor is read after Color, so it wins when an element writes both.
  static void readFill(AttributeBag& bag, TemplateColor& fill) {
    bag.color(QStringLiteral("Color"), fill);
    bag.color(QStringLiteral("Fill.BackColor"), fill);
  }

  // Positions and sizes use the default ±kMaxLength range; an out-of-range value leaves the field
  // as it was and warns.
  static void readGeometry(AttributeBag& bag, double& left, double& top, double& width,
                           double& height) {
    bag.number(QStringLiteral("Left"), left);
    bag.number(QStringLiteral("Top"), top);
    bag.number(QStringLiteral("Width"), width);
    bag.number(QStringLiteral("Height"), height);
  }

  // DataSet stays in the bag, where isQuietlyKept lets it pass rest() without a message.
  static QString readDataSetName(AttributeBag& bag) {
    // "DataSetName" is the user name; "DataSet" names the component and stays as it was.
    return bag.take(QStringLiteral("DataSetName")).value_or(QString());
  }

  // The page's font goes into pageFont_ before any band or object is read, because readMemo copies
  // it for texts that set only a fill colour.
  ReportPage readPage() {
    ReportPage page;
    page.dotMatrix = xml_.name() == u"TfrxDMPPage";
    AttributeBag bag = attributes(page.dotMatrix ? QStringLiteral("Страница матричного принтера")
                                                 : QStringLiteral("Страница"));
    bag.string(QStringLiteral("Name"), page.name);
    // Paper from a tenth of a millimetre up to five metres; margins up to a metre each.
    bag.number(QStringLiteral("PaperWidth"), page.paperWidth, 0.1, 5000);
    bag.number(QStringLiteral("PaperHeight"), page.paperHeight, 0.1, 5000);
    bag.number(QStringLiteral("PaperSize"), page.paperSize, 0, 100000);
    // Any other orientation text, such as poPortrait or 0, gives portrait.
    if (const auto orientation = bag.take(QStringLiteral("Orientation")))
      page.landscape =
          orientation->compare(u"poLandscape", Qt::CaseInsensitive) == 0 || *orientation == u"1";
    bag.number(QStringLiteral("LeftMargin"), page.leftMargin, 0, 1000);
    bag.number(QStringLiteral("RightMargin"), page.rightMargin, 0, 1000);
    bag.number(QStringLiteral("TopMargin"), page.topMargin, 0, 1000);
    bag.number(QStringLiteral("BottomMargin"), page.bottomMargin, 0, 1000);
    readFont(bag, page.font);
    // Copied before the dot-matrix font name is set below, so pageFont_ keeps the name the file
    // wrote.
    pageFont_ = page.font;
    page.dataSetName = readDataSetName(bag);
    bag.flag(QStringLiteral("PrintOnPreviousPage"), page.printOnPreviousPage);
    bag.flag(QStringLiteral("TitleBeforeHeader"), page.titleBeforeHeader);
    bag.flag(QStringLiteral("EndlessHeight"), page.endlessHeight);
    bag.flag(QStringLiteral("MirrorMargins"), page.mirrorMargins);
    if (const auto data = bag.take(QStringLiteral("BackPicture.PropData")))
      page.backPicture = fr3::decodeHex(*data);
    readFrame(bag, page.frame);
    readPageColumns(bag, page);
    // Events and rest() come after every attribute the page models has been taken.
    bag.takeScriptEvents();
    page.extraAttributes = bag.rest();
    // Set after rest(), so Font.Name was still read normally, yet a dot-matrix page prints in the
    // fixed font whatever the file says.
    if (page.dotMatrix) page.font.name = kDotMatrixFont;
    // Bands and objects are counted together, so a raw element records how many modelled children
    // come before it on the page.
    int position = 0;
    while (xml_.readNextStartElement()) {
      const QString name = xml_.name().toString();
      if (const auto kind = bandKindOf(name)) {
        page.bands.push_back(readBand(*kind));
        ++position;
      } else if (const auto object = objectKindOf(name)) {
        page.objects.push_back(readObject(*object));
        ++position;
      } else {
        page.extraElements.append(readRaw(true, position, 2));
      }
    }
    // Runs only once all of the page's bands and objects are read, because it is given the whole
    // page.
    if (page.dotMatrix) snapToCharacterGrid(page);
    return page;
  }

  // Column positions are written one to a line, in millimetres, and saved back as they were
  // written (with the decimal comma of the system that wrote them). A page of one column keeps
  // its column settings as they were written, unread.
  void readPageColumns(AttributeBag& bag, ReportPage& page) {
    // peek() leaves Columns in the bag for a single-column page, so rest() finds Columns ≤ 1 and
    // only notes the column attributes.
    const auto columns = bag.peek(QStringLiteral("Columns"));
    if (!columns || fr3::parseNumber(*columns).value_or(1) <= 1) return;
    // Only now is Columns taken; a value above 1000 warns and page.columns keeps its default.
    bag.number(QStringLiteral("Columns"), page.columns, 1, 1000);
    bag.number(QStringLiteral("ColumnWidth"), page.columnWidth, 0, 5000);
    // The positions stay in place, so saving writes the text exactly as it was, decimal separators
    // included.
    const auto positions = bag.readInPlace(QStringLiteral("ColumnPositions.Text"));
    if (!positions) return;
    // Splits on any run of CR and LF, so "10\r\n20\n\n30" gives three lines and blank lines
    // vanish.
    for (const QString& line :
         positions->split(QRegularExpression("[\\r\\n]+"), Qt::SkipEmptyParts)) {
      const auto value = fr3::parseNumber(line);
      // One bad line discards every position read so far: "10\r\nabc" warns about abc and leaves
      // columnPositions empty.
      if (!value || !std::isfinite(*value) || std::abs(*value) > 5000) {
        log_.warn(QStringLiteral("Страница: значение «%1» атрибута ColumnPositions.Text не "
                                 "распознано, колонки стоят вплотную")
                      .arg(line));
        page.columnPositions.clear();
        return;
      }
      page.columnPositions.push_back(*value);
    }
  }

  // Tries each kind from 0 to kLastBandKind, so the enum must run without gaps from 0; the first
  // kind whose class name matches wins.
  static std::optional<BandKind> bandKindOf(const QString& className) {
    for (int k = 0; k <= static_cast<int>(kLastBandKind); ++k)
      if (bandClassName(static_cast<BandKind>(k)) == className) return static_cast<BandKind>(k);
    return std::nullopt;
  }

  // Which object an element is; a dot-matrix text reads as a text object.
  static std::optional<ObjectKind> objectKindOf(const QString& className) {
    // Checked before the table loop because neither name is any ObjectKind's class name; both
    // become memos, and readObject tells them apart again by element name.
    if (className == u"TfrxDMPMemoView" || className == u"TfrxCellularTextObject")
      return ObjectKind::Memo;
    for (int k = 0; k <= static_cast<int>(kLastObjectKind); ++k)
      if (objectClassName(static_cast<ObjectKind>(k)) == className)
        return static_cast<ObjectKind>(k);
    return std::nullopt;
  }

  Band readBand(BandKind kind) {
    Band band(kind);
    // The bag is named after the band's class, so warnings about a band name its class.
    AttributeBag bag = attributes(bandClassName(kind));
    bag.string(QStringLiteral("Name"), band.name);
    readGeometry(bag, band.left, band.top, band.width, band.height);
    bag.flag(QStringLiteral("Visible"), band.visible);
    bag.flag(QStringLiteral("Stretched"), band.stretched);
    bag.flag(QStringLiteral("KeepTogether"), band.keepTogether);
    bag.flag(QStringLiteral("KeepChild"), band.keepChild);
    bag.flag(QStringLiteral("StartNewPage"), band.startNewPage);
    bag.flag(QStringLiteral("PrintOnFirstPage"), band.printOnFirstPage);
    bag.flag(QStringLiteral("PrintOnLastPage"), band.printOnLastPage);
    bag.flag(QStringLiteral("PrintOnTop"), band.printOnTop);
    bag.flag(QStringLiteral("ReprintOnNewPage"), band.reprintOnNewPage);
    bag.flag(QStringLiteral("PrintIfDetailEmpty"), band.printIfDetailEmpty);
    // These stay in place when they hold the band's default, so saving repeats them exactly as
    // written.
    bag.readUnlessDefault(QStringLiteral("AllowSplit"), band.allowSplit, fr3::parseBool);
    bag.readUnlessDefault(QStringLiteral("KeepFooter"), band.keepFooter, fr3::parseBool);
    bag.readUnlessDefault(QStringLiteral("PrintChildIfInvisible"), band.printChildIfInvisible,
                          fr3::parseBool);
    band.dataSetName = readDataSetName(bag);
    // RowCount may be any non-negative int.
    bag.number(QStringLiteral("RowCount"), band.rowCount, 0, std::numeric_limits<int>::max());
    bag.string(QStringLiteral("Condition"), band.condition);
    bag.string(QStringLiteral("Child"), band.childName);
    // The band inherits the page font only when it writes no Font.* attribute; an explicit
    // ParentFont below overrides this.
    band.parentFont = !bag.hasPrefix(QStringLiteral("Font."));
    bag.flag(QStringLiteral("ParentFont"), band.parentFont);
    readFont(bag, band.font);
    readFill(bag, band.fillColor);
    // Here Columns ranges 0..1000, while a page reads its columns only when it has more than one.
    bag.number(QStringLiteral("Columns"), band.columns, 0, 1000);
    bag.number(QStringLiteral("ColumnWidth"), band.columnWidth, 0, kMaxLength);
    bag.number(QStringLiteral("ColumnGap"), band.columnGap, 0, kMaxLength);
    bag.readUnlessDefault(QStringLiteral("Vertical"), band.vertical, fr3::parseBool);
    bag.takeScriptEvents();
    band.extraAttributes = bag.rest();
    int position = 0;
    // A band holds only objects; any other child is kept raw and warned about, at depth 3.
    while (xml_.readNextStartElement()) {
      if (const auto kindOfObject = objectKindOf(xml_.name().toString())) {
        band.objects.push_back(readObject(*kindOfObject));
        ++position;
      } else {
        band.extraElements.append(readRaw(true, position, 3));
      }
    }
    return band;
  }

  std::unique_ptr<ReportObject> readObject(ObjectKind kind) {
    // Taken from the element name because objectKindOf has already folded the dot-matrix text into
    // Memo.
    const bool dotMatrix = xml_.name() == u"TfrxDMPMemoView";
    std::unique_ptr<ReportObject> object;
    // Built while the reader still stands on the object's start element, before its children are
    // read.
    AttributeBag bag = attributes(xml_.name().toString());
    switch (kind) {
      case ObjectKind::Memo:
      case ObjectKind::SysMemo: {
        auto memo = readMemo(bag, kind);
        // A dot-matrix text never inherits a font: its name is fixed, and its FontStyle attribute,
        // otherwise passed quietly, is taken into dotMatrixFontStyle.
        if (dotMatrix) {
          memo->dotMatrix = true;
          memo->parentFont = false;
          memo->font.name = kDotMatrixFont;
          bag.string(QStringLiteral("FontStyle"), memo->dotMatrixFontStyle);
        }
        // Only a cellular text reads cell sizes, all of them in place.
        if (xml_.name() == u"TfrxCellularTextObject") memo->cells = readCells(bag);
        object = std::move(memo);
        break;
      }
      case ObjectKind::Line: {
        auto line = std::make_unique<LineObject>();
        readFrame(bag, line->frame);
        bag.flag(QStringLiteral("Diagonal"), line->diagonal);
        // A line has no area for its fill colour to show in.
        bag.readInPlace(QStringLiteral("Color"));
        readArrows(bag, line->arrows);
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
        // Transparency and its colour stay in place for saving; an absent or unreadable
        // TransparentColor becomes white.
        if (const auto flag = bag.readInPlace(QStringLiteral("Transparent")))
          picture->transparent = fr3::parseBool(*flag).value_or(false);
        picture->transparentColor =
            bag.colorInPlace(QStringLiteral("TransparentColor")).value_or(kWhite);
        readFrame(bag, picture->frame);
        picture->dataSetName = readDataSetName(bag);
        bag.string(QStringLiteral("DataField"), picture->dataField);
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
        bag.number(QStringLiteral("GapX"), rich->gapX, -1000, 1000);
        bag.number(QStringLiteral("GapY"), rich->gapY, -1000, 1000);
        object = std::move(rich);
        break;
      }
      case ObjectKind::Barcode:
      case ObjectKind::Barcode2D:
        object = readBarcode(bag, kind);
        break;
      case ObjectKind::Gradient: {
        auto gradient = std::make_unique<GradientObject>();
        bag.read(QStringLiteral("Style"), gradient->style, fr3::parseGradientStyle);
        // BeginColor wins over Color; when only Color is present it becomes the begin colour, and
        // beginColorAsColor records where it came from.
        if (bag.has(QStringLiteral("BeginColor"))) {
          bag.color(QStringLiteral("BeginColor"), gradient->beginColor);
        } else if (bag.has(QStringLiteral("Color"))) {
          bag.color(QStringLiteral("Color"), gradient->beginColor);
          gradient->beginColorAsColor = true;
        }
        bag.color(QStringLiteral("EndColor"), gradient->endColor);
        readFrame(bag, gradient->frame);
        object = std::move(gradient);
        break;
      }
      case ObjectKind::CheckBox: {
        auto box = std::make_unique<CheckBoxObject>();
        bag.flag(QStringLiteral("Checked"), box->checked);
        bag.read(QStringLiteral("CheckStyle"), box->checkedMark, fr3::parseCheckedMark);
        bag.read(QStringLiteral("UncheckStyle"), box->uncheckedMark, fr3::parseUncheckedMark);
        bag.color(QStringLiteral("CheckColor"), box->markColor);
        bag.string(QStringLiteral("Expression"), box->expression);
        box->dataSetName = readDataSetName(bag);
        bag.string(QStringLiteral("DataField"), box->dataField);
        readFrame(bag, box->frame);
        readFill(bag, box->fillColor);
        object = std::move(box);
        break;
      }
    }
    // Runs after the kind-specific reading because it ends with rest(); anything the switch had
    // not yet taken would otherwise count as unread.
    readCommon(bag, *object);
    // Highlights are read when the report is prepared (highlight.h).
    while (xml_.readNextStartElement()) {
      // Highlights and Formats are kept raw without the generic warning, and Formats are judged by
      // noteFormats instead.
      const bool known = xml_.name() == u"TfrxHighlight" || xml_.name() == u"Formats";
      // Every child of an object gets position -1 and depth 4.
      object->extraElements.append(readRaw(!known, -1, 4));
      if (object->extraElements.back().name == u"Formats")
        noteFormats(object->extraElements.back());
    }
    return object;
  }

  // Align and ShiftMode stay in place when they equal the object's default; rest() is last, so
  // this must run after every other read of the bag.
  static void readCommon(AttributeBag& bag, ReportObject& object) {
    bag.string(QStringLiteral("Name"), object.name);
    readGeometry(bag, object.left, object.top, object.width, object.height);
    bag.flag(QStringLiteral("Visible"), object.visible);
    bag.flag(QStringLiteral("Printable"), object.printable);
    bag.readUnlessDefault(QStringLiteral("Align"), object.align, fr3::parseObjectAlign);
    bag.readUnlessDefault(QStringLiteral("ShiftMode"), object.shiftMode, fr3::parseShiftMode);
    bag.takeScriptEvents();
    object.extraAttributes = bag.rest();
  }

 public:
  // A text stored inside another object; what it cannot read goes to `problems`.
  std::unique_ptr<MemoObject> readInnerMemo(const QList<Attribute>& attributes,
                                            const QString& owner, const FontSpec& parentFont,
                                            QStringList& problems) {
    // Overwrites pageFont_, since readMemo copies it for a text that sets only TextFill.Color.
    pageFont_ = parentFont;
    // The reader innerMemo builds never reads a root element, so argbColors_ stays false and
    // colours here go through fr3::parseColor.
    AttributeBag bag(attributes, owner, log_, argbColors_);
    auto memo = readMemo(bag, ObjectKind::Memo);
    // It is printed apart from its owner's band: its font is settled here.
    if (memo->parentFont) memo->font = parentFont;
    memo->parentFont = false;
    readCommon(bag, *memo);
    // Warnings of this reading move to problems and are cleared, so a reader used again starts
    // with an empty list; notes and skipped attributes stay in the log.
    problems += log_.warnings;
    log_.warnings.clear();
    return memo;
  }

 private:
  // A text's display formats, one for each expression in it. Items without attributes are the
  // designer's defaults, which format nothing: they print as if the list were not there.
  void noteFormats(const RawElement& formats) {
    // Example: <Formats><item/><item/></Formats> has only bare items and is just noted; one item
    // with an attribute or child makes it a warning. A Formats with no children also counts as
    // empty, since all_of is true for an empty range.
    const bool empty =
        std::all_of(formats.children.begin(), formats.children.end(), [](const RawElement& item) {
          return item.attributes.isEmpty() && item.children.isEmpty();
        });
    if (empty)
      log_.note(QStringLiteral("Элемент шаблона Formats без форматов пропущен"));
    else
      warnSkipped(formats.name);
  }

  std::unique_ptr<BarcodeObject> readBarcode(AttributeBag& bag, ObjectKind kind) {
    auto barcode = std::make_unique<BarcodeObject>(kind);
    bag.string(QStringLiteral("BarType"), barcode->barType);
    bag.string(QStringLiteral("Text"), barcode->text);
    bag.string(QStringLiteral("Expression"), barcode->expression);
    barcode->dataSetName = readDataSetName(bag);
    bag.string(QStringLiteral("DataField"), barcode->dataField);
    bag.flag(QStringLiteral("ShowText"), barcode->showText);
    bag.flag(QStringLiteral("CalcCheckSum"), barcode->calcCheckSum);
    // Kept in place; an unparseable ratio leaves the default without a warning.
    if (const auto ratio = bag.readInPlace(QStringLiteral("WideBarRatio")))
      barcode->wideBarRatio = fr3::parseNumber(*ratio).value_or(barcode->wideBarRatio);
    // A rotation outside ±360 keeps the default and warns.
    bag.number(QStringLiteral("Rotation"), barcode->rotation, -360, 360);
    readFont(bag, barcode->font);
    readFrame(bag, barcode->frame);
    readFill(bag, barcode->fillColor);
    return barcode;
  }

  std::unique_ptr<MemoObject> readMemo(AttributeBag& bag, ObjectKind kind) {
    auto memo = std::make_unique<MemoObject>(kind);
    using TA = MemoObject::TextAttribute;
    // Newer designers write "Text"; older ones one or more of the "Memo." forms.
    const auto text = bag.take(QStringLiteral("Text"));
    // All four forms are taken before one is chosen, so the unchosen forms are dropped from the
    // saved attributes instead of being reported.
    const auto utf8w = bag.take(QStringLiteral("Memo.UTF8W"));
    const auto utf8 = bag.take(QStringLiteral("Memo.UTF8"));
    const auto ansi = bag.take(QStringLiteral("Memo.Text"));
    // Priority is Text, then Memo.UTF8W, Memo.UTF8 and Memo.Text, and textAttribute records which
    // one was used. Memo.UTF8 and Memo.Text go through their byte decoders, while the other two
    // are used as they stand.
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
    // Example: a memo with TextFill.Color but no Font.* starts from the page font with parentFont
    // false, and readFont then changes only its colour; a memo with neither inherits its parent's
    // font.
    const bool hasOwnFont = bag.hasPrefix(QStringLiteral("Font."));
    memo->parentFont = !hasOwnFont;
    if (!hasOwnFont && bag.hasPrefix(QStringLiteral("TextFill.Color"))) {
      // The page's font in a colour of the text's own.
      memo->font = pageFont_;
      memo->parentFont = false;
    }
    // An explicit ParentFont attribute overrides the guess above.
    bag.flag(QStringLiteral("ParentFont"), memo->parentFont);
    readFont(bag, memo->font);
    readFrame(bag, memo->frame);
    readFill(bag, memo->fillColor);
    bag.read(QStringLiteral("HAlign"), memo->hAlign, fr3::parseHAlign);
    bag.read(QStringLiteral("VAlign"), memo->vAlign, fr3::parseVAlign);
    bag.flag(QStringLiteral("WordWrap"), memo->wordWrap);
    bag.flag(QStringLiteral("AutoWidth"), memo->autoWidth);
    bag.flag(QStringLiteral("ShrinkToFit"), memo->shrinkToFit);
    bag.flag(QStringLiteral("AllowExpressions"), memo->allowExpressions);
    bag.flag(QStringLiteral("AllowHTMLTags"), memo->allowHtmlTags);
    bag.flag(QStringLiteral("HideZeros"), memo->hideZeros);
    bag.string(QStringLiteral("ExpressionDelimiters"), memo->expressionDelimiters);
    bag.read(QStringLiteral("DisplayFormat.Kind"), memo->displayFormat.kind, fr3::parseFormatKind);
    bag.string(QStringLiteral("DisplayFormat.FormatStr"), memo->displayFormat.formatStr);
    bag.string(QStringLiteral("DisplayFormat.DecimalSeparator"),
               memo->displayFormat.decimalSeparator);
    bag.read(QStringLiteral("StretchMode"), memo->stretchMode, fr3::parseStretchMode);
    bag.number(QStringLiteral("GapX"), memo->gapX, -1000, 1000);
    bag.number(QStringLiteral("GapY"), memo->gapY, -1000, 1000);
    bag.number(QStringLiteral("LineSpacing"), memo->lineSpacing, -1000, 1000);
    bag.number(QStringLiteral("Rotation"), memo->rotation, -360, 360);
    // The style sheet's look it takes when printed (style_sheet.h); kept as written.
    bag.readInPlace(QStringLiteral("Style"));
    return memo;
  }

  // Dot-matrix printers print in fixed-pitch characters.
  static constexpr auto kDotMatrixFont = "Courier New";

  // Reads the bytes given to the constructor; error positions in messages come from it.
  QXmlStreamReader xml_;
  QString sourceName_;
  ReadLog log_;
  // Copied into each AttributeBag and into report.argbColors.
  bool argbColors_ = false;
  // Set by readPage and readInnerMemo, used by readMemo.
  FontSpec pageFont_;  // of the page being read
};

// A file in UTF-8 by its declaration (or for want of one), not UTF-16 nor a declared code page.
bool isUtf8File(const QByteArray& xml) {
  // With a UTF-16 byte-order mark the file is never passed to the single-byte repair.
  if (xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF")) return false;
  // Only the first 200 bytes are searched, lowercased, so the declaration must open the file,
  // after an optional UTF-8 byte-order mark.
  const QByteArray prolog = xml.left(200).toLower();
  // Without an XML declaration the file counts as UTF-8, as XML assumes.
  if (!prolog.startsWith("<?xml") && !prolog.startsWith("\xEF\xBB\xBF<?xml")) return true;
  const qsizetype end = prolog.indexOf("?>");
  const qsizetype at = prolog.indexOf("encoding=");
  // An encoding= found after the ?> belongs to the content, not to the declaration.
  if (at < 0 || (end >= 0 && at > end)) return true;
  // Skips the nine characters of encoding= and one quote: encoding="UTF-8" gives utf-8 and counts
  // as UTF-8, while encoding="iso-8859-1" gives iso-8 and does not.
  const QByteArray name = prolog.mid(at + 10, 5);
  return name.startsWith("utf-8") || name.startsWith("utf8");
}

}  // namespace

ReportTemplate parseTemplate(const QByteArray& bytes, const QString& sourceName) {
  // A compressed template is unpacked first, and sourceName is passed along so errors name the
  // file.
  const QByteArray xml = isCompressedTemplate(bytes) ? unpackTemplate(bytes, sourceName) : bytes;
  // A file declaring another encoding goes to the reader unrepaired, and QXmlStreamReader decodes
  // it by its declaration.
  if (!isUtf8File(xml)) return TemplateReader(xml, sourceName).read();
  // A UTF-8 file may still hold bytes of a single-byte code page; the repair returns UTF-8 plus
  // the code page it used, empty when nothing needed repair.
  const RepairedText repaired = repairSingleByteText(xml);
  ReportTemplate report = TemplateReader(repaired.utf8, sourceName).read();
  // prepend puts this warning at the head of the list.
  if (!repaired.codePage.isEmpty())
    report.warnings.prepend(
        QStringLiteral("Часть текста шаблона записана не в UTF-8 и прочитана в кодировке %1")
            .arg(repaired.codePage));
  return report;
}

std::unique_ptr<MemoObject> innerMemo(const QList<Attribute>& attributes, const QString& owner,
                                      const FontSpec& parentFont, QStringList& problems) {
  // The empty document is never read, because readInnerMemo works on the given attributes alone;
  // owner serves as both source name and message owner.
  return TemplateReader(QByteArray(), owner).readInnerMemo(attributes, owner, parentFont, problems);
}

ReportTemplate loadTemplateFile(const QString& path) {
  QFile file(path);
  // An unopenable file raises ReportError with the system's reason.
  if (!file.open(QIODevice::ReadOnly))
    throw ReportError(
        QStringLiteral("Не удалось прочитать шаблон «%1»: %2").arg(path, file.errorString()));
  // Only the file name, not the full path, appears in messages from parsing.
  return parseTemplate(file.readAll(), QFileInfo(path).fileName());
}

}  // namespace qor::report
