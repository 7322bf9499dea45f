#include "app/printing/statement_print.h"

#include "app/printing/answer_key.h"
#include "app/printing/print_workflow.h"
#include "app/session/results_session.h"
#include "db/query.h"
#include "report.h"

namespace qor::app {

void printStatement(ResultsSession& session, PrintWorkflow& printing, QWidget* owner) {
  report::Report report(&session.reportDataSets());
  PrintRequest request;
  request.dataSets = session.statementDataSets();
  request.templateName = QStringLiteral("MainFerp.fr3");
  request.tellMissingTemplate = false;
  // The answers to the tasks come from the participants' answer sheets, read by the statement's
  // main data set.
  request.adjust = [&report, dataSets = request.dataSets](TemplateObjects&) {
    for (const db::Query* query : dataSets)
      if (query->hasField(QStringLiteral("RESULT1")) && query->hasField(QStringLiteral("CLASS"))) {
        fillAnswerTable(report.definition(), answerKeyOf(*query));
        return;
      }
  };
  printing.print(report, request, owner);
  // The statement's data sets are the session's own.
  session.letGo(&session);
}

}  // namespace qor::app
