/*
 * Builds the program's main window and runs start-up when it is first shown. Start-up picks the
 * configuration, opens the results database, binds the data-editing window's edits, stores a
 * StartupOutcome and emits programEndRequested unless the outcome is Working. Each button runs its
 * action through runGuarded with the shared dialogs, and opens or prints through the other windows
 * held by ProgramWindows. Closing the window unregisters the designer hot key and also emits
 * programEndRequested.
 */
#include "form2_main_window.h"

#include <QCloseEvent>

#include "db/results_database.h"
#include "db/statements.h"
#include "designer_hot_key.h"
#include "form1_data.h"
#include "form1_window.h"
#include "form4_window.h"
#include "form5_window.h"
#include "form6_window.h"
#include "form7_window.h"
#include "global_hot_key.h"
#include "program_windows.h"
#include "startup.h"
#include "statement_print.h"
#include "user_dialogs.h"
#include "window_style.h"

namespace qor::app {
namespace {

// Every panel button gets a fixed position and size and a Tahoma 16 font; the object name is kept
// as given.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(x, y, width, height);
  button->setFont(tahoma(16));
  return button;
}

// adjustSize runs after the font is set, so the label's size fits its text at Tahoma 19.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(tahoma(19));
  label->move(x, y);
  label->adjustSize();
  return label;
}

// The raised panel that holds all six buttons; it is created before them because they take it as
// their parent.
QFrame* makePanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(24, 72, 497, 257);
  return panel;
}

}  // namespace

// The initialisers use the parameter windows rather than windows_, because windows_ is declared
// after the widgets and is not yet set while they are built.
TForm2::TForm2(ProgramWindows& windows)
    : QWidget(nullptr),
      Label1(makeLabel(this, "Label1", QStringLiteral("Цветные бланки сертификатов и дипломов "),
                       80, 8)),
      Label2(makeLabel(this, "Label2",
                       QStringLiteral("необходимо получить в региональном оргкомитете."), 48, 37)),
      Panel1(makePanel(this)),
      Button1(
          makeButton(Panel1, "Button1", QStringLiteral("Редактировать данные"), 40, 40, 185, 57)),
      Button2(makeButton(Panel1, "Button2", QStringLiteral("Печать ведомости"), 40, 112, 185, 49)),
      Button3(makeButton(Panel1, "Button3", QStringLiteral("Печать сертификатов участников"), 40,
                         186, 185, 47)),
      Button4(makeButton(Panel1, "Button4", QStringLiteral("Печать дипломов участников"), 280, 40,
                         185, 57)),
      Button5(makeButton(Panel1, "Button5", QStringLiteral("Печать сертификата ОО"), 280, 111, 185,
                         52)),
      Button7(makeButton(Panel1, "Button7", QStringLiteral("Печать сертификата учителя"), 280, 186,
                         185, 47)),
      frxReport1(&windows.reportDataSets()),
      HotKey(new GlobalHotKey(kDesignerHotKeyId, kDesignerHotKey, this)),
      windows_(windows) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Модуль для распечатки результатов конкурса QOR"));
  setFont(tahoma(11));
  makeFixedWindow(this, 545, 350, /*minimiseBox=*/true);

  // Tab focus climbs the left column (Button3 at y 186, Button2, Button1 at y 40) and then goes
  // down the right one (Button4, Button5, Button7).
  setTabOrder(Button3, Button2);
  setTabOrder(Button2, Button1);
  setTabOrder(Button1, Button4);
  setTabOrder(Button4, Button5);
  setTabOrder(Button5, Button7);

  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
  connect(Button7, &QPushButton::clicked, this, &TForm2::Button7Click);
  connect(HotKey, &GlobalHotKey::activated, this, &TForm2::WMHotkey);
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // FormShow stores an outcome when it ends normally, so later shows, such as a restore after
  // minimising, do not run start-up again.
  if (!startupOutcome_) FormShow();
}

void TForm2::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The hot key stays registered and no end is requested while the close event is left unaccepted.
  if (!event->isAccepted()) return;
  HotKey->unregisterKey();
  emit programEndRequested();
}

void TForm2::WMHotkey(int id) {
  handleDesignerHotKey(id, frxReport1, windows_.dialogs(), this);
}

StartupOutcome TForm2::FormShow() {
  SetMultiLineButton(Panel1);
  // Another program holding the combination leaves the designer unreachable in this run.
  HotKey->registerKey();
  UserDialogs& dialogs = windows_.dialogs();
  const ProgramFolders& folders = windows_.folders();
  StartupOutcome outcome = StartupOutcome::Working;
  try {
    // CopyFailed and Cancelled end start-up without opening the file; Found stays Working once the
    // file opens. Any std::exception from choosing, opening or binding is shown and ends the
    // program at once.
    const ConfigurationChoice choice = chooseConfiguration(folders, dialogs, this);
    if (choice == ConfigurationChoice::CopyFailed) outcome = StartupOutcome::EndedAtOnce;
    if (choice == ConfigurationChoice::Cancelled) outcome = StartupOutcome::EndRequested;
    if (choice == ConfigurationChoice::Found || choice == ConfigurationChoice::CopiedRestart) {
      // After a first-start copy the fresh file is opened once, so that a file the program
      // cannot read is reported now rather than at the next start.
      db::ResultsDatabase& database = windows_.database();
      // The name must be set before open, and bindParticipantEdits needs the open connection, so
      // these three steps keep this order.
      database.setDatabaseName(configuredDatabaseName(folders));
      database.open();
      windows_.Form1->bindParticipantEdits();
      if (choice == ConfigurationChoice::CopiedRestart) outcome = StartupOutcome::EndRequested;
    }
  } catch (const std::exception& error) {
    dialogs.tell(errorMessage(error), startup_texts::kErrorTitle, MessageIcon::Error, this);
    outcome = StartupOutcome::EndedAtOnce;
  }
  // The outcome is stored before the signal is emitted, so startupOutcome() already reports it to
  // whoever handles the signal.
  startupOutcome_ = outcome;
  if (outcome != StartupOutcome::Working) emit programEndRequested();
  return outcome;
}

void TForm2::Button1Click() {
  runGuarded(windows_.dialogs(), this, [this] { windows_.Form1->show(); });
}

void TForm2::Button2Click() {
  runGuarded(windows_.dialogs(), this, [this] { printStatement(windows_); });
}

void TForm2::Button3Click() {
  runGuarded(windows_.dialogs(), this, [this] {
    // The certificates window closes the database when it is closed, so it is opened again before
    // each showing.
    windows_.database().open();
    windows_.Form4->show();
  });
}

void TForm2::Button4Click() {
  runGuarded(windows_.dialogs(), this, [this] {
    // The diplomas window starts with no participant marked for printing.
    windows_.database().reconnect();
    runMarkStatement(windows_.Form5->IBQuery5, db::statements::kClearAllMarks);
    windows_.Form5->show();
  });
}

void TForm2::Button5Click() {
  runGuarded(windows_.dialogs(), this, [this] { windows_.Form6->printSchoolCertificate(this); });
}

void TForm2::Button7Click() {
  runGuarded(windows_.dialogs(), this, [this] { windows_.Form7->show(); });
}

}  // namespace qor::app
