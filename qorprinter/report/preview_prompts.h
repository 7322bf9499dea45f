#pragma once
// What the print preview asks the user outside its own window: the PDF file name, the printer,
// and the errors it reports. The program routes these through its one user-dialog seam so that
// tests can answer them; QtPreviewPrompts asks with plain Qt dialogs.

#include <QString>

class QPrinter;
class QWidget;

namespace qor::report {

class PreviewPrompts {
 public:
  virtual ~PreviewPrompts() = default;
  // The file to export to; empty when the user cancelled.
  virtual QString askPdfFileName(QWidget* parent, const QString& suggestedPath) = 0;
  // Lets the user choose and set up the printer; false when cancelled.
  virtual bool askPrinter(QWidget* parent, QPrinter& printer) = 0;
  virtual void showError(QWidget* parent, const QString& message) = 0;
};

// Plain Qt dialogs.
class QtPreviewPrompts : public PreviewPrompts {
 public:
  QString askPdfFileName(QWidget* parent, const QString& suggestedPath) override;
  bool askPrinter(QWidget* parent, QPrinter& printer) override;
  void showError(QWidget* parent, const QString& message) override;
};

}  // namespace qor::report
