#pragma once
// How the bands of one template page belong together: the title, summary, page and column
// headers and footers, and the data bands with their headers, footers and groups. The bands are
// read in the order the designer shows them, top to bottom.

#include "template_model.h"

#include <vector>

namespace qor::report {

struct DataNode {
  const Band* band = nullptr;
  const Band* header = nullptr;
  const Band* footer = nullptr;
  std::vector<const Band*> groupHeaders;  // outermost first
  std::vector<const Band*> groupFooters;  // same index as the group header, may be null
  std::vector<DataNode> details;
};

struct PagePlan {
  const Band* title = nullptr;
  const Band* summary = nullptr;
  const Band* pageHeader = nullptr;
  const Band* pageFooter = nullptr;
  const Band* columnHeader = nullptr;
  const Band* columnFooter = nullptr;
  const Band* overlay = nullptr;
  std::vector<DataNode> masters;
};

// The page's horizontal bands.
PagePlan planPage(const ReportPage& page);
// The page's vertical bands, read left to right: data bands with their headers and footers.
PagePlan planVerticalBands(const ReportPage& page);

// The data band whose rows a header or footer band sums up; the page's first data band for the
// rest (the summary, page footers).
const Band* dataBandOf(const PagePlan& plan, const Band* owner);

}  // namespace qor::report
