#pragma once

#include <QWidget>
#include <optional>

#include "app/startup/startup.h"
#include "report.h"

class QFrame;

namespace qor::app {

class GlobalHotKey;
class ProgramWindows;

// How start-up ended.
enum class StartupOutcome {
  Working,       // connected to the results file; the user works with the windows
  EndRequested,  // the program ends once start-up returns (first start done, or no file given)
  EndedAtOnce,   // an error or an impossible copy: the program ends at once
};

// The main window: the only window whose closing ends the program. Its start-up, run when it is
// first shown, finds the results file through the configuration and connects to it; its six
// buttons lead to the data-editing window and the printing functions, and the hot key
// Alt + Shift + F9 opens the report designer.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(ProgramWindows& windows);

  // The start-up procedure; runs by itself when the window is first shown.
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
  // Opens the results file that the configuration's choice names, and tells what start-up leads
  // to; errors that end the start are thrown.
  StartupOutcome connectAtStart(ConfigurationChoice choice);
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
