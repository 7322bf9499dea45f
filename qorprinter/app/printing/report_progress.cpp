#include "app/printing/report_progress.h"

#include <memory>

#include "db/engine_lifetime.h"
#include "preview/delayed_progress.h"
#include "report_layout.h"

namespace qor::app {

report::PreparationProgress preparationProgress(QWidget* owner, std::chrono::milliseconds patience,
                                                preview::MonotonicClock clock) {
  auto window = std::make_shared<preview::DelayedProgress>(
      owner, preview::ProgressLook{
                 "reportPreparationProgress", QStringLiteral("Подготовка отчёта"), 0, patience,
                 [](int made) {
                   return QStringLiteral("Идёт подготовка отчёта. Готово страниц: %1").arg(made);
                 },
                 std::move(clock)});
  return [window](int pagesMade) {
    // A program asked to end (a desktop logging out) stops preparing at once, so that it ends
    // within its grace period whatever the report's size.
    if (db::EngineLifetime::terminationSignal() != 0) return false;
    return window->keepGoing(pagesMade);
  };
}

}  // namespace qor::app
