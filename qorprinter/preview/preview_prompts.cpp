/*
 * Gives `PreviewPrompts` its default page set-up, confirmation and progress prompts, and gives
 * `QtPreviewPrompts` the file, printer and error prompts, all through standard Qt dialogs shown
 * modally over `parent`. On OK, the print and page set-up dialogs write the user's choices into
 * the passed `QPrinter`.
 */
#include "preview_prompts.h"

#include "delayed_progress.h"
#include "russian_file_dialog.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace qor::preview {

bool showPrintDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  // These options enable the page-range, current-page and collation controls in the dialog.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
  return dialog.exec() == QDialog::Accepted;
}

bool showPageSetupDialog(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool PreviewPrompts::askPageSetup(QWidget* parent, QPrinter& printer) {
  return showPageSetupDialog(parent, printer);
}

bool PreviewPrompts::confirm(QWidget* parent, const QString& warning) {
  return QMessageBox::warning(parent, QStringLiteral("Печать"), warning,
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

PrintProgress printProgressWindow(QWidget* parent, int total, MonotonicClock clock) {
  // The window is shared so that every copy of the returned callback keeps it alive for the whole
  // print.
  auto window = std::make_shared<DelayedProgress>(
      parent,
      ProgressLook{"printProgress", QStringLiteral("Печать"), total, std::chrono::milliseconds(700),
                   [total](int done) {
                     // For example, 3 pages done out of 10 shows "страница 3 из 10".
                     return QStringLiteral("Идёт печать: страница %1 из %2").arg(done).arg(total);
                   },
                   std::move(clock)});
  // The second argument, the total, is ignored because the window was built with `total` already
  // fixed.
  return [window](int done, int) { return window->keepGoing(done); };
}

PrintProgress PreviewPrompts::printProgress(QWidget* parent, int total) {
  return printProgressWindow(parent, total);
}

QString QtPreviewPrompts::askPdfFileName(QWidget* parent, const QString& suggestedPath) {
  return askFileName(parent, FileDialogMode::Save, QStringLiteral("Экспорт в PDF"), suggestedPath,
                     QStringLiteral("Файлы PDF (*.pdf)"));
}

bool QtPreviewPrompts::askPrinter(QWidget* parent, QPrinter& printer) {
  return showPrintDialog(parent, printer);
}

void QtPreviewPrompts::showError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), message);
}

}  // namespace qor::preview
