// QorPrinter: prints a school's results of the contest from its results file.

#include <QApplication>

#include "app/dialogs/user_dialogs.h"
#include "app/platform/termination_signals.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/engine_lifetime.h"

int main(int argc, char* argv[]) {
  // First, before any thread starts; ends last, after every window and connection.
  qor::db::EngineLifetime engine;
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("QorPrinter"));
  qor::app::installFontSubstitutes();
  const qor::app::QuitOnTerminationSignals quitOnSignals(application, engine);

  qor::app::QtUserDialogs dialogs;
  qor::app::ProgramWindows windows(dialogs, qor::app::ProgramFolders::ofThisProgram());
  // A request to end takes effect once start-up has returned to the event loop.
  QObject::connect(&windows.mainWindow(), &qor::app::MainWindow::programEndRequested, &application,
                   &QApplication::quit, Qt::QueuedConnection);
  windows.mainWindow().show();
  return application.exec();
}
