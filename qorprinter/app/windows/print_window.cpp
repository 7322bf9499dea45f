/*
 * Implements what the print windows share. The constructor sets up the fixed window, then asks the
 * session for the window's data sets, with the window as their parent. The show event takes the
 * session's connection for this window and reads its lists, and the close event lets go of it.
 * Every step and click handler passes through guarded, which hands the action to runGuarded with
 * the program's dialogs.
 */
#include "app/windows/print_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QShowEvent>

#include "app/dialogs/user_dialogs.h"
#include "app/printing/print_workflow.h"
#include "app/widgets/data_grid.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"

namespace qor::app {

PrintWindow::PrintWindow(ProgramWindows& windows, const Setup& setup)
    : QWidget(nullptr), windows_(windows), report_(&windows.session().reportDataSets()) {
  setUpFixedWindow(this, {setup.objectName, QStringLiteral("Редактирование данных"),
                          setup.clientWidth, setup.clientHeight});
  dataSets_ = windows.session().makePrintDataSets(this, setup.participantsSql, setup.mainSql,
                                                  setup.userName, setup.markable);
}

bool PrintWindow::guarded(const std::function<void()>& action) {
  return runGuarded(windows_.dialogs(), this, action);
}

void PrintWindow::onClick(QAbstractButton* button, std::function<void()> action) {
  // The action is moved into the lambda, and guarded's result is dropped, since a click has nobody
  // to report to.
  connect(button, &QAbstractButton::clicked, this,
          [this, action = std::move(action)] { guarded(action); });
}

void PrintWindow::printReport(const PrintRequest& request) {
  windows_.printing().print(report_, request, this);
}

DataGrid* PrintWindow::makeParticipantsGrid(QWidget* parent, const QVector<db::GridColumn>& more) {
  QVector<db::GridColumn> columns = {
      {QStringLiteral("RESERVE"), QStringLiteral("Печать"), false, true},
      {QStringLiteral("SURNAME"), QStringLiteral("Фамилия")},
      {QStringLiteral("NAME"), QStringLiteral("Имя")},
      {QStringLiteral("CLASS"), QStringLiteral("Класс")},
      {QStringLiteral("SCORE"), QStringLiteral("Баллы")}};
  // Extra columns always come after the five standard ones.
  columns += more;
  auto* grid = new DataGrid(dataSets_.participants, columns, windows_.dialogs(), parent);
  grid->setObjectName(QStringLiteral("DBGridEh1"));
  return grid;
}

void PrintWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A restore from minimised is not an opening, so marks, the current row and typed text are kept.
  if (!isOpening(event)) return;
  // The connection is taken before readLists so the lists read over it; if startUsing throws,
  // readLists is skipped.
  guarded([this] {
    windows_.session().startUsing(this);
    readLists();
  });
}

void PrintWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Runs on every close, with no opening check, after the base class has handled the event.
  guarded([this] { windows_.session().letGo(this); });
}

}  // namespace qor::app
