#include <gtest/gtest.h>

#include "report_layout.h"
#include "template_builder.h"

using namespace qor::report;
using namespace qor::report::testing;

namespace {

// A template whose band prints a fixed number of rows: the shape of a template with a huge
// RowCount, which would otherwise keep the program busy for minutes.
TemplateBuilder manyRows(int rows) {
  TemplateBuilder t;
  Band& band = t.band(BandKind::MasterData, "MasterData1", 0, 20);
  band.rowCount = rows;
  TemplateBuilder::memo(band, "Row", "[Line#]");
  return t;
}

TEST(PreparationProgress, IsToldThePagesMadeAndLetsTheWholeReportThrough) {
  const TemplateBuilder t = manyRows(200);
  int calls = 0, lastPages = 0;
  const PreparedReport prepared =
      prepareReport(t.report, nullptr, QDateTime::currentDateTime(), [&](int pages) {
        EXPECT_GE(pages, lastPages);
        lastPages = pages;
        ++calls;
        return true;
      });
  EXPECT_EQ(calls, 200);
  EXPECT_GT(prepared.pages.size(), 1u);
  EXPECT_EQ(lastPages, static_cast<int>(prepared.pages.size()));
}

TEST(PreparationProgress, AskingToStopEndsAHugeReportAtOnce) {
  const TemplateBuilder t = manyRows(100'000'000);
  int calls = 0;
  EXPECT_THROW(prepareReport(t.report, nullptr, QDateTime::currentDateTime(),
                             [&](int) { return ++calls < 50; }),
               PreparationCancelled);
  EXPECT_EQ(calls, 50);
}

}  // namespace
