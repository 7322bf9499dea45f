/*
 * Builds the never-shown holder of the school certificate. The constructor makes the participant,
 * school-name and main queries on the program's database, and offers the main query as the report
 * data set "frxDBDatasetSS". printSchoolCertificate later reconnects, opens all five queries,
 * loads the template and shows the preview.
 */
#include "form6_window.h"

#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "program_windows.h"
#include "template_objects.h"

namespace qor::app {

namespace sql = db::statements;

TForm6::TForm6(ProgramWindows& windows) : QWidget(nullptr), windows_(windows) {
  setObjectName(QStringLiteral("Form6"));
  setAttribute(Qt::WA_QuitOnClose, false);

  db::ResultsDatabase* database = &windows.database();
  IBQuery1 =
      makeQuery(this, database, QStringLiteral("IBQuery1"), {sql::kSchoolCertificateParticipants});
  const SchoolNameQueries names = makeSchoolNameQueries(this, database);
  IBQuery2 = names.IBQuery2;
  IBQuery3 = names.IBQuery3;
  IBQuery4 = names.IBQuery4;
  MainQueryReport =
      makeQuery(this, database, QStringLiteral("MainQueryReport"), sql::schoolCertificateMain());
  frxDBDatasetSS = windows.offerReportDataSet(QStringLiteral("frxDBDatasetSS"), MainQueryReport);
  // The report is given the program-wide collection of offered data sets, which by now holds
  // frxDBDatasetSS.
  frxReport1.setDataSets(&windows.reportDataSets());
}

void TForm6::printSchoolCertificate(QWidget* owner) {
  // Each print reads the committed state of the file.
  windows_.database().reconnect();
  for (db::Query* query : {IBQuery1, IBQuery2, IBQuery3, IBQuery4, MainQueryReport}) query->open();
  loadTemplate(frxReport1, QStringLiteral("SertSchool.fr3"), windows_.dialogs(), owner);
  frxReport1.showReport(owner);
}

}  // namespace qor::app
