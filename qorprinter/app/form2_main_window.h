#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "report.h"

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
// buttons lead to the data-editing window and the printing functions.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(ProgramWindows& windows);

  // The start-up procedure; runs by itself when the window is first shown.
  StartupOutcome FormShow();
  // The outcome of the start-up that ran, if any.
  std::optional<StartupOutcome> startupOutcome() const { return startupOutcome_; }

  QLabel* const Label1;
  QLabel* const Label2;
  QFrame* const Panel1;
  QPushButton* const Button1;  // "Редактировать данные"
  QPushButton* const Button2;  // "Печать ведомости"
  QPushButton* const Button3;  // "Печать сертификатов участников"
  QPushButton* const Button4;  // "Печать дипломов участников"
  QPushButton* const Button5;  // "Печать сертификата ОО"
  QPushButton* const Button7;  // "Печать сертификата учителя"
  // The empty report the hot key opens the designer on; it reads the data sets of all windows.
  report::Report frxReport1;
  // Alt + Shift + F9, registered by start-up and unregistered when the window closes.
  GlobalHotKey* const HotKey;

  // A hot key was pressed: identifier 1 opens the report designer, others are ignored.
  void WMHotkey(int id);

 signals:
  // Start-up asked for the end of the program (or the window was closed); the program's entry
  // ends the event loop on it.
  void programEndRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button7Click();

  ProgramWindows& windows_;
  std::optional<StartupOutcome> startupOutcome_;
};

}  // namespace qor::app
