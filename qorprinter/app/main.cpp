// QorPrinter: prints a school's results of the contest from its results file.
//
//   qorprinter [FILE.qor]    a results file given (or opened from the file manager) is used for
//                            this run without asking; otherwise the configuration names it
//   qorprinter --help | --version

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>

#include "app/dialogs/user_dialogs.h"
#include "app/platform/termination_signals.h"
#include "app/startup/qt_translations.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/engine_lifetime.h"

int main(int argc, char* argv[]) {
  // First, before any thread starts; ends last, after every window and connection.
  qor::db::EngineLifetime engine;
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("QorPrinter"));
  application.setApplicationVersion(QStringLiteral(QOR_VERSION));
  application.setDesktopFileName(QStringLiteral("org.qorprinter.QorPrinter"));
  application.setWindowIcon(QIcon::fromTheme(QStringLiteral("qorprinter"),
                                             QIcon(QStringLiteral(":/icons/qorprinter.png"))));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Prints a school's contest results, certificates and diplomas."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE.qor"),
                               QStringLiteral("The results file to use for this run."),
                               QStringLiteral("[FILE.qor]"));
  parser.process(application);

  qor::app::installQtRussianTranslations(application);
  qor::app::installFontSubstitutes();
  const qor::app::QuitOnTerminationSignals quitOnSignals(application, engine);

  qor::app::ProgramFolders folders = qor::app::ProgramFolders::ofThisProgram();
  if (!parser.positionalArguments().isEmpty())
    folders.givenResultsFile = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
  qor::app::QtUserDialogs dialogs;
  qor::app::ProgramWindows windows(dialogs, folders);
  // A request to end takes effect once start-up has returned to the event loop.
  QObject::connect(&windows.mainWindow(), &qor::app::MainWindow::programEndRequested, &application,
                   &QApplication::quit, Qt::QueuedConnection);
  windows.mainWindow().show();
  return application.exec();
}
