/*
 * Builds a PagePlan by walking a page's bands once in printing order, horizontal ones sorted by
 * top and vertical ones by left. Page-level kinds fill single slots. Data bands grow a tree of
 * masters, details and subdetails, taking any header and group headers met before them, and
 * footers close the innermost open level. dataBandOf searches that tree afterwards.
 */
#include "band_plan.h"

#include <algorithm>
#include <utility>

namespace qor::report {

namespace {

// `sorted`: the bands in the order they print, top to bottom (left to right for vertical ones).
PagePlan planBands(const std::vector<const Band*>& sorted) {
  PagePlan plan;
  // std::exchange hands the waiting header to the next data band and clears it, so a header goes
  // to one data band only.
  const Band* pendingHeader = nullptr;
  std::vector<const Band*> pendingGroups;
  // The innermost open levels, pointing into the plan's vectors; each is reassigned or cleared
  // right after a push into the vector holding it, since the push may move it.
  DataNode* master = nullptr;
  DataNode* detail = nullptr;
  DataNode* subdetail = nullptr;
  // Only the first band of each page-level kind counts.
  auto setOnce = [](const Band*& slot, const Band* band) {
    if (!slot) slot = band;
  };
  for (const Band* band : sorted) {
    switch (band->kind) {
      case BandKind::ReportTitle:
        setOnce(plan.title, band);
        break;
      case BandKind::ReportSummary:
        setOnce(plan.summary, band);
        break;
      case BandKind::PageHeader:
        setOnce(plan.pageHeader, band);
        break;
      case BandKind::PageFooter:
        setOnce(plan.pageFooter, band);
        break;
      case BandKind::ColumnHeader:
        setOnce(plan.columnHeader, band);
        break;
      case BandKind::ColumnFooter:
        setOnce(plan.columnFooter, band);
        break;
      case BandKind::Overlay:
        setOnce(plan.overlay, band);
        break;
      case BandKind::Header:
        pendingHeader = band;
        break;
      case BandKind::GroupHeader:
        pendingGroups.push_back(band);
        break;
      // A subdetail with no open detail becomes a detail, and a detail with no open master becomes
      // a master: a page whose first data band is a detail gets it as a master.
      case BandKind::SubdetailData:
        if (detail) {
          detail->details.push_back(
              {band, std::exchange(pendingHeader, nullptr), nullptr, {}, {}, {}});
          subdetail = &detail->details.back();
          break;
        }
        [[fallthrough]];
      case BandKind::DetailData:
        if (master) {
          master->details.push_back(
              {band, std::exchange(pendingHeader, nullptr), nullptr, {}, {}, {}});
          detail = &master->details.back();
          subdetail = nullptr;
          break;
        }
        [[fallthrough]];
      case BandKind::MasterData: {
        // Group headers met since the last master go to this one, even those seen before a detail;
        // each gets an empty footer slot at the same index.
        DataNode node{
            band, std::exchange(pendingHeader, nullptr), nullptr, std::move(pendingGroups), {}, {}};
        pendingGroups.clear();
        node.groupFooters.assign(node.groupHeaders.size(), nullptr);
        plan.masters.push_back(std::move(node));
        master = &plan.masters.back();
        detail = subdetail = nullptr;
        break;
      }
      case BandKind::Footer:
        // A footer closes the innermost data band still open.
        if (subdetail && !subdetail->footer) {
          subdetail->footer = band;
          subdetail = nullptr;
          break;
        }
        // After a subdetail's footer the detail stays open, so the next footer closes it; after a
        // detail's footer, only the master is left.
        if (detail && !detail->footer)
          detail->footer = band;
        else if (master && !master->footer)
          master->footer = band;
        detail = subdetail = nullptr;
        break;
      case BandKind::GroupFooter:
        if (master) {  // footers close the innermost open group first
          // The last empty slot fills first: with group headers A then B, the first group footer
          // closes B and the next closes A.
          for (auto it = master->groupFooters.rbegin(); it != master->groupFooters.rend(); ++it) {
            if (!*it) {
              *it = band;
              break;
            }
          }
        }
        detail = subdetail = nullptr;
        break;
      case BandKind::Child:
        break;
    }
  }
  return plan;
}

}  // namespace

PagePlan planPage(const ReportPage& page) {
  std::vector<const Band*> sorted;
  for (const Band& band : page.bands)
    if (band.kind != BandKind::Child && !band.vertical) sorted.push_back(&band);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Band* a, const Band* b) { return a->top < b->top; });
  return planBands(sorted);
}

PagePlan planVerticalBands(const ReportPage& page) {
  std::vector<const Band*> sorted;
  for (const Band& band : page.bands)
    if (band.kind != BandKind::Child && band.vertical) sorted.push_back(&band);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Band* a, const Band* b) { return a->left < b->left; });
  return planBands(sorted);
}

// A band found nowhere in the tree, such as the summary or a page footer, maps to the first
// master; a page without data bands gives null.
const Band* dataBandOf(const PagePlan& plan, const Band* owner) {
  for (const DataNode& master : plan.masters) {
    if (master.footer == owner || master.header == owner) return master.band;
    for (const Band* g : master.groupFooters)
      if (g == owner) return master.band;
    for (const Band* g : master.groupHeaders)
      if (g == owner) return master.band;
    for (const DataNode& detail : master.details) {
      if (detail.footer == owner || detail.header == owner) return detail.band;
      for (const DataNode& subdetail : detail.details)
        if (subdetail.footer == owner || subdetail.header == owner) return subdetail.band;
    }
  }
  return plan.masters.empty() ? nullptr : plan.masters.front().band;
}

}  // namespace qor::report
