#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/session/results_session.h"
#include "app/startup/program_folders.h"
#include "app/windows/program_windows.h"
#include "db/results_database.h"
#include "sample/sample_results.h"
#include "scripted_user_dialogs.h"
#include "support/open_watch.h"
#include "support/widget_lookup.h"

namespace qor::test {

// The program as a test runs it: a temporary program folder and per-user application folder, a
// sample results file made by the generator, the user-dialog seam scripted, and the working
// directory set to the templates folder (templates are read from there). Typical use:
//
//   ProgramFixture program;
//   program.configureProgramFolder();       // results file + ConfigQor.ini beside the program
//   app::ProgramWindows& windows = program.start();   // windows made, start-up run, connected
//   windows.mainWindow().Button1->click();
class ProgramFixture {
 public:
  ProgramFixture();
  ~ProgramFixture();
  ProgramFixture(const ProgramFixture&) = delete;
  ProgramFixture& operator=(const ProgramFixture&) = delete;

  const app::ProgramFolders& folders() const { return folders_; }
  // A scratch folder outside both program folders (for files the user picks in the dialog).
  QString elsewhere() const { return root_.filePath(QStringLiteral("elsewhere")) + u'/'; }

  // A fresh copy of the sample results file in the scratch folder.
  QString makeResultsFile(const QString& fileName = QStringLiteral("school.qor"),
                          const sample::SampleOptions& options = {});

  // Puts a sample results file named `fileName` into the program folder and writes the program
  // configuration naming it, as after a first start. Returns the results file's path.
  QString configureProgramFolder(const QString& fileName = QStringLiteral("school.qor"),
                                 const sample::SampleOptions& options = {});

  // Names a results file on the command line for the next start.
  void giveResultsFile(const QString& path) { folders_.givenResultsFile = path; }

  // Makes the windows and shows the main window, which runs start-up.
  app::ProgramWindows& start();
  // Makes the windows without showing any.
  app::ProgramWindows& createWindows();
  app::ProgramWindows& windows() { return *windows_; }
  // Ends the run: the windows go, the connection closes.
  void stop();

  ScriptedUserDialogs dialogs;

 private:
  QTemporaryDir root_;
  app::ProgramFolders folders_;
  QString previousWorkingDirectory_;
  std::unique_ptr<app::ProgramWindows> windows_;
};

}  // namespace qor::test
