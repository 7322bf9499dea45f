#pragma once

#include <QWidget>
#include <optional>

#include "app/startup/program_start.h"
#include "report.h"

class QFrame;

namespace qor::app {

class GlobalHotKey;
class ProgramWindows;

// The main window: the only window whose closing ends the program. When it is first shown it runs
// the program's start (startProgram), which finds the results file and connects to it; its six
// buttons lead to the data-editing window and the printing functions, and the hot key
// Alt + Shift + F9 opens the report designer.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(ProgramWindows& windows);

  // Runs the program's start (startProgram) over this window; runs by itself when the window is
  // first shown.
  StartupOutcome runStartup();
  // The outcome of the start-up that ran, if any.
  std::optional<StartupOutcome> startupOutcome() const { return startupOutcome_; }

  // A hot key was pressed: the designer's identifier opens the report designer, others are
  // ignored.
  void onHotKey(int id);
  // The empty report the hot key opens the designer on; it reads the data sets of all windows.
  const report::Report& designedReport() const { return designedReport_; }
  // Alt + Shift + F9, registered by start-up and unregistered when the window closes.
  GlobalHotKey& hotKey() const { return *hotKey_; }

 signals:
  // Start-up asked for the end of the program (or the window was closed); the program's entry
  // ends the event loop on it.
  void programEndRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void editData();
  void printStatement();
  void openParticipantCertificates();
  void openDiplomas();
  void printSchoolCertificate();
  void openTeacherCertificate();

  ProgramWindows& windows_;
  QFrame* buttonPanel_ = nullptr;
  report::Report designedReport_;
  GlobalHotKey* hotKey_ = nullptr;
  std::optional<StartupOutcome> startupOutcome_;
};

}  // namespace qor::app
