/*
 * Converts between a template page's paper, orientation and margins in millimetres and a
 * QPageLayout, and keeps each report's last chosen layout in the user's printing settings.
 * pageLayoutOf and rememberedPageSetup both build a portrait page size and carry landscape as the
 * orientation. applyPageLayout writes the sizes in their oriented form back into every template
 * page, and rememberPageSetup stores them portrait again.
 */
#include "page_setup.h"

#include "template_model.h"
#include "user_settings.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>

namespace qor::preview {

namespace {

// The templates name their paper by the printing system's paper numbers; a size of its own is 256.
struct PaperCode {
  QPageSize::PageSizeId id;
  int code;
};
constexpr PaperCode kPaperCodes[] = {{QPageSize::A3, 8},     {QPageSize::A4, 9},
                                     {QPageSize::A5, 11},    {QPageSize::B5, 13},
                                     {QPageSize::Letter, 1}, {QPageSize::Legal, 5}};
constexpr int kOwnSize = 256;

// The group is the hex of the UTF-8 name, so a name "a/b" becomes group pageSetup/612f62 and its
// slash cannot open a subgroup.
QString settingsGroup(const QString& reportName) {
  // A file name may hold characters that a settings key treats as separators.
  return QStringLiteral("pageSetup/") + QString::fromLatin1(reportName.toUtf8().toHex());
}

}  // namespace

QPageLayout pageLayoutOf(const report::ReportPage& page) {
  QSizeF portrait(page.paperWidth, page.paperHeight);
  // Swapping when wider than tall makes the page size always portrait, so landscape comes only
  // from page.landscape.
  if (portrait.width() > portrait.height()) portrait.transpose();
  return QPageLayout(
      QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
      page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(page.leftMargin, page.topMargin, page.rightMargin, page.bottomMargin),
      QPageLayout::Millimeter);
}

void applyPageLayout(report::ReportTemplate& report, const QPageLayout& layout) {
  QPageLayout inMillimetres = layout;
  inMillimetres.setUnits(QPageLayout::Millimeter);
  // fullRect gives the sizes after orientation, so a landscape A4 layout stores paperWidth 297 and
  // paperHeight 210.
  const QSizeF paper = inMillimetres.fullRect().size();  // in the layout's orientation
  const QMarginsF margins = inMillimetres.margins();
  // Each known entry is checked against the layout's page size id; with no match the code stays
  // kOwnSize.
  int code = kOwnSize;
  for (const PaperCode& known : kPaperCodes)
    if (layout.pageSize().id() == known.id) code = known.code;
  // Every page gets the same paper and margins; with no pages the template is left unchanged.
  for (report::ReportPage& page : report.pages) {
    page.paperWidth = paper.width();
    page.paperHeight = paper.height();
    page.landscape = layout.orientation() == QPageLayout::Landscape;
    page.paperSize = code;
    page.leftMargin = margins.left();
    page.topMargin = margins.top();
    page.rightMargin = margins.right();
    page.bottomMargin = margins.bottom();
  }
}

std::optional<QPageLayout> rememberedPageSetup(const QString& reportName) {
  QSettings settings = userSettings(QStringLiteral("printing"));
  settings.beginGroup(settingsGroup(reportName));
  const QSizeF paper(settings.value(QStringLiteral("width")).toDouble(),
                     settings.value(QStringLiteral("height")).toDouble());
  // A missing key reads as 0, so a report never set up (or one stored with a zero size) gives
  // nullopt.
  if (paper.width() <= 0 || paper.height() <= 0) return std::nullopt;
  const QMarginsF margins(settings.value(QStringLiteral("left")).toDouble(),
                          settings.value(QStringLiteral("top")).toDouble(),
                          settings.value(QStringLiteral("right")).toDouble(),
                          settings.value(QStringLiteral("bottom")).toDouble());
  return QPageLayout(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                     settings.value(QStringLiteral("landscape")).toBool() ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait,
                     margins, QPageLayout::Millimeter);
}

void rememberPageSetup(const QString& reportName, const QPageLayout& layout) {
  QPageLayout inMillimetres = layout;
  inMillimetres.setUnits(QPageLayout::Millimeter);
  // Stored portrait from the page size, not fullRect, with the orientation kept apart, which is
  // how rememberedPageSetup rebuilds it. The margins come from the millimetre copy because the
  // caller's layout may use other units.
  const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);  // portrait
  QSettings settings = userSettings(QStringLiteral("printing"));
  settings.beginGroup(settingsGroup(reportName));
  settings.setValue(QStringLiteral("width"), paper.width());
  settings.setValue(QStringLiteral("height"), paper.height());
  settings.setValue(QStringLiteral("landscape"), layout.orientation() == QPageLayout::Landscape);
  settings.setValue(QStringLiteral("left"), inMillimetres.margins().left());
  settings.setValue(QStringLiteral("top"), inMillimetres.margins().top());
  settings.setValue(QStringLiteral("right"), inMillimetres.margins().right());
  settings.setValue(QStringLiteral("bottom"), inMillimetres.margins().bottom());
}

}  // namespace qor::preview
