/*
 * Builds the program's main window: two headline labels and a raised panel of six large buttons.
 * Each button runs its MainWindow action through runGuarded with the program's dialogs. On the
 * first show, startup runs once: it registers the global designer hot key and starts the program
 * with a callback that binds the participant edit boxes. Any outcome other than Working requests
 * program end. A close, once accepted, unregisters the hot key and requests program end too. The
 * actions open or print through ProgramWindows' shared windows and session.
 */
#include "app/windows/main_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/dialogs/user_dialogs.h"
#include "app/platform/global_hot_key.h"
#include "app/printing/school_certificate_print.h"
#include "app/printing/statement_print.h"
#include "app/session/results_session.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/designer_hot_key.h"
#include "app/windows/diplomas_window.h"
#include "app/windows/participant_certificates_window.h"
#include "app/windows/program_windows.h"
#include "app/windows/teacher_certificate_window.h"
#include "app/windows/window_style.h"

namespace qor::app {
namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(tahoma(19));
  label->move(x, y);
  // adjustSize comes after the font is set, so the label's size fits its text in the large font.
  label->adjustSize();
  return label;
}

}  // namespace

MainWindow::MainWindow(ProgramWindows& windows)
    : QWidget(nullptr), windows_(windows), designedReport_(&windows.session().reportDataSets()) {
  buildControls();
  setUpFixedWindow(this, {"Form2", QStringLiteral("Модуль для распечатки результатов конкурса QOR"),
                          545, 350, /*isMainWindow=*/true});
  // The hot key is only created here; runStartup registers it.
  hotKey_ = new GlobalHotKey(kDesignerHotKeyId, kDesignerHotKey, this);
  connect(hotKey_, &GlobalHotKey::activated, this, &MainWindow::onHotKey);
}

void MainWindow::buildControls() {
  makeLabel(this, "Label1", QStringLiteral("Цветные бланки сертификатов и дипломов "), 80, 8);
  makeLabel(this, "Label2", QStringLiteral("необходимо получить в региональном оргкомитете."), 48,
            37);
  buttonPanel_ = new QFrame(this);
  buttonPanel_->setObjectName(QStringLiteral("Panel1"));
  buttonPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  buttonPanel_->setGeometry(24, 72, 497, 257);

  struct Entry {
    const char* name;
    QString caption;
    QRect geometry;
    void (MainWindow::*action)();
  };
  // Listed in the order the Tab key goes through them.
  const Entry entries[] = {
      {"Button3",
       QStringLiteral("Печать сертификатов участников"),
       {40, 186, 185, 47},
       &MainWindow::openParticipantCertificates},
      {"Button2",
       QStringLiteral("Печать ведомости"),
       {40, 112, 185, 49},
       &MainWindow::printStatement},
      {"Button1", QStringLiteral("Редактировать данные"), {40, 40, 185, 57}, &MainWindow::editData},
      {"Button4",
       QStringLiteral("Печать дипломов участников"),
       {280, 40, 185, 57},
       &MainWindow::openDiplomas},
      {"Button5",
       QStringLiteral("Печать сертификата ОО"),
       {280, 111, 185, 52},
       &MainWindow::printSchoolCertificate},
      {"Button7",
       QStringLiteral("Печать сертификата учителя"),
       {280, 186, 185, 47},
       &MainWindow::openTeacherCertificate},
  };
  // Each button is chained after the one before it, so Tab follows the array's order, not the
  // panel layout. It starts at the bottom-left "Button3" and ends at the bottom-right "Button7".
  QPushButton* previous = nullptr;
  for (const Entry& entry : entries) {
    QPushButton* button = makeLargeButton(buttonPanel_, entry.name, entry.caption, entry.geometry);
    // The member pointer is captured by value, so every button keeps its own action after the
    // loop's entry goes away.
    connect(button, &QPushButton::clicked, this, [this, action = entry.action] {
      runGuarded(windows_.dialogs(), this, [this, action] { (this->*action)(); });
    });
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // runStartup stores its outcome, so later shows, and the first show once startup has run, do not
  // start the program again.
  if (isOpening(event) && !startupOutcome_) runStartup();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Only an accepted close releases the hot key and ends the program.
  if (!event->isAccepted()) return;
  hotKey_->unregisterKey();
  emit programEndRequested();
}

void MainWindow::onHotKey(int id) {
  // Whether the designer opened is not used here; identifiers other than the designer's are
  // ignored by the handler.
  handleDesignerHotKey(id, designedReport_, windows_.dialogs(), windows_.previewPrompts(), this);
}

StartupOutcome MainWindow::runStartup() {
  wrapButtonCaptions(buttonPanel_);
  // Another program holding the combination leaves the designer unreachable in this run.
  hotKey_->registerKey();
  const StartupOutcome outcome =
      startProgram(windows_.session(), windows_.folders(), windows_.dialogs(), this,
                   [this] { windows_.dataEditingWindow().bindParticipantEdits(); });
  startupOutcome_ = outcome;
  // Every outcome but Working ends the program right after startup.
  if (outcome != StartupOutcome::Working) emit programEndRequested();
  return outcome;
}

void MainWindow::editData() {
  windows_.dataEditingWindow().show();
}

void MainWindow::printStatement() {
  app::printStatement(windows_.session(), windows_.printing(), this);
}

void MainWindow::openParticipantCertificates() {
  // The window reads the file afresh as it opens: a correction not yet saved is asked about
  // before the window shows, and a file that cannot be opened keeps it from showing.
  ResultsSession& session = windows_.session();
  // Any unsaved correction is settled before the session opens the file. If opening throws, the
  // guard around this action stops it before the window shows.
  session.settleUnsavedWork();
  session.open();
  windows_.participantCertificatesWindow().show();
}

void MainWindow::openDiplomas() {
  // The diplomas window starts with no participant marked for printing.
  windows_.session().clearAllMarks();
  windows_.diplomasWindow().show();
}

void MainWindow::printSchoolCertificate() {
  windows_.schoolCertificate().print(windows_.printing(), this);
}

void MainWindow::openTeacherCertificate() {
  windows_.teacherCertificateWindow().show();
}

}  // namespace qor::app
