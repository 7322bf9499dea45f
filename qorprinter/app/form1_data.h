#pragma once

#include <QObject>

#include "db/query.h"
#include "db/results_database.h"
#include "db/update_object.h"

namespace qor::app {

// The components of the data-editing window that are not widgets: the connection that every
// window shares with its two transactions, the window's four data sets with their update
// objects, and the data sets of the statement of results. Owned by TForm1; the other windows
// reach the shared connection through it.
class Form1Data : public QObject {
  Q_OBJECT

 public:
  explicit Form1Data(QObject* parent = nullptr);

  db::ResultsDatabase* const IBDatabase1;
  db::Transaction* const IBTR;  // read transaction: every data set reads on it
  db::Transaction* const IBTW;  // write transaction: update objects and mark statements

  // The data-editing window: participants; the file's own region, municipality and school.
  db::Query* const IBQuery1;
  db::Query* const IBQuery2;
  db::Query* const IBQuery3;
  db::Query* const IBQuery4;
  db::UpdateObject* const IBUpdateSQLW1;
  db::UpdateObject* const IBUpdateSQLW2;
  db::UpdateObject* const IBUpdateSQLW3;
  db::UpdateObject* const IBUpdateSQLW4;

  // The statement of results.
  db::Query* const MainQueryReport;
  db::Query* const SubQueryReport;
  db::Query* const Sub2Query;
  db::Query* const IBQuery5;  // diploma holders per degree
  db::Query* const IBQuery6;  // D_Sch, Cnt above 15
  db::Query* const IBQuery7;  // UUD
  db::Query* const IBQuery8;  // per-participant skills, grades 2 to 11
  db::Query* const IBQuery9;  // D_Sch, Cnt above 25
};

// Makes a data set of `owner` on the shared connection, named after its component.
db::Query* makeQuery(QObject* owner, db::ResultsDatabase* database, const QString& name,
                     const QStringList& sql);

// The region, municipality and school data sets (IBQuery2..IBQuery4) that several windows hold
// besides the data-editing window, without update objects.
struct SchoolNameQueries {
  db::Query* IBQuery2;
  db::Query* IBQuery3;
  db::Query* IBQuery4;
};
SchoolNameQueries makeSchoolNameQueries(QObject* owner, db::ResultsDatabase* database);

// Runs a mark statement ("Update Answers set Reserve=0/1") through a scratch data set on the
// write transaction, then closes the connection, which commits it.
void runMarkStatement(db::Query* scratch, const QString& statement);

}  // namespace qor::app
