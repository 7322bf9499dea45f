#pragma once
// One print of a prepared report on the printer the user set up, with everything the user is
// told on the way: a printer that cannot take the job, pages its paper cannot hold, the progress
// of a long print with Cancel, and a job the queue refused.

#include "prepared_report.h"

class QPrinter;
class QWidget;

namespace qor::preview {

class PreviewPrompts;

// Prints the pages `printer` asks for (`currentPage` is the page the user looks at, 0-based).
// Returns true when the job went to the printer or file; false when it was stopped, refused or
// failed (the user has been told why, and nothing was printed).
bool printChecked(QPrinter& printer, const report::PreparedReport& report, int currentPage,
                  PreviewPrompts& prompts, QWidget* parent);

}  // namespace qor::preview
