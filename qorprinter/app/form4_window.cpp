#include "form4_window.h"

#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "program_windows.h"
#include "window_style.h"

namespace qor::app {

namespace sql = db::statements;

TForm4::TForm4(ProgramWindows& windows) : QWidget(nullptr), windows_(windows) {
  setObjectName(QStringLiteral("Form4"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Редактирование данных"));
  setFont(tahoma(11));
  makeFixedWindow(this, 665, 602, /*minimiseBox=*/false);
  db::ResultsDatabase* database = &windows.database();
  IBUpdateSQLW1 = new db::UpdateObject(sql::kMarkUpdate, QStringLiteral("IBUpdateSQLW1"), this);
  IBQuery1 = makeQuery(this, database, QStringLiteral("IBQuery1"), {sql::kCertificateParticipants});
  IBQuery1->setUpdateObject(IBUpdateSQLW1);
  const SchoolNameQueries names = makeSchoolNameQueries(this, database);
  IBQuery2 = names.IBQuery2;
  IBQuery3 = names.IBQuery3;
  IBQuery4 = names.IBQuery4;
  IBQuery5 = makeQuery(this, database, QStringLiteral("IBQuery5"), {});
  IBQuery5->setTransaction(database->writeTransaction());
  MainQueryReport =
      makeQuery(this, database, QStringLiteral("MainQueryReport"), sql::certificateMain());
}

}  // namespace qor::app
