#pragma once
// The progress window of a piece of work that may turn out long (preparing a report of thousands
// of participants, printing hundreds of pages): it appears only once the work has taken longer than
// a moment, shows how far it has got and offers Cancel. The event loop runs now and then while the
// work goes on, so that the window paints and its Cancel button works.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace qor::report {

struct ProgressLook {
  const char* objectName;  // what tests look the window up by
  QString title;
  int total;  // the number of steps, or 0 when it is not known beforehand (a busy indicator)
  std::chrono::milliseconds patience;  // how long the work goes on before the window appears
  std::function<QString(int done)> label;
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
  QElapsedTimer started_, sinceEvents_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace qor::report
