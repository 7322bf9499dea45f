/*
 * Records each print preview that opens during a test. The open-watch callback counts the prepared
 * pages and, when there are any, exports them to a PDF and reads its text back per page. It then
 * stores the prepared report and rejects the dialog so the test can go on. Tests read the records
 * through last() and find printed items with item().
 */
#include "printed_previews.h"

#include <gtest/gtest.h>

#include "page_renderer.h"
#include "preview/preview_dialog.h"
#include "support/pdf_text.h"

namespace qor::test {

PreviewRecorder::PreviewRecorder() {
  watch_.onOpen = [this](preview::PreviewDialog& dialog) {
    PrintedPreview preview;
    preview.pageCount = static_cast<int>(dialog.report().pages.size());
    if (preview.pageCount > 0) {
      // QOR_TEST_PREVIEW_DIR keeps the PDF files for a look at the pages.
      const QString keep = qEnvironmentVariable("QOR_TEST_PREVIEW_DIR");
      // The file is named after the current test and the number of previews recorded so far, so
      // the second preview of test Foo becomes "Foo-1.pdf" and no earlier file is overwritten.
      const QString name = QStringLiteral("%1-%2.pdf")
                               .arg(QString::fromUtf8(
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                               .arg(previews_.size());
      preview.pdfPath = keep.isEmpty() ? folder_.filePath(name) : keep + u'/' + name;
      report::exportPdf(dialog.report(), preview.pdfPath);
      preview.pageLines = pdfPageLines(preview.pdfPath);
    }
    preview.prepared = dialog.report();
    previews_.push_back(preview);
    dialog.reject();
  };
}

PreviewRecorder::~PreviewRecorder() = default;

const report::PreparedItem* PrintedPreview::item(int page, const QString& objectName) const {
  // A page index outside the prepared pages gives null, just as an object that is not printed
  // does.
  if (page < 0 || page >= static_cast<int>(prepared.pages.size())) return nullptr;
  for (const report::PreparedItem& candidate : prepared.pages[page].items)
    if (candidate.objectName == objectName && candidate.printable) return &candidate;
  return nullptr;
}

const PrintedPreview& PreviewRecorder::last() const {
  // After the expectation records the failure, this empty record gives the caller something to
  // read, with pageCount 0, instead of an invalid back().
  static const PrintedPreview none;
  EXPECT_FALSE(previews_.empty()) << "no print preview was shown";
  return previews_.empty() ? none : previews_.back();
}

}  // namespace qor::test
