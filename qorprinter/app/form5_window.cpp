#include "form5_window.h"

#include "db/results_database.h"
#include "db/statements.h"
#include "form1_data.h"
#include "program_windows.h"
#include "window_style.h"

namespace qor::app {

namespace sql = db::statements;

TForm5::TForm5(ProgramWindows& windows) : QWidget(nullptr), windows_(windows) {
  setObjectName(QStringLiteral("Form5"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("Редактирование данных"));
  setFont(tahoma(11));
  makeFixedWindow(this, 640, 589, /*minimiseBox=*/false);
  db::ResultsDatabase* database = &windows.database();
  IBUpdateSQLW1 = new db::UpdateObject(sql::kMarkUpdate, QStringLiteral("IBUpdateSQLW1"), this);
  IBQuery1 = makeQuery(this, database, QStringLiteral("IBQuery1"), {sql::kDiplomaAllParticipants});
  IBQuery1->setUpdateObject(IBUpdateSQLW1);
  const SchoolNameQueries names = makeSchoolNameQueries(this, database);
  IBQuery2 = names.IBQuery2;
  IBQuery3 = names.IBQuery3;
  IBQuery4 = names.IBQuery4;
  IBQuery5 = makeQuery(this, database, QStringLiteral("IBQuery5"), {});
  IBQuery5->setTransaction(database->writeTransaction());
  MainQueryReport =
      makeQuery(this, database, QStringLiteral("MainQueryReport"), sql::diplomaMain());
}

}  // namespace qor::app
