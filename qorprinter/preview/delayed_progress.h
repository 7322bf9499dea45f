#pragma once
// The progress window of a piece of work that may turn out long (preparing a report of thousands
// of participants, printing hundreds of pages): it appears only once the work has taken longer than
// a moment, shows how far it has got and offers Cancel. The event loop runs now and then while the
// work goes on, so that the window paints and its Cancel button works.

#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QProgressDialog;
class QWidget;

namespace qor::preview {

// Monotonic time. Progress windows take their clock as a value so that tests drive time through it
// instead of waiting for it to pass.
using MonotonicClock = std::function<std::chrono::milliseconds()>;
MonotonicClock steadyClock();

struct ProgressLook {
  const char* objectName;  // what tests look the window up by
  QString title;
  int total;  // the number of steps, or 0 when it is not known beforehand (a busy indicator)
  std::chrono::milliseconds patience;  // how long the work goes on before the window appears
  std::function<QString(int done)> label;
  MonotonicClock clock = steadyClock();
};

class DelayedProgress {
 public:
  DelayedProgress(QWidget* parent, ProgressLook look);
  ~DelayedProgress();

  // Reports `done` steps; false once the user pressed Cancel.
  bool keepGoing(int done);

 private:
  QPointer<QWidget> parent_;
  ProgressLook look_;
  std::chrono::milliseconds started_;
  std::optional<std::chrono::milliseconds> lastEvents_;  // when events were last let through
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace qor::preview
