#pragma once
// Bands laid on their side ("Vertical" bands): they print left to right across the page, a
// vertical header, then one column for each row of a vertical data band, then a vertical
// footer (a timetable with a column per day, a table with a column per month). The texts of a
// horizontal band that stand within a vertical band's width are the cells where the two cross:
// they print in every column of it, each with that column's row; the rest of the horizontal
// band prints once, where it stands. The vertical band's own objects print likewise, in the
// horizontal bands they lie across.

#include "band_plan.h"
#include "object_drawing.h"
#include "report_dataset.h"
#include "report_texts.h"
#include "template_model.h"

#include <functional>
#include <vector>

namespace qor::report {

class VerticalBands {
 public:
  using DataSetFinder = std::function<ReportDataSet*(const QString& userName)>;

  VerticalBands(const ReportPage& page, ObjectDrawer& drawer, DataSetFinder findDataSet,
                PreparationMessages& messages);

  // False on a page without vertical bands (nearly all of them).
  bool active() const { return !plan_.masters.empty(); }

  // A horizontal band with its cells repeated in every column the vertical bands print.
  RenderedBand render(const Band& band);

 private:
  bool isCell(const ReportObject& object) const;
  // False when the column would reach past the page's right edge (and was left out).
  bool addColumn(const Band& band, const Band& vertical, double& cursor, RenderedBand& out);

  const ReportPage& page_;
  ObjectDrawer& drawer_;
  DataSetFinder findDataSet_;
  PreparationMessages& messages_;
  PagePlan plan_;
  std::vector<const Band*> bands_;  // the vertical bands that print columns, left to right
  double room_ = 0;                 // pixels between the margins
};

}  // namespace qor::report
