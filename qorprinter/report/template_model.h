#pragma once
// The in-memory form of a report template (".fr3" file): a report made of pages, pages made of
// bands, bands holding printable objects. Positions and sizes are pixels at 96 dpi, as the
// template files store them; page sizes and margins are millimetres.
//
// Every node keeps the attributes and child elements this program does not model
// (`extraAttributes`, `extraElements`), so a template edited and saved here still opens in the
// organisers' designer with everything they put into it.

#include "cellular_text.h"
#include "line_arrows.h"
#include "template_color.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace qor::report {

struct Attribute {
  QString name;
  QString value;
  bool operator==(const Attribute&) const = default;
};

// The value of the attribute of that name, whatever the case of the letters (as the designer
// reads names); empty when there is none.
QString attributeValue(const QList<Attribute>& attributes, QStringView name);

// An XML element kept verbatim because nothing here interprets it (data set lists, styles,
// barcodes, the data page...).
struct RawElement {
  QString name;
  QList<Attribute> attributes;
  QString text;
  QList<RawElement> children;
  // Where it stood among its parent's children: the number of modelled children (pages, bands,
  // objects) before it, so that saving keeps the drawing order; -1 puts it after them all.
  int position = -1;
  bool operator==(const RawElement&) const = default;

  // The value of its attribute of that name (see attributeValue).
  QString attribute(QStringView name) const { return attributeValue(attributes, name); }
};

struct FontSpec {
  enum Style { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
  QString name = QStringLiteral("Arial");
  // Character height in pixels at 96 dpi written negative, as the designer stores it; the point
  // size is -height * 72 / 96. Fractions are kept as the file has them.
  double height = -13;
  int style = 0;
  TemplateColor color = kBlack;
  int charset = 1;
  double pointSize() const { return -height * 72.0 / 96.0; }
  bool operator==(const FontSpec&) const = default;
};

struct FrameSpec {
  enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };
  enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Double };
  int sides = 0;
  double width = 1;
  TemplateColor color = kBlack;
  LineStyle style = LineStyle::Solid;
  // A shadow cast down and to the right of the object's box, `shadowWidth` pixels wide. The
  // designer does not edit it: its attributes stay among the object's `extraAttributes`.
  bool dropShadow = false;
  double shadowWidth = 4;
  TemplateColor shadowColor = kBlack;
  bool operator==(const FrameSpec&) const = default;
};

enum class HAlign { Left, Right, Center, Block };
enum class VAlign { Top, Bottom, Center };

struct DisplayFormat {
  enum class Kind { Text, Numeric, DateTime, Boolean };
  Kind kind = Kind::Text;
  QString formatStr;
  QString decimalSeparator;  // empty: the Russian default ","
  bool operator==(const DisplayFormat&) const = default;
};

// Where an object sits in its band whatever its own position says, kept when the band grows or
// objects beside it are hidden: stacked against the left or right edge, centred, across the
// band's width, against the bottom, or over the whole band (see band_align.h).
enum class ObjectAlign { None, Left, Right, Center, Width, Bottom, Client };

// How an object moves when an object above it in its band grows with its text: always by that
// growth (the default), never (it stays where it was drawn), or only when the grown object now
// reaches down over it, just far enough to clear it.
enum class ShiftMode { Always, DontShift, WhenOverlapped };

enum class ObjectKind {
  Memo,
  SysMemo,
  Line,
  Shape,
  Picture,
  Rich,
  Barcode,
  Barcode2D,
  Gradient,
  CheckBox
};
inline constexpr ObjectKind kLastObjectKind = ObjectKind::CheckBox;

class ReportObject {
 public:
  explicit ReportObject(ObjectKind kind) : kind_(kind) {}
  virtual ~ReportObject() = default;
  virtual std::unique_ptr<ReportObject> clone() const = 0;

  ObjectKind kind() const { return kind_; }
  // The element name in the template file ("TfrxMemoView"...).
  QString className() const;

  QString name;
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool printable = true;
  ObjectAlign align = ObjectAlign::None;
  ShiftMode shiftMode = ShiftMode::Always;
  QList<Attribute> extraAttributes;
  QList<RawElement> extraElements;

 private:
  ObjectKind kind_;
};

// A text object: fixed text with bracketed expressions such as
// "Класс [frxDBDataset1."CLASSINT"]" evaluated when the report is prepared.
class MemoObject : public ReportObject {
 public:
  enum class StretchMode { DontStretch, ActualHeight, MaxHeight };
  // Which attribute the text was read from; the saver writes it back the same way so that older
  // designers can still read the file.
  enum class TextAttribute { Text, MemoText, MemoUtf8, MemoUtf8W };

  explicit MemoObject(ObjectKind kind = ObjectKind::Memo) : ReportObject(kind) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<MemoObject>(*this);
  }

  QString text;
  TextAttribute textAttribute = TextAttribute::MemoUtf8W;
  // A memo bound to one field ("DataSet" + "DataField") prints that field.
  QString dataSetName;
  QString dataField;

  bool parentFont = true;
  FontSpec font;
  FrameSpec frame;
  TemplateColor fillColor = kNoColor;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wordWrap = true;
  bool autoWidth = false;
  // A value longer than the box was drawn for (a long name on a certificate) prints in a smaller
  // font rather than being cut off at the box's edges.
  bool shrinkToFit = false;
  bool allowExpressions = true;
  bool allowHtmlTags = false;  // see text_markup.h
  bool hideZeros = false;
  QString expressionDelimiters = QStringLiteral("[,]");
  DisplayFormat displayFormat;
  StretchMode stretchMode = StretchMode::DontStretch;
  double gapX = 2, gapY = 1;
  double lineSpacing = 2;
  int rotation = 0;
  // A text of a dot-matrix page ("TfrxDMPMemoView"): printed in the printer's character cells
  // (see dot_matrix.h) and saved back under its own element name.
  bool dotMatrix = false;
  QString dotMatrixFontStyle;  // its "FontStyle" as the file has it: pitch and emphasis
  // A text written one character to a cell ("TfrxCellularTextObject", see cellular_text.h),
  // saved back under its own element name. The designer does not edit the cells' sizes: their
  // attributes stay among `extraAttributes`.
  std::optional<TextCells> cells;
};

class LineObject : public ReportObject {
 public:
  LineObject() : ReportObject(ObjectKind::Line) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<LineObject>(*this);
  }
  FrameSpec frame;
  bool diagonal = false;
  // Its heads; the designer does not edit them, their attributes stay among `extraAttributes`.
  LineArrows arrows;
};

class ShapeObject : public ReportObject {
 public:
  enum class Shape { Rectangle, RoundRectangle, Ellipse, Triangle, Diamond, DiagOne, DiagTwo };
  ShapeObject() : ReportObject(ObjectKind::Shape) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<ShapeObject>(*this);
  }
  Shape shape = Shape::Rectangle;
  FrameSpec frame;
  TemplateColor fillColor = kNoColor;
};

// A box filled with colour running from one to another: along it, across it, from its middle
// line out to two sides, or from its centre out to the edges.
class GradientObject : public ReportObject {
 public:
  enum class Style { Horizontal, Vertical, Elliptic, Rectangle, VertCenter, HorizCenter };
  GradientObject() : ReportObject(ObjectKind::Gradient) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<GradientObject>(*this);
  }
  Style style = Style::Horizontal;
  TemplateColor beginColor = kWhite;
  TemplateColor endColor = 0x808080;  // grey
  // Designers that publish the start colour as the object's colour write it as "Color"; it is
  // written back under the name it was read by.
  bool beginColorAsColor = false;
  FrameSpec frame;
};

// A tick box on a form ("получено", an answer to tick): a framed square with a mark in it when
// its value is true and, if the template asks, another mark when it is false. The value is the
// expression's, else the data field's, else the box's own `checked`.
class CheckBoxObject : public ReportObject {
 public:
  enum class Mark { None, Cross, Check, LineCross, Plus, Minus };
  CheckBoxObject() : ReportObject(ObjectKind::CheckBox) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<CheckBoxObject>(*this);
  }
  bool checked = true;
  Mark checkedMark = Mark::Cross;
  Mark uncheckedMark = Mark::None;
  TemplateColor markColor = kBlack;
  QString expression;
  QString dataSetName;
  QString dataField;
  FrameSpec frame;
  TemplateColor fillColor = kNoColor;
};

class PictureObject : public ReportObject {
 public:
  PictureObject() : ReportObject(ObjectKind::Picture) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<PictureObject>(*this);
  }
  // The picture as the designer stores it (its class name followed by the image file); see
  // embedded_content.h for reading and writing the image in it.
  QByteArray propData;
  bool stretched = true;
  bool keepAspectRatio = true;
  bool center = false;
  // Drawn with its pixels of `transparentColor` see-through (picture_transparency.h). The
  // designer does not edit these: the attributes stay among `extraAttributes` as written.
  bool transparent = false;
  TemplateColor transparentColor = kWhite;
  FrameSpec frame;
  // A picture bound to a field prints the image held in that field of the current row.
  QString dataSetName;
  QString dataField;
};

// A barcode: linear ("TfrxBarCodeView": Code 128, 2 of 5, EAN-13...) or two-dimensional
// ("TfrxBarcode2DView": QR, Data Matrix, PDF417...). What it encodes comes from `expression`
// when set, else from a bound field, else from `text` with bracketed expressions.
class BarcodeObject : public ReportObject {
 public:
  explicit BarcodeObject(ObjectKind kind = ObjectKind::Barcode) : ReportObject(kind) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<BarcodeObject>(*this);
  }
  QString barType = QStringLiteral("bcCode128");  // as the file names it
  QString text;
  QString expression;
  QString dataSetName;
  QString dataField;
  bool showText = true;
  bool calcCheckSum = false;
  // Wide bars of two-width symbologies in narrow ones. The designer does not edit it: the
  // attribute also stays among `extraAttributes` and is saved back as the file had it.
  double wideBarRatio = 2;
  int rotation = 0;
  FontSpec font;
  FrameSpec frame;
  TemplateColor fillColor = kNoColor;
};

// Formatted text kept as the RTF the designer stores; it prints as plain paragraphs.
class RichObject : public ReportObject {
 public:
  RichObject() : ReportObject(ObjectKind::Rich) {}
  std::unique_ptr<ReportObject> clone() const override {
    return std::make_unique<RichObject>(*this);
  }
  QByteArray propData;  // as stored; holds the RTF text
  bool allowExpressions = true;
  MemoObject::StretchMode stretchMode = MemoObject::StretchMode::DontStretch;
  FrameSpec frame;
  TemplateColor fillColor = kNoColor;
  double gapX = 2, gapY = 1;
};

enum class BandKind {
  ReportTitle,
  ReportSummary,
  PageHeader,
  PageFooter,
  Header,
  Footer,
  MasterData,
  DetailData,
  GroupHeader,
  GroupFooter,
  Child,
  ColumnHeader,   // printed at the top of every page, under the page header
  ColumnFooter,   // printed at the foot of every page, above the page footer
  SubdetailData,  // a third data level, printed for each row of the detail band above it
  Overlay,        // printed on every page at its place, under the page's bands or over them
};
inline constexpr BandKind kLastBandKind = BandKind::Overlay;

class Band {
 public:
  explicit Band(BandKind k) : kind(k) {}
  Band(const Band& other);
  Band& operator=(const Band& other);
  Band(Band&&) = default;
  Band& operator=(Band&&) = default;

  QString className() const;
  bool isDataBand() const {
    return kind == BandKind::MasterData || kind == BandKind::DetailData ||
           kind == BandKind::SubdetailData;
  }

  BandKind kind;
  QString name;
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool stretched = false;
  bool keepTogether = false;
  bool keepChild = false;  // the band and its child bands go onto one page
  bool startNewPage = false;
  bool printOnFirstPage = true;   // page header and footer
  bool printOnLastPage = true;    // page header and footer
  bool reprintOnNewPage = false;  // headers and group headers
  bool printIfDetailEmpty = false;
  bool printOnTop = false;  // overlay: over the page's bands (a stamp) rather than under them
  // A band taller than what is left of the page prints what fits there and goes on at the top of
  // the next one, its growing texts cut between whole lines; without it the band moves whole.
  bool allowSplit = false;
  // A group header's or data band's footer does not open a page alone: when it does not fit
  // under the last row, that row moves to the next page with it.
  bool keepFooter = false;
  // The child band prints even when this band is hidden; otherwise it is hidden with it.
  bool printChildIfInvisible = false;
  QString dataSetName;  // data bands: user name of the data set
  int rowCount = 0;     // data band without data set: print this many times
  QString condition;    // group header: expression whose change starts a new group
  QString childName;    // name of the child band printed right after this one
  // The font of the band's texts that take their parent's; without one of its own, the page's.
  bool parentFont = true;
  FontSpec font;
  TemplateColor fillColor = kNoColor;  // drawn under the band's objects
  // A data band in columns prints its rows side by side, `columns` to a line, each
  // `columnWidth` wide and `columnGap` apart (labels, a sheet of cards).
  int columns = 0;
  double columnWidth = 0, columnGap = 0;
  // A band laid on its side ("Vertical"): it prints across the page, left to right, each row of
  // its data a column; the texts of the horizontal bands standing in its width are its cells,
  // printed where the two cross (a timetable, a table with a column per month).
  bool vertical = false;
  std::vector<std::unique_ptr<ReportObject>> objects;
  QList<Attribute> extraAttributes;
  QList<RawElement> extraElements;
};

class ReportPage {
 public:
  ReportPage() = default;
  ReportPage(const ReportPage& other);
  ReportPage& operator=(const ReportPage& other);
  ReportPage(ReportPage&&) = default;
  ReportPage& operator=(ReportPage&&) = default;

  QString name;
  double paperWidth = 210, paperHeight = 297;  // mm, already in the page's orientation
  int paperSize = 9;                           // Windows paper code, 9 = A4
  bool landscape = false;
  double leftMargin = 10, rightMargin = 10, topMargin = 10, bottomMargin = 10;  // mm
  FontSpec font;
  // With a data set, the whole page is printed once per row (one certificate per participant).
  QString dataSetName;
  bool printOnPreviousPage = false;
  // The report title comes above the page header on the first page unless this is off.
  bool titleBeforeHeader = true;
  // A sheet of endless height (a till roll, a form that must stay on one sheet): the bands never
  // break to a new sheet; the sheet grows to hold them, with its footer at the foot.
  bool endlessHeight = false;
  // For printing on both sides: on even sheets the left and right margins change places.
  bool mirrorMargins = false;
  // Drawn under everything on every page: a picture over the whole paper and a frame around the
  // printable area (inside the margins).
  QByteArray backPicture;  // stored like a picture object's
  FrameSpec frame;
  // A dot-matrix page ("TfrxDMPPage"): its bands and objects lie on the printer's grid of
  // character cells (see dot_matrix.h).
  bool dotMatrix = false;
  // A page in columns (labels, a long list of names): the data bands and their headers and
  // footers flow down the first column, then down the next, `columns` to a sheet; the title and
  // the page header and footer go across the whole page. Each column is `columnWidth` mm wide,
  // its left edge `columnPositions` mm from the left margin (side by side when none are given).
  int columns = 1;
  double columnWidth = 0;
  // Read from the page's "ColumnPositions.Text", which stays among `extraAttributes` as written.
  std::vector<double> columnPositions;
  std::vector<Band> bands;
  // Objects placed on the page itself, outside every band (labels, forms with fixed fields):
  // they print on every page at their place, positioned from the margins' corner like bands.
  std::vector<std::unique_ptr<ReportObject>> objects;
  QList<Attribute> extraAttributes;
  QList<RawElement> extraElements;

  Band* findBand(const QString& bandName);
  const Band* findBand(const QString& bandName) const;
  // Millimetres from the left margin to the left edge of a page column.
  double columnLeft(int column) const;
};

class ReportTemplate {
 public:
  // Pages that print; the designer's data page is kept in `extraElements` at the position it had.
  std::vector<ReportPage> pages;
  QList<Attribute> extraAttributes;
  // Elements of the report before and after the pages (data set list, variables, data page...).
  QList<RawElement> extraElements;
  QString scriptText;
  // Files saved by the cross-platform designer ("ReportOptions.IsFMXReport") write colours as
  // 0xAARRGGBB, 0 being transparent; they are held here like any other and written back so.
  bool argbColors = false;
  // Messages about what was skipped while reading the file and changes the printed page; the
  // preview can show them.
  QStringList warnings;
  // What was kept for saving without being modelled and prints the same as if it were absent
  // (attributes left at their defaults, designer settings).
  QStringList notes;

  void clear() { *this = ReportTemplate(); }
  bool isEmpty() const { return pages.empty(); }
  ReportObject* findObject(const QString& objectName);
  const ReportObject* findObject(const QString& objectName) const;
};

QString bandClassName(BandKind kind);
QString objectClassName(ObjectKind kind);

}  // namespace qor::report
