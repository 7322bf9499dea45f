/*
 * Runs one print request from start to finish: the results file is read afresh, the data sets are
 * opened, the template is loaded and adjusted, and the remembered page set-up is applied. The
 * report is then prepared and either printed at once or shown in the modal preview. The preview's
 * page set-up callback repeats the layout, remember and prepare steps for each change. A cancelled
 * preparation, a termination request or an empty report with a nothingToPrint text each end the
 * run early.
 */
#include "app/printing/print_workflow.h"

#include <memory>

#include <QPrinter>
#include <QPrinterInfo>

#include "app/dialogs/user_dialogs.h"
#include "app/printing/document_title.h"
#include "app/printing/page_fit.h"
#include "app/printing/report_progress.h"
#include "app/printing/template_objects.h"
#include "app/session/results_session.h"
#include "db/engine_lifetime.h"
#include "db/query.h"
#include "db/statements.h"
#include "preview/checked_print.h"
#include "preview/page_setup.h"
#include "preview/preview_dialog.h"
#include "preview/printer_choice.h"
#include "report.h"
#include "template_locator.h"

namespace qor::app {

PrintWorkflow::PrintWorkflow(ResultsSession& session, UserDialogs& dialogs,
                             preview::PreviewPrompts& prompts)
    : session_(session), dialogs_(dialogs), prompts_(prompts) {}

void PrintWorkflow::print(report::Report& report, const PrintRequest& request, QWidget* owner) {
  session_.readAfresh();
  for (db::Query* dataSet : request.dataSets) dataSet->open();
  // An empty template name leaves the report as it was last loaded. Otherwise tellMissingTemplate
  // chooses between loadTemplate, which tells the user about a missing file, and a silent load.
  if (!request.templateName.isEmpty()) {
    const bool loaded = request.tellMissingTemplate
                            ? loadTemplate(report, request.templateName, dialogs_, owner)
                            : report.loadFromFile(report::locateTemplate(request.templateName));
    // Adjustments run only on a template that loaded. Objects the adjust step asked for but did
    // not find are told once, after it has run.
    if (loaded && request.adjust) {
      TemplateObjects objects(report, request.templateName);
      request.adjust(objects);
      objects.tellMissing(dialogs_, owner);
    }
  }
  // Both values come from the report's file name, so they also cover a template loaded by an
  // earlier print when templateName is empty.
  const bool templateLoaded = !report.fileName().isEmpty();
  const QString title = documentTitle(report.fileName(), schoolCode());
  // The set-up is written into the definition before preparing, so the first preview already uses
  // the paper chosen last for this template.
  if (request.offerPageSetup && templateLoaded)
    if (const auto remembered = preview::rememberedPageSetup(request.templateName))
      preview::applyPageLayout(report.definition(), *remembered);
  report::PreparedReport prepared;
  try {
    prepared = report.prepare(preparationProgress(owner));
  } catch (const report::PreparationCancelled&) {
    return;  // the user stopped a long preparation, or the program is ending: nothing to show
  }
  // Printing or a preview started after the program was asked to end would wait for a user who
  // has gone.
  if (db::EngineLifetime::terminationSignal() != 0) return;
  // Without a nothingToPrint text, an empty report goes on: the preview shows no pages, and
  // printWithoutAsking tells the user itself.
  if (prepared.pages.empty() && !request.nothingToPrint.isEmpty()) {
    dialogs_.tell(request.nothingToPrint, QString(), MessageIcon::Information, owner);
    return;
  }
  // Only the prints that offer page set-up can be turned onto paper they do not fit.
  if (request.offerPageSetup) warnIfCutOff(prepared, owner);
  if (request.withoutAsking) return printWithoutAsking(prepared, title, owner);

  preview::PreviewDialog preview(std::move(prepared), title, prompts_, owner);
  if (request.offerPageSetup && !report.definition().pages.empty()) {
    // Each layout change in the preview rewrites the definition, remembers the layout for the
    // template and prepares the report again. The cut-off warning then appears over the preview,
    // and the newly prepared report is handed back to it.
    preview.offerPageSetup(
        {preview::pageLayoutOf(report.definition().pages.front()), [&](const QPageLayout& layout) {
           preview::applyPageLayout(report.definition(), layout);
           preview::rememberPageSetup(request.templateName, layout);
           report::PreparedReport changed = report.prepare(preparationProgress(&preview));
           warnIfCutOff(changed, &preview);
           return changed;
         }});
  }
  preview.exec();
}

QString nobodyMarkedText() {
  return QStringLiteral(
      "Печатать нечего: не отмечен ни один участник. Отметьте участников в столбце «Печать» "
      "и нажмите «Печать» снова.");
}

void PrintWorkflow::warnIfCutOff(const report::PreparedReport& prepared, QWidget* owner) {
  if (const QString warning = cutOffWarning(pagesCutOff(prepared)); !warning.isEmpty())
    dialogs_.tell(warning, QString(), MessageIcon::Warning, owner);
}

QString PrintWorkflow::schoolCode() const {
  try {
    const std::unique_ptr<db::Query> school(session_.makeQuery(
        nullptr, QStringLiteral("DocumentTitleSchool"), {db::statements::kSchool}));
    school->open();
    // A school query with no rows gives an empty code, just as a failed read does.
    return school->isEmpty() ? QString() : school->value(QStringLiteral("CODE")).toString();
  } catch (const std::exception&) {
    return {};  // the title then names the document alone
  }
}

void PrintWorkflow::printWithoutAsking(const report::PreparedReport& prepared, const QString& title,
                                       QWidget* owner) {
  if (prepared.pages.empty()) {
    dialogs_.tell(QStringLiteral("Печатать нечего: в отчёте нет ни одной страницы."), QString(),
                  MessageIcon::Information, owner);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  // If nothing was chosen before and the printer has no name either, there is no printer to print
  // on.
  const QString chosenLast = preview::restorePrinterChoice(printer);
  if (chosenLast.isEmpty() && printer.printerName().isEmpty()) {
    // No printer is set up in the system, or the print service cannot be reached.
    dialogs_.showError(QStringLiteral("Не найден ни один принтер: в системе не настроен принтер "
                                      "или служба печати недоступна. Установите принтер или "
                                      "проверьте его подключение. Чтобы сохранить отчёт в "
                                      "PDF-файл, снимите отметку «Сразу на принтер» и нажмите "
                                      "«Печать»: откроется предварительный просмотр."),
                       owner);
    return;
  }
  if (!chosenLast.isEmpty() && printer.printerName() != chosenLast) {
    // Printing elsewhere than the user expects would waste the forms in another printer's tray.
    dialogs_.showError(QStringLiteral("Принтер «%1», на котором печатали в прошлый раз, не найден. "
                                      "Снимите отметку «Сразу на принтер» и выберите принтер в "
                                      "окне печати.")
                           .arg(chosenLast),
                       owner);
    return;
  }
  // Reached only with a named printer that is also the one chosen last, whenever a last choice
  // exists.
  preview::printChecked(printer, prepared, 0, prompts_, owner);
}

}  // namespace qor::app
