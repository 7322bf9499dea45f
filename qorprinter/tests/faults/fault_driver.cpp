// The program's windows on a results file, driven as a user would drive them, for the fault
// injection script to end with SIGTERM at a random moment:
//
//   qor_fault_driver print FILE.qor   presses "Печать ведомости": the statement is prepared (long
//                                     for a large file) and its preview shown until the end
//   qor_fault_driver save FILE.qor    opens "Редактировать данные" and saves the first
//                                     participant's surname over and over, alternating two values
//
// It runs from the templates folder and ends as the program does: the same engine owner,
// termination signals and message boxes (which nobody answers here: the signal must end the
// program even while one is open). On stdout it says "ready" once start-up is done, and for "save"
// the edited participant's ID.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/dialogs/user_dialogs.h"
#include "app/platform/termination_signals.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/engine_lifetime.h"
#include "db/query.h"

namespace {

using namespace qor::app;

void say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QPushButton* button(QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(QLatin1String(name));
}

// Saves the first participant's surname every few milliseconds, alternating two values, so that
// the signal finds the program inside a save more often than not.
void keepSaving(ProgramWindows& windows) {
  DataEditingWindow& editor = windows.dataEditingWindow();
  button(windows.mainWindow(), "Button1")->click();
  say(QStringLiteral("participant %1")
          .arg(editor.participants()->value(QStringLiteral("ID")).toString()));
  auto* timer = new QTimer(&editor);
  QObject::connect(timer, &QTimer::timeout, &editor, [&editor, turn = 0]() mutable {
    auto* surname = editor.findChild<QLineEdit*>(QStringLiteral("SEdit"));
    surname->setText(++turn % 2 ? QStringLiteral("Проверкина") : QStringLiteral("Проверкин"));
    emit surname->textEdited(surname->text());
    button(editor, "Button1")->click();
  });
  timer->start(5);
}

}  // namespace

int main(int argc, char* argv[]) {
  qor::db::EngineLifetime engine;  // first, before any thread starts; see its header
  QApplication application(argc, argv);
  if (argc != 3 || (qstrcmp(argv[1], "print") != 0 && qstrcmp(argv[1], "save") != 0)) {
    std::fprintf(stderr, "usage: qor_fault_driver print|save FILE.qor\n");
    return 2;
  }
  installFontSubstitutes();
  const QuitOnTerminationSignals quitOnSignals(application, engine);

  const QTemporaryDir userFolder;
  ProgramFolders folders;
  folders.program = userFolder.filePath(QStringLiteral("program/"));
  folders.application = userFolder.filePath(QStringLiteral("QorPrinter2019/"));
  folders.givenResultsFile = QString::fromLocal8Bit(argv[2]);
  QtUserDialogs dialogs;
  ProgramWindows windows(dialogs, folders);
  QObject::connect(
      &windows.mainWindow(), &MainWindow::programEndRequested, &application,
      [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  windows.mainWindow().show();
  say(QStringLiteral("ready"));
  const bool print = qstrcmp(argv[1], "print") == 0;
  QTimer::singleShot(0, &application, [&windows, print] {
    if (print) {
      button(windows.mainWindow(), "Button2")->click();
    } else {
      keepSaving(windows);
    }
  });
  return application.exec();
}
