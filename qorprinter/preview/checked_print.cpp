/*
 * Runs the checks before printing in a fixed order: an empty page range, then a problem with the
 * printer itself, then paper that cannot hold the pages. Only after those does it print the chosen
 * pages behind a progress window, showing the queue's error when a job fails.
 */
#include "checked_print.h"

#include "preview_prompts.h"
#include "report_printer.h"

#include <QPrinter>

namespace qor::preview {

bool printChecked(QPrinter& printer, const report::PreparedReport& report, int currentPage,
                  PreviewPrompts& prompts, QWidget* parent) {
  const std::vector<int> pages =
      pagesToPrint(printer, static_cast<int>(report.pages.size()), currentPage);
  if (pages.empty()) {
    prompts.showError(parent,
                      QStringLiteral("В выбранном диапазоне нет ни одной страницы отчёта."));
    return false;
  }
  if (const QString problem = printerProblem(printer); !problem.isEmpty()) {
    prompts.showError(parent, problem);
    return false;
  }
  // A paper problem only asks the user. Declining stops the print; accepting goes on with the same
  // pages.
  if (const QString tooLarge = paperProblem(printer, report, pages);
      !tooLarge.isEmpty() &&
      !prompts.confirm(parent, tooLarge + QStringLiteral(" Печатать всё равно?")))
    return false;
  const PrintResult result =
      printReport(printer, report, pages, prompts.printProgress(parent, int(pages.size())));
  if (result.outcome == PrintResult::Outcome::Failed) prompts.showError(parent, result.error);
  return result.outcome == PrintResult::Outcome::Printed;
}

}  // namespace qor::preview
