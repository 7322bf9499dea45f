/*
 * Answers the preview's prompts with standard Qt dialogs: a save-file dialog for the PDF, a print
 * dialog, and a critical message box.
 */
#include "preview_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace qor::report {

QString QtPreviewPrompts::askPdfFileName(QWidget* parent, const QString& suggestedPath) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Экспорт в PDF"), suggestedPath,
                                      QStringLiteral("Файлы PDF (*.pdf)"));
}

bool QtPreviewPrompts::askPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  // Enables the page-range choice; on acceptance the dialog writes the user's choices into
  // `printer`.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  return dialog.exec() == QDialog::Accepted;
}

void QtPreviewPrompts::showError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QStringLiteral("Ошибка"), message);
}

}  // namespace qor::report
