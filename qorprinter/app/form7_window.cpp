/*
 * Builds the teacher certificate window: the same queries as the school certificate, the main
 * query offered as "frxDBDatasetOS", and a fixed window with a name field and a print button.
 * Showing the window opens the four lookup queries and the database, and closing it closes the
 * database. Printing reconnects, opens all five queries, loads "SertOrg.fr3", writes the typed
 * name into its "Memo3" object and shows the preview.
 */
#include "form7_window.h"

#include <QCloseEvent>

#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "program_windows.h"
#include "template_objects.h"
#include "user_dialogs.h"
#include "window_style.h"

namespace qor::app {

namespace sql = db::statements;

namespace {
// Named once, because both loading the template and looking up its objects need the same file
// name.
const QString kTemplate = QStringLiteral("SertOrg.fr3");
}  // namespace

TForm7::TForm7(ProgramWindows& windows) : QWidget(nullptr), windows_(windows) {
  setObjectName(QStringLiteral("Form7"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Редактирование данных"));
  setFont(tahoma(11));
  makeFixedWindow(this, 748, 232, /*minimiseBox=*/false);
  db::ResultsDatabase* database = &windows.database();
  IBQuery1 =
      makeQuery(this, database, QStringLiteral("IBQuery1"), {sql::kSchoolCertificateParticipants});
  const SchoolNameQueries names = makeSchoolNameQueries(this, database);
  IBQuery2 = names.IBQuery2;
  IBQuery3 = names.IBQuery3;
  IBQuery4 = names.IBQuery4;
  MainQueryReport =
      makeQuery(this, database, QStringLiteral("MainQueryReport"), sql::schoolCertificateMain());
  frxDBDatasetOS = windows.offerReportDataSet(QStringLiteral("frxDBDatasetOS"), MainQueryReport);
  frxReport1.setDataSets(&windows.reportDataSets());

  QWidget* page = makeSinglePageControl(this, QStringLiteral("Данные организатора"), &PageControl1);
  GroupBox1 = new QGroupBox(QStringLiteral("ФИО организатора"), page);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 726, 80);
  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFont(tahoma(16));
  Edit1->setGeometry(16, 30, 585, 30);
  Button1 = new QPushButton(QStringLiteral("Печать"), page);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setFont(tahoma(16));
  Button1->setGeometry(573, 110, 161, 41);
  connect(Button1, &QPushButton::clicked, this,
          [this] { runGuarded(windows_.dialogs(), this, [this] { Button1Click(); }); });
}

void TForm7::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  runGuarded(windows_.dialogs(), this, [this] {
    // The main query stays closed here; only printing opens it.
    for (db::Query* query : {IBQuery1, IBQuery2, IBQuery3, IBQuery4}) query->open();
    windows_.database().open();
  });
}

void TForm7::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  runGuarded(windows_.dialogs(), this, [this] { windows_.database().close(); });
}

void TForm7::Button1Click() {
  // Reconnecting first makes the print read what the file holds now, as the school certificate
  // does.
  windows_.database().reconnect();
  for (db::Query* query : {IBQuery1, IBQuery2, IBQuery3, IBQuery4, MainQueryReport}) query->open();
  // When the template fails to load, the name is not written in, but the preview is still shown.
  if (loadTemplate(frxReport1, kTemplate, windows_.dialogs(), this)) {
    TemplateObjects objects(frxReport1, kTemplate);
    // Handed over as typed: the report reads square brackets in it as an expression.
    if (report::MemoObject* organiser = objects.memo(QStringLiteral("Memo3")))
      organiser->text = Edit1->text();
    objects.tellMissing(windows_.dialogs(), this);
  }
  frxReport1.showReport(this);
}

}  // namespace qor::app
