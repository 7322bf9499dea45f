/*
 * Gives the template model its class names, name lookups, column positions and deep copies. Object
 * and band kinds map to the class names written to files, and a memo's flags can choose a
 * different name. Bands and pages own their objects through unique_ptr, so their copy constructors
 * clone each object, and their assignments build a full copy first and then move it in, leaving
 * the target unchanged if copying throws. Attribute, band and object lookups ignore case and
 * return the first match.
 */
#include "template_model.h"

#include <algorithm>

namespace qor::report {

// Gives the value of the first attribute whose name matches ignoring case. A missing attribute
// gives an empty string, the same as an empty value.
QString attributeValue(const QList<Attribute>& attributes, QStringView name) {
  for (const Attribute& a : attributes)
    if (a.name.compare(name, Qt::CaseInsensitive) == 0) return a.value;
  return {};
}

QString objectClassName(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Memo:
      return QStringLiteral("TfrxMemoView");
    case ObjectKind::SysMemo:
      return QStringLiteral("TfrxSysMemoView");
    case ObjectKind::Line:
      return QStringLiteral("TfrxLineView");
    case ObjectKind::Shape:
      return QStringLiteral("TfrxShapeView");
    case ObjectKind::Picture:
      return QStringLiteral("TfrxPictureView");
    case ObjectKind::Rich:
      return QStringLiteral("TfrxRichView");
    case ObjectKind::Barcode:
      return QStringLiteral("TfrxBarCodeView");
    case ObjectKind::Barcode2D:
      return QStringLiteral("TfrxBarcode2DView");
    case ObjectKind::Gradient:
      return QStringLiteral("TfrxGradientView");
    case ObjectKind::CheckBox:
      return QStringLiteral("TfrxCheckBoxView");
  }
  // A value outside the listed kinds gives an empty name.
  return {};
}

QString bandClassName(BandKind kind) {
  switch (kind) {
    case BandKind::ReportTitle:
      return QStringLiteral("TfrxReportTitle");
    case BandKind::ReportSummary:
      return QStringLiteral("TfrxReportSummary");
    case BandKind::PageHeader:
      return QStringLiteral("TfrxPageHeader");
    case BandKind::PageFooter:
      return QStringLiteral("TfrxPageFooter");
    case BandKind::Header:
      return QStringLiteral("TfrxHeader");
    case BandKind::Footer:
      return QStringLiteral("TfrxFooter");
    case BandKind::MasterData:
      return QStringLiteral("TfrxMasterData");
    case BandKind::DetailData:
      return QStringLiteral("TfrxDetailData");
    case BandKind::SubdetailData:
      return QStringLiteral("TfrxSubdetailData");
    case BandKind::GroupHeader:
      return QStringLiteral("TfrxGroupHeader");
    case BandKind::GroupFooter:
      return QStringLiteral("TfrxGroupFooter");
    case BandKind::Child:
      return QStringLiteral("TfrxChild");
    case BandKind::ColumnHeader:
      return QStringLiteral("TfrxColumnHeader");
    case BandKind::Overlay:
      return QStringLiteral("TfrxOverlay");
    case BandKind::ColumnFooter:
      return QStringLiteral("TfrxColumnFooter");
  }
  return {};
}

QString ReportObject::className() const {
  // dotMatrix is tested before cells, so a memo with both flags set is written as the DMP memo.
  if (kind_ == ObjectKind::Memo && static_cast<const MemoObject*>(this)->dotMatrix)
    return QStringLiteral("TfrxDMPMemoView");
  if (kind_ == ObjectKind::Memo && static_cast<const MemoObject*>(this)->cells)
    return QStringLiteral("TfrxCellularTextObject");
  return objectClassName(kind_);
}

QString Band::className() const {
  return bandClassName(kind);
}

Band::Band(const Band& other)
    : kind(other.kind),
      name(other.name),
      left(other.left),
      top(other.top),
      width(other.width),
      height(other.height),
      visible(other.visible),
      stretched(other.stretched),
      keepTogether(other.keepTogether),
      keepChild(other.keepChild),
      startNewPage(other.startNewPage),
      printOnFirstPage(other.printOnFirstPage),
      printOnLastPage(other.printOnLastPage),
      reprintOnNewPage(other.reprintOnNewPage),
      printIfDetailEmpty(other.printIfDetailEmpty),
      printOnTop(other.printOnTop),
      allowSplit(other.allowSplit),
      keepFooter(other.keepFooter),
      printChildIfInvisible(other.printChildIfInvisible),
      dataSetName(other.dataSetName),
      rowCount(other.rowCount),
      condition(other.condition),
      childName(other.childName),
      parentFont(other.parentFont),
      font(other.font),
      fillColor(other.fillColor),
      columns(other.columns),
      columnWidth(other.columnWidth),
      columnGap(other.columnGap),
      vertical(other.vertical),
      extraAttributes(other.extraAttributes),
      extraElements(other.extraElements) {
  objects.reserve(other.objects.size());
  // Each object is cloned so that the copy owns its own objects; every other member is copied by
  // value.
  for (const auto& object : other.objects) objects.push_back(object->clone());
}

Band& Band::operator=(const Band& other) {
  if (this != &other) {
    // The copy is made before anything in *this changes, and then the move assignment takes it
    // over.
    Band copy(other);
    *this = std::move(copy);
  }
  return *this;
}

ReportPage::ReportPage(const ReportPage& other)
    : name(other.name),
      paperWidth(other.paperWidth),
      paperHeight(other.paperHeight),
      paperSize(other.paperSize),
      landscape(other.landscape),
      leftMargin(other.leftMargin),
      rightMargin(other.rightMargin),
      topMargin(other.topMargin),
      bottomMargin(other.bottomMargin),
      font(other.font),
      dataSetName(other.dataSetName),
      printOnPreviousPage(other.printOnPreviousPage),
      titleBeforeHeader(other.titleBeforeHeader),
      endlessHeight(other.endlessHeight),
      mirrorMargins(other.mirrorMargins),
      backPicture(other.backPicture),
      frame(other.frame),
      dotMatrix(other.dotMatrix),
      columns(other.columns),
      columnWidth(other.columnWidth),
      columnPositions(other.columnPositions),
      bands(other.bands),
      extraAttributes(other.extraAttributes),
      extraElements(other.extraElements) {
  objects.reserve(other.objects.size());
  // Page objects are cloned for the same reason; bands are copied through Band's own copy
  // constructor.
  for (const auto& object : other.objects) objects.push_back(object->clone());
}

ReportPage& ReportPage::operator=(const ReportPage& other) {
  if (this != &other) {
    ReportPage copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Returns the first band whose name matches ignoring case, or null when there is none.
Band* ReportPage::findBand(const QString& bandName) {
  for (auto& band : bands)
    if (band.name.compare(bandName, Qt::CaseInsensitive) == 0) return &band;
  return nullptr;
}

const Band* ReportPage::findBand(const QString& bandName) const {
  // Reuses the non-const search, which changes nothing.
  return const_cast<ReportPage*>(this)->findBand(bandName);
}

double ReportPage::columnLeft(int column) const {
  // Explicit positions win for the columns they cover.
  if (column >= 0 && static_cast<std::size_t>(column) < columnPositions.size())
    return columnPositions[column];
  // Without positions the columns stand side by side; without a width they share the page.
  const double width = columnWidth > 0
                           ? columnWidth
                           : (paperWidth - leftMargin - rightMargin) / std::max(columns, 1);
  // With a paper width of 210, margins of 10, 2 columns and no column width, each column is 95
  // wide and column 1 starts at 95. A column count of 0 or less divides by 1.
  return column * width;
}

ReportObject* ReportTemplate::findObject(const QString& objectName) {
  // On each page, band objects are searched before the page's own objects, and pages are searched
  // in order.
  for (auto& page : pages) {
    for (auto& band : page.bands)
      for (auto& object : band.objects)
        if (object->name.compare(objectName, Qt::CaseInsensitive) == 0) return object.get();
    for (auto& object : page.objects)
      if (object->name.compare(objectName, Qt::CaseInsensitive) == 0) return object.get();
  }
  return nullptr;
}

const ReportObject* ReportTemplate::findObject(const QString& objectName) const {
  return const_cast<ReportTemplate*>(this)->findObject(objectName);
}

}  // namespace qor::report
