#include "delayed_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace qor::preview {

namespace {
// Events are let through this often while the work goes on: often enough for a smooth window,
// rarely enough not to slow the work down.
constexpr std::chrono::milliseconds kEventsEvery(50);
}  // namespace

MonotonicClock steadyClock() {
  return [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  };
}

DelayedProgress::DelayedProgress(QWidget* parent, ProgressLook look)
    : parent_(parent), look_(std::move(look)), started_(look_.clock()) {}

DelayedProgress::~DelayedProgress() = default;

bool DelayedProgress::keepGoing(int done) {
  const std::chrono::milliseconds now = look_.clock();
  if (lastEvents_ && now - *lastEvents_ < kEventsEvery) return true;
  lastEvents_ = now;
  if (!dialog_) {
    if (now - started_ < look_.patience) return true;
    dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Отмена"), 0, look_.total,
                                                parent_.data());
    dialog_->setObjectName(QLatin1String(look_.objectName));
    dialog_->setWindowTitle(look_.title);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->show();
  }
  dialog_->setLabelText(look_.label(done));
  // With no known total the bar is a busy indicator; a value would close the window at once.
  if (look_.total > 0) dialog_->setValue(done);
  QCoreApplication::processEvents();
  return !dialog_->wasCanceled();
}

}  // namespace qor::preview
