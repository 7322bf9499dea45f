#include "delayed_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace qor::report {

namespace {
// Events are let through this often while the work goes on: often enough for a smooth window,
// rarely enough not to slow the work down.
constexpr qint64 kEventsEveryMs = 50;
}  // namespace

DelayedProgress::DelayedProgress(QWidget* parent, ProgressLook look)
    : parent_(parent), look_(std::move(look)) {
  started_.start();
}

DelayedProgress::~DelayedProgress() = default;

bool DelayedProgress::keepGoing(int done) {
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsEveryMs) return true;
  sinceEvents_.start();
  if (!dialog_) {
    if (started_.elapsed() < look_.patience.count()) return true;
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

}  // namespace qor::report
