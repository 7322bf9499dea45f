#include "form6_window.h"

#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "program_windows.h"
#include "window_style.h"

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
}

void TForm6::printSchoolCertificate() {
  // Each print reads the committed state of the file.
  windows_.database().reconnect();
  for (db::Query* query : {IBQuery1, IBQuery2, IBQuery3, IBQuery4, MainQueryReport}) query->open();
}

}  // namespace qor::app
