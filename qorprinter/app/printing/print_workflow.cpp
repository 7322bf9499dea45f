#include "app/printing/print_workflow.h"

#include <QFileInfo>

#include "app/printing/report_progress.h"
#include "app/printing/template_objects.h"
#include "app/session/results_session.h"
#include "db/engine_lifetime.h"
#include "db/query.h"
#include "preview_dialog.h"
#include "report.h"
#include "template_locator.h"

namespace qor::app {

PrintWorkflow::PrintWorkflow(ResultsSession& session, UserDialogs& dialogs,
                             report::PreviewPrompts& prompts)
    : session_(session), dialogs_(dialogs), prompts_(prompts) {}

void PrintWorkflow::print(report::Report& report, const PrintRequest& request, QWidget* owner) {
  session_.database().reconnect();
  for (db::Query* dataSet : request.dataSets) dataSet->open();
  if (!request.templateName.isEmpty()) {
    const bool loaded = request.tellMissingTemplate
                            ? loadTemplate(report, request.templateName, dialogs_, owner)
                            : report.loadFromFile(report::locateTemplate(request.templateName));
    if (loaded && request.adjust) {
      TemplateObjects objects(report, request.templateName);
      request.adjust(objects);
      objects.tellMissing(dialogs_, owner);
    }
  }
  report::PreparedReport prepared;
  try {
    prepared = report.prepare(preparationProgress(owner));
  } catch (const report::PreparationCancelled&) {
    return;  // the user stopped a long preparation, or the program is ending: nothing to show
  }
  // A preview opened after the program was asked to end would wait for a user who has gone.
  if (db::EngineLifetime::terminationSignal() != 0) return;
  report::PreviewDialog preview(std::move(prepared),
                                QFileInfo(report.fileName()).completeBaseName(), prompts_, owner);
  preview.exec();
}

}  // namespace qor::app
