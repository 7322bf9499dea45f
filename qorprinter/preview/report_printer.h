#pragma once
// Printing a prepared report on paper through the system's print queue (CUPS). Blank forms are
// fed into the printer and the print must meet their lines, so every page is placed from the
// paper's own edge, on paper of its own size and orientation, whatever the printer's defaults
// and unprintable margins are.
//
// The pages are drawn into a PDF file first and the file is handed to the queue with the choices
// of the print dialog (copies, collation, two-sided, colour) and the paper of each page: a print
// can then be stopped while it is being drawn without anything reaching the printer, and the
// queue's answer (a missing printer, one that takes no jobs) is known and told.

#include "prepared_report.h"

#include <QString>

#include <functional>
#include <vector>

class QPrinter;

namespace qor::preview {

// Whether the user chose printing into a file rather than on a printer.
bool printsToFile(const QPrinter& printer);

// The pages of a report that a print takes, 0-based, in the order they print: all of them, the
// pages chosen in the print dialog (several ranges too), or the page the preview shows.
std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount, int currentPage);

// Why the printer chosen cannot take a job now (missing, stopped, refusing jobs), in words for
// the user; empty when it can.
QString printerProblem(const QPrinter& printer);

// A warning that names the pages the printer has no paper for (a page larger than any paper it
// takes); empty when every page fits. Printing to a file has no such limit.
QString paperProblem(const QPrinter& printer, const report::PreparedReport& report,
                     const std::vector<int>& pages);

// Told after each page drawn (pages done, pages in all); returns false to stop the print.
using PrintProgress = std::function<bool(int done, int total)>;

struct PrintResult {
  enum class Outcome { Printed, Cancelled, Failed };
  Outcome outcome = Outcome::Printed;
  QString error;  // for Failed, in words for the user
  // The queue's numbers of the jobs sent: one per run of pages on the same paper (and per copy
  // when such a print is collated); none when printing to a file.
  std::vector<int> jobIds;
};

// Prints `pages` of the report on the printer chosen in `printer`, or into its output file when
// the user chose printing to a file. Copies and collation are the printer's settings.
PrintResult printReport(QPrinter& printer, const report::PreparedReport& report,
                        const std::vector<int>& pages, const PrintProgress& progress = {});

}  // namespace qor::preview
