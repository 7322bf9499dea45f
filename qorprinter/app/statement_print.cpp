#include "statement_print.h"

#include "db/results_database.h"
#include "form1_window.h"
#include "form2_main_window.h"
#include "program_windows.h"
#include "report.h"
#include "template_locator.h"

namespace qor::app {

void printStatement(ProgramWindows& windows) {
  Form1Data& data = windows.Form1->data();
  // Every print reads the committed state of the file (and closes every window's data sets).
  data.IBDatabase1->reconnect();
  for (db::Query* query : {data.MainQueryReport, data.SubQueryReport, data.Sub2Query, data.IBQuery5,
                           data.IBQuery6, data.IBQuery7})
    query->open();
  // The template is read afresh on every print, so an edited template needs no restart. A
  // missing one leaves the report empty: the preview shows no pages and nothing is said.
  report::Report frxReport1(&windows.reportDataSets());
  frxReport1.loadFromFile(report::locateTemplate(QStringLiteral("MainFerp.fr3")));
  frxReport1.showReport(windows.Form2);
  data.IBDatabase1->close();
}

}  // namespace qor::app
