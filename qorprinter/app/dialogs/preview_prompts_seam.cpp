/*
 * Forwards the print preview's prompts to the user-dialog seam. Each prompt becomes a file
 * request, a message box, or a printer or page set-up dialog call.
 */
#include "app/dialogs/preview_prompts_seam.h"

#include "app/dialogs/user_dialogs.h"

namespace qor::app {

QString SeamPreviewPrompts::askPdfFileName(QWidget* parent, const QString& suggestedPath) {
  FileRequest request;
  request.kind = FileRequest::Kind::Save;
  request.title = QStringLiteral("Экспорт в PDF");
  request.filter = QStringLiteral("Файлы PDF (*.pdf)");
  // The suggested path becomes the dialog's starting directory; an empty result means the user
  // cancelled.
  request.directory = suggestedPath;
  request.owner = parent;
  return dialogs_.chooseFile(request);
}

bool SeamPreviewPrompts::askPrinter(QWidget* parent, QPrinter& printer) {
  return dialogs_.askPrinter(printer, parent);
}

bool SeamPreviewPrompts::askPageSetup(QWidget* parent, QPrinter& printer) {
  return dialogs_.askPageSetup(printer, parent);
}

bool SeamPreviewPrompts::confirm(QWidget* parent, const QString& warning) {
  // Only Yes confirms; No, or no answer at all while the program is ending, returns false.
  return dialogs_.showMessage({warning, QStringLiteral("Печать"),
                               MessageButton::Yes | MessageButton::No, MessageIcon::Warning,
                               parent}) == MessageButton::Yes;
}

void SeamPreviewPrompts::showError(QWidget* parent, const QString& message) {
  dialogs_.showError(message, parent);
}

}  // namespace qor::app
