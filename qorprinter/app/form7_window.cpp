#include "form7_window.h"

#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "program_windows.h"
#include "window_style.h"

namespace qor::app {

namespace sql = db::statements;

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
}

}  // namespace qor::app
