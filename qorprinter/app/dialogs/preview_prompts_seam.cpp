#include "app/dialogs/preview_prompts_seam.h"

#include "app/dialogs/user_dialogs.h"

namespace qor::app {

QString SeamPreviewPrompts::askPdfFileName(QWidget* parent, const QString& suggestedPath) {
  FileRequest request;
  request.kind = FileRequest::Kind::Save;
  request.title = QStringLiteral("Экспорт в PDF");
  request.filter = QStringLiteral("Файлы PDF (*.pdf)");
  request.directory = suggestedPath;
  request.owner = parent;
  return dialogs_.chooseFile(request);
}

bool SeamPreviewPrompts::askPrinter(QWidget* parent, QPrinter& printer) {
  // The system print dialog sets up the printer itself; it is not a message or a file choice.
  return report::QtPreviewPrompts().askPrinter(parent, printer);
}

void SeamPreviewPrompts::showError(QWidget* parent, const QString& message) {
  dialogs_.showError(message, parent);
}

}  // namespace qor::app
