#include "app/printing/statement_print.h"

#include "app/printing/print_workflow.h"
#include "app/session/results_session.h"
#include "report.h"

namespace qor::app {

void printStatement(ResultsSession& session, PrintWorkflow& printing, QWidget* owner) {
  report::Report report(&session.reportDataSets());
  PrintRequest request;
  request.dataSets = session.statementDataSets();
  request.templateName = QStringLiteral("MainFerp.fr3");
  request.tellMissingTemplate = false;
  printing.print(report, request, owner);
  // The statement's data sets are the session's own.
  session.letGo(&session);
}

}  // namespace qor::app
