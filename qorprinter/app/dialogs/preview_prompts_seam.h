#pragma once

#include "preview/preview_prompts.h"

namespace qor::app {

class UserDialogs;

// The print preview asks for its PDF file name, the printer and the page set-up, warns and reports
// its errors through the program's user-dialog seam, so tests can answer it like any other dialog.
class SeamPreviewPrompts final : public preview::PreviewPrompts {
 public:
  explicit SeamPreviewPrompts(UserDialogs& dialogs) : dialogs_(dialogs) {}

  QString askPdfFileName(QWidget* parent, const QString& suggestedPath) override;
  bool askPrinter(QWidget* parent, QPrinter& printer) override;
  bool askPageSetup(QWidget* parent, QPrinter& printer) override;
  bool confirm(QWidget* parent, const QString& warning) override;
  void showError(QWidget* parent, const QString& message) override;

 private:
  UserDialogs& dialogs_;
};

}  // namespace qor::app
