// The progress shown while a long report is prepared, and its Cancel button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>

#include <memory>

#include "app/printing/report_progress.h"
#include "report_layout.h"
#include "support/open_watch.h"

namespace qor::test {
namespace {

// A template whose only band prints a vast fixed number of rows: minutes of work unstopped.
report::ReportTemplate hugeRowCount() {
  report::ReportTemplate definition;
  definition.pages.emplace_back();
  report::Band band(report::BandKind::MasterData);
  band.name = QStringLiteral("MasterData1");
  band.height = 20;
  band.width = 718;
  band.rowCount = 50'000'000;
  auto memo = std::make_unique<report::MemoObject>();
  memo->name = QStringLiteral("Row");
  memo->text = QStringLiteral("[Line#]");
  memo->width = 300;
  memo->height = 18;
  band.objects.push_back(std::move(memo));
  definition.pages.back().bands.push_back(std::move(band));
  return definition;
}

// A clock that moves on a tenth of a second each time it is read, so that every page prepared takes
// that long whatever the machine's speed: the one-second patience runs out after ten pages.
preview::MonotonicClock tenthOfASecondPerReading() {
  auto now = std::make_shared<std::chrono::milliseconds>(0);
  return [now] { return *now += std::chrono::milliseconds(100); };
}

TEST(ReportPreparationProgress, ShowsProgressOnALongPreparationAndItsCancelStopsIt) {
  const report::ReportTemplate definition = hugeRowCount();
  bool progressSeen = false;
  // The user presses Cancel as soon as the progress window has come up.
  OpenWatch<QProgressDialog> user([&](QProgressDialog& progress) {
    progressSeen = progress.isVisible();
    progress.cancel();
  });
  EXPECT_THROW(prepareReport(definition, nullptr, QDateTime::currentDateTime(),
                             app::preparationProgress(nullptr, std::chrono::milliseconds(1000),
                                                      tenthOfASecondPerReading())),
               report::PreparationCancelled);
  EXPECT_TRUE(progressSeen);
}

TEST(ReportPreparationProgress, AShortPreparationShowsNothing) {
  report::ReportTemplate definition = hugeRowCount();
  definition.pages.back().bands.back().rowCount = 100;  // two pages: two tenths of a second
  bool progressSeen = false;
  const report::PreparedReport prepared =
      prepareReport(definition, nullptr, QDateTime::currentDateTime(),
                    app::preparationProgress(nullptr, std::chrono::milliseconds(1000),
                                             tenthOfASecondPerReading()));
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QProgressDialog*>(window)) progressSeen = true;
  EXPECT_FALSE(progressSeen);
  EXPECT_FALSE(prepared.pages.empty());
}

}  // namespace
}  // namespace qor::test
