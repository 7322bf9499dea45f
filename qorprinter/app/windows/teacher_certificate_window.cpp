#include "app/windows/teacher_certificate_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/user_dialogs.h"
#include "app/printing/print_workflow.h"
#include "app/printing/template_objects.h"
#include "app/session/results_session.h"
#include "app/windows/program_windows.h"
#include "app/windows/window_style.h"
#include "db/statements.h"

namespace qor::app {

namespace sql = db::statements;

TeacherCertificateWindow::TeacherCertificateWindow(ProgramWindows& windows)
    : QWidget(nullptr), windows_(windows), report_(&windows.session().reportDataSets()) {
  setUpFixedWindow(this, {"Form7", QStringLiteral("Редактирование данных"), 748, 232});
  dataSets_ = windows.session().makePrintDataSets(this, sql::kSchoolCertificateParticipants,
                                                  sql::schoolCertificateMain(),
                                                  QStringLiteral("frxDBDatasetOS"), false);

  QWidget* page = makeSinglePageControl(this, QStringLiteral("Данные организатора"));
  auto* box = new QGroupBox(QStringLiteral("ФИО организатора"), page);
  box->setObjectName(QStringLiteral("GroupBox1"));
  box->setGeometry(8, 8, 726, 80);
  organiserEdit_ = new QLineEdit(box);
  organiserEdit_->setObjectName(QStringLiteral("Edit1"));
  organiserEdit_->setFont(tahoma(16));
  organiserEdit_->setGeometry(16, 30, 585, 30);
  QPushButton* printButton =
      makeLargeButton(page, "Button1", QStringLiteral("Печать"), {573, 110, 161, 41});
  connect(printButton, &QPushButton::clicked, this,
          [this] { runGuarded(windows_.dialogs(), this, [this] { print(); }); });
}

void TeacherCertificateWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!isOpening(event)) return;
  runGuarded(windows_.dialogs(), this, [this] {
    windows_.session().startUsing(this);
    for (db::Query* dataSet : dataSets_.listed) dataSet->open();
  });
}

void TeacherCertificateWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  runGuarded(windows_.dialogs(), this, [this] { windows_.session().letGo(this); });
}

void TeacherCertificateWindow::print() {
  PrintRequest request;
  request.dataSets = dataSets_.all();
  request.templateName = QStringLiteral("SertOrg.fr3");
  request.offerPageSetup = true;
  request.adjust = [this](TemplateObjects& objects) {
    // Handed over as typed: the report reads square brackets in it as an expression.
    if (report::MemoObject* organiser = objects.memo(QStringLiteral("Memo3")))
      organiser->text = organiserEdit_->text();
  };
  windows_.printing().print(report_, request, this);
}

}  // namespace qor::app
