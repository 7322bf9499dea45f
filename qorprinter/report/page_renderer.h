#pragma once
// Drawing prepared pages: one renderer for the preview, the printer and PDF files.

#include "prepared_report.h"

#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace qor::report {

enum class RenderTarget {
  Screen,  // the preview: objects that do not print are shown too
  Paper,   // printer and PDF
};

// Draws one page with the painter's unit being one pixel at 96 dpi from the paper's corner.
void renderPage(QPainter& painter, const PreparedPage& page, RenderTarget target);

// Draws pages `from`..`to` (0-based, inclusive) onto a printer or PDF writer, one device page
// each, in each page's own paper size and orientation. Returns false when the device refuses.
bool paintPages(QPagedPaintDevice& device, const PreparedReport& report, int from, int to);

// Draws the pages of `pages` (0-based, in that order) the same way. `pageDone` is told how many
// pages are drawn after each one and stops the drawing when it returns false; what was drawn is
// still finished properly.
bool paintPages(QPagedPaintDevice& device, const PreparedReport& report,
                const std::vector<int>& pages, const std::function<bool(int)>& pageDone);

// Writes the whole report to a PDF file with searchable text; a failure throws ReportError.
void exportPdf(const PreparedReport& report, const QString& path, const QString& title = {});

}  // namespace qor::report
