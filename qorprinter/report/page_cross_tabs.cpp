#include "page_cross_tabs.h"

#include "cross_tab.h"
#include "fr3_values.h"

#include <algorithm>
#include <optional>

namespace qor::report {

namespace {

// Where the rows of a band's kind print among the page's flow; nothing for the bands at the
// page's edges, which print on every sheet wherever the flow is.
std::optional<PageCrossTab::After> placeInFlow(BandKind kind) {
  switch (kind) {
    case BandKind::ReportTitle:
      return PageCrossTab::After::Title;
    case BandKind::ReportSummary:
      return PageCrossTab::After::Summary;
    case BandKind::PageHeader:
    case BandKind::PageFooter:
    case BandKind::ColumnHeader:
    case BandKind::ColumnFooter:
      return std::nullopt;
    default:
      return PageCrossTab::After::DataBands;
  }
}

}  // namespace

std::vector<PageCrossTab> pageCrossTabs(const ReportPage& page) {
  std::vector<PageCrossTab> found;
  for (const RawElement& element : page.extraElements) {
    if (!isCrossTab(element)) continue;
    const double top = fr3::parseNumber(element.attribute(u"Top")).value_or(0);
    PageCrossTab crossTab{&element, PageCrossTab::After::Title, top, 0};
    double above = 0;
    for (const Band& band : page.bands) {
      if (band.vertical || band.top > top || band.kind == BandKind::PageFooter ||
          band.kind == BandKind::ColumnFooter)
        continue;
      above = std::max(above, band.top + band.height);
      if (const auto place = placeInFlow(band.kind))
        crossTab.after = std::max(crossTab.after, *place);
    }
    crossTab.gap = std::max(0.0, top - above);
    found.push_back(crossTab);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const PageCrossTab& a, const PageCrossTab& b) { return a.top < b.top; });
  return found;
}

}  // namespace qor::report
