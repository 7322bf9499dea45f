#pragma once
// What the print preview asks the user outside its own window: the PDF file name, the printer,
// the page set-up, a warning to confirm, and the errors it reports; and how it shows a long
// print's progress. The program routes these through its one user-dialog seam so that tests can
// answer them; QtPreviewPrompts asks with plain Qt dialogs.

#include "delayed_progress.h"
#include "report_printer.h"

#include <QString>

class QPrinter;
class QWidget;

namespace qor::preview {

class PreviewPrompts {
 public:
  virtual ~PreviewPrompts() = default;
  // The file to export to; empty when the user cancelled.
  virtual QString askPdfFileName(QWidget* parent, const QString& suggestedPath) = 0;
  // Lets the user choose and set up the printer; false when cancelled.
  virtual bool askPrinter(QWidget* parent, QPrinter& printer) = 0;
  // Lets the user choose the paper, its orientation and the margins, starting from the printer's
  // page layout; false when cancelled.
  virtual bool askPageSetup(QWidget* parent, QPrinter& printer);
  // A warning with the choice to go on (Yes) or stop; true to go on.
  virtual bool confirm(QWidget* parent, const QString& warning);
  virtual void showError(QWidget* parent, const QString& message) = 0;
  // The progress of one print of `total` pages over `parent`: a window with a Cancel button
  // once the print turns out to be long. The callback returns false after Cancel.
  virtual PrintProgress printProgress(QWidget* parent, int total);
};

// The progress window of one print of `total` pages over `parent`, timed by `clock`: it appears
// once the print has taken 0.7 s and counts the pages; the callback returns false after its Cancel.
PrintProgress printProgressWindow(QWidget* parent, int total, MonotonicClock clock = steadyClock());

// The standard dialogs as the program shows them: the print dialog with page ranges, the current
// page and collation on offer, and the page set-up dialog. False when the user cancelled.
bool showPrintDialog(QWidget* parent, QPrinter& printer);
bool showPageSetupDialog(QWidget* parent, QPrinter& printer);

// Plain Qt dialogs.
class QtPreviewPrompts : public PreviewPrompts {
 public:
  QString askPdfFileName(QWidget* parent, const QString& suggestedPath) override;
  bool askPrinter(QWidget* parent, QPrinter& printer) override;
  void showError(QWidget* parent, const QString& message) override;
};

}  // namespace qor::preview
