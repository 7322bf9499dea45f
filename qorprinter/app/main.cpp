// QorPrinter: prints a school's results of the contest from its results file.

#include <QApplication>

#include "form2_main_window.h"
#include "program_windows.h"
#include "termination_signals.h"
#include "user_dialogs.h"
#include "window_style.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("QorPrinter"));
  qor::app::installFontSubstitutes();
  qor::app::quitOnTerminationSignals(application);

  qor::app::QtUserDialogs dialogs;
  qor::app::ProgramWindows windows(dialogs, qor::app::ProgramFolders::ofThisProgram());
  // A request to end takes effect once start-up has returned to the event loop.
  QObject::connect(windows.Form2, &qor::app::TForm2::programEndRequested, &application,
                   &QApplication::quit, Qt::QueuedConnection);
  windows.Form2->show();
  return application.exec();
}
