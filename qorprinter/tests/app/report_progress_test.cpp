// The progress shown while a long report is prepared, and its Cancel button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include "app/printing/report_progress.h"
#include "report_layout.h"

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

TEST(ReportPreparationProgress, ShowsProgressOnALongPreparationAndItsCancelStopsIt) {
  const report::ReportTemplate definition = hugeRowCount();
  bool progressSeen = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(window);
          progress && window->isVisible()) {
        progressSeen = true;
        progress->cancel();
      }
  });
  user.start(20);
  EXPECT_THROW(prepareReport(definition, nullptr, QDateTime::currentDateTime(),
                             app::preparationProgress(nullptr, std::chrono::milliseconds(0))),
               report::PreparationCancelled);
  EXPECT_TRUE(progressSeen);
}

TEST(ReportPreparationProgress, AShortPreparationShowsNothing) {
  report::ReportTemplate definition = hugeRowCount();
  definition.pages.back().bands.back().rowCount = 100;
  bool progressSeen = false;
  const report::PreparedReport prepared = prepareReport(
      definition, nullptr, QDateTime::currentDateTime(), app::preparationProgress(nullptr));
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QProgressDialog*>(window)) progressSeen = true;
  EXPECT_FALSE(progressSeen);
  EXPECT_FALSE(prepared.pages.empty());
}

}  // namespace
}  // namespace qor::test
