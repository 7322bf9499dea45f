#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "prepared_report.h"
#include "preview/preview_dialog.h"
#include "support/open_watch.h"

namespace qor::test {

// What one print preview showed: its pages as they print on paper, read back from a PDF export.
struct PrintedPreview {
  int pageCount = 0;
  // Per page, the lines of text a reader of the PDF gets, trimmed, blank lines left out.
  std::vector<QStringList> pageLines;
  // The PDF file, kept until the recorder goes; in the folder that QOR_TEST_PREVIEW_DIR names, if
  // set, for a look at the pages.
  QString pdfPath;
  // The pages as prepared, with the place of every printed item.
  report::PreparedReport prepared;

  // The text item of that template object on a page, or null when the page does not print it.
  const report::PreparedItem* item(int page, const QString& objectName) const;
};

// While alive, every print preview that opens is exported to PDF, read back with pdftotext and
// closed, as a user who saves the preview and closes it.
class PreviewRecorder {
 public:
  PreviewRecorder();
  ~PreviewRecorder();
  PreviewRecorder(const PreviewRecorder&) = delete;
  PreviewRecorder& operator=(const PreviewRecorder&) = delete;

  const std::vector<PrintedPreview>& previews() const { return previews_; }
  // The preview shown last; fails the test when none was shown.
  const PrintedPreview& last() const;

 private:
  QTemporaryDir folder_;
  std::vector<PrintedPreview> previews_;
  OpenWatch<preview::PreviewDialog> watch_;
};

}  // namespace qor::test
