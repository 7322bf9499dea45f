#pragma once
// Cross-tabs placed on a template page itself, outside every band. They print once, on the
// page's first sheet, where they stand among its bands in the designer: after the last of the
// title, the data bands (with their headers, footers and groups) and the summary whose top lies
// above theirs, as far below the bands above them as the designer shows; from there they grow
// and break pages like a cross-tab in a band.

#include "template_model.h"

#include <vector>

namespace qor::report {

struct PageCrossTab {
  // The three places on a page that bands print in order.
  enum class After { Title, DataBands, Summary };

  const RawElement* element = nullptr;
  After after = After::Title;
  double top = 0;  // pixels from the top of the page's printable area in the designer
  // Pixels between the bottom of the bands above it in the designer and its top.
  double gap = 0;
};

// The page's own cross-tabs in the order they print.
std::vector<PageCrossTab> pageCrossTabs(const ReportPage& page);

}  // namespace qor::report
