#pragma once
// The printer the user chose last and its settings (two-sided, colour), kept per user from one
// print to the next, so that the next print dialog starts there and the certificate windows can
// print without asking.

#include <QString>

class QPrinter;

namespace qor::preview {

// Sets `printer` to the printer chosen last and its settings, when that printer is still
// installed; otherwise it keeps the system's default printer. Returns the name of the printer
// chosen last (empty when none was chosen yet), so that printing without asking can tell that it
// is gone instead of printing elsewhere.
QString restorePrinterChoice(QPrinter& printer);

// Remembers the printer of a print the user set up; printing to a file is not remembered.
void rememberPrinterChoice(const QPrinter& printer);

}  // namespace qor::preview
