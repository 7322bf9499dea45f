#include "printed_previews.h"

#include <QProcess>

#include <gtest/gtest.h>

#include "page_renderer.h"
#include "preview_dialog.h"

namespace qor::test {

namespace {

std::vector<QStringList> pdfPageLines(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  process.waitForFinished(60000);
  std::vector<QStringList> pages;
  // pdftotext ends every page with a form feed.
  const QStringList pageTexts = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
  for (qsizetype i = 0; i + 1 < pageTexts.size(); ++i) {
    QStringList lines;
    for (const QString& line : pageTexts[i].split(u'\n'))
      if (!line.trimmed().isEmpty()) lines << line.trimmed();
    pages.push_back(lines);
  }
  return pages;
}

}  // namespace

PreviewRecorder::PreviewRecorder() {
  report::PreviewDialog::setOpenHook([this](report::PreviewDialog& dialog) {
    PrintedPreview preview;
    preview.pageCount = static_cast<int>(dialog.report().pages.size());
    if (preview.pageCount > 0) {
      // QOR_TEST_PREVIEW_DIR keeps the PDF files for a look at the pages.
      const QString keep = qEnvironmentVariable("QOR_TEST_PREVIEW_DIR");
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
  });
}

PreviewRecorder::~PreviewRecorder() {
  report::PreviewDialog::setOpenHook(nullptr);
}

const report::PreparedItem* PrintedPreview::item(int page, const QString& objectName) const {
  if (page < 0 || page >= static_cast<int>(prepared.pages.size())) return nullptr;
  for (const report::PreparedItem& candidate : prepared.pages[page].items)
    if (candidate.objectName == objectName && candidate.printable) return &candidate;
  return nullptr;
}

const PrintedPreview& PreviewRecorder::last() const {
  static const PrintedPreview none;
  EXPECT_FALSE(previews_.empty()) << "no print preview was shown";
  return previews_.empty() ? none : previews_.back();
}

}  // namespace qor::test
