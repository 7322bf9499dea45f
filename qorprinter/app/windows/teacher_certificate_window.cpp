/*
 * Sets up the teacher certificate window: one page holding a box for the organiser's full name and
 * a print button. Opening the window opens every listed data set. Printing sends SertOrg.fr3 with
 * the typed name put into the template's Memo3, and asks for the page setup.
 */
#include "app/windows/teacher_certificate_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/printing/print_workflow.h"
#include "app/printing/template_objects.h"
#include "app/windows/window_style.h"
#include "db/statements.h"

namespace qor::app {

namespace sql = db::statements;

// "Form7" with a 748 by 232 client; marks are not written back, and the main data set is offered
// as "frxDBDatasetOS".
TeacherCertificateWindow::TeacherCertificateWindow(ProgramWindows& windows)
    : PrintWindow(windows, {"Form7", 748, 232, sql::kSchoolCertificateParticipants,
                            sql::schoolCertificateMain(), QStringLiteral("frxDBDatasetOS"),
                            /*markable=*/false}) {
  // The page control fills the window, so the box and button are placed on its one page.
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
  onClick(printButton, [this] { print(); });
}

void TeacherCertificateWindow::readLists() {
  // Each listed data set is opened in turn; if one fails, the ones after it stay closed.
  for (db::Query* dataSet : dataSets_.listed) dataSet->open();
}

void TeacherCertificateWindow::print() {
  PrintRequest request;
  request.dataSets = dataSets_.all();
  request.templateName = QStringLiteral("SertOrg.fr3");
  // Set here, and left at its default by the participant certificate request.
  request.offerPageSetup = true;
  request.adjust = [this](TemplateObjects& objects) {
    // Handed over as typed: the report reads square brackets in it as an expression.
    if (report::MemoObject* organiser = objects.memo(QStringLiteral("Memo3")))
      organiser->text = organiserEdit_->text();
  };
  printReport(request);
}

}  // namespace qor::app
