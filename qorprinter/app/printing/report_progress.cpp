#include "app/printing/report_progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <memory>

#include "db/engine_lifetime.h"
#include "report_layout.h"

namespace qor::app {
namespace {

// One preparation: the dialog appears only when the work turns out to be long, and the event
// loop runs now and then so that the dialog paints and its Cancel button works.
class PreparationWatch {
 public:
  PreparationWatch(QWidget* parent, std::chrono::milliseconds patience)
      : parent_(parent), patience_(patience) {
    started_.start();
  }

  bool keepGoing(int pagesMade) {
    // A program asked to end (a desktop logging out) stops preparing at once, so that it ends
    // within its grace period whatever the report's size.
    if (db::EngineLifetime::terminationSignal() != 0) return false;
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs) return true;
    sinceEvents_.start();
    if (!dialog_) {
      if (started_.elapsed() < patience_.count()) return true;
      dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Отмена"), 0, 0,
                                                  parent_.data());
      dialog_->setObjectName(QStringLiteral("reportPreparationProgress"));
      dialog_->setWindowTitle(QStringLiteral("Подготовка отчёта"));
      dialog_->setWindowModality(Qt::WindowModal);
      dialog_->setMinimumDuration(0);
      dialog_->show();
    }
    dialog_->setLabelText(
        QStringLiteral("Идёт подготовка отчёта. Готово страниц: %1").arg(pagesMade));
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
  }

 private:
  static constexpr qint64 kEventsEveryMs = 50;

  QPointer<QWidget> parent_;
  std::chrono::milliseconds patience_;
  QElapsedTimer started_;
  QElapsedTimer sinceEvents_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

report::PreparationProgress preparationProgress(QWidget* owner,
                                                std::chrono::milliseconds patience) {
  auto watch = std::make_shared<PreparationWatch>(owner, patience);
  return [watch](int pagesMade) { return watch->keepGoing(pagesMade); };
}

}  // namespace qor::app
