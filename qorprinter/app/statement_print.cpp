#include "statement_print.h"

#include "db/results_database.h"
#include "form1_window.h"
#include "program_windows.h"

namespace qor::app {

void printStatement(ProgramWindows& windows) {
  Form1Data& data = windows.Form1->data();
  // Every print reads the committed state of the file.
  data.IBDatabase1->reconnect();
  for (db::Query* query : {data.MainQueryReport, data.SubQueryReport, data.Sub2Query, data.IBQuery5,
                           data.IBQuery6, data.IBQuery7})
    query->open();
  // The report (template "MainFerp.fr3" and its preview) comes with the report engine.
  data.IBDatabase1->close();
}

}  // namespace qor::app
