// The print preview driven as the user drives it.
#include "preview/preview_dialog.h"
#include "preview/page_setup.h"
#include "preview/preview_pages_view.h"
#include "preview/preview_prompts.h"
#include "report.h"
#include "report_error.h"
#include "support/open_watch.h"
#include "support/pdf_text.h"
#include "template_builder.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::preview;
using namespace qor::report::testing;
using qor::test::OpenWatch;
using qor::test::pdfText;

namespace {

class ScriptedPrompts : public PreviewPrompts {
 public:
  // Records the name the dialog suggests, then answers with pdfPath, which has no extension; the
  // test later reads "statement.pdf", so the export is expected to add ".pdf" to such an answer.
  QString askPdfFileName(QWidget*, const QString& suggested) override {
    suggestions << suggested;
    return pdfPath;
  }
  // Counts the request and then declines, as a user cancelling the printer dialog would, so
  // PrintAction asks once and prints nothing.
  bool askPrinter(QWidget*, QPrinter&) override {
    ++printerRequests;
    return false;
  }
  // With no setUpPage set, the && short-circuits to false, which is a cancel, instead of calling
  // an empty std::function, which would throw.
  bool askPageSetup(QWidget*, QPrinter& printer) override {
    ++pageSetupRequests;
    return setUpPage && setUpPage(printer);
  }
  // Collects messages instead of showing them, so no modal box blocks the test, and tests can
  // compare the exact texts.
  void showError(QWidget*, const QString& message) override { errors << message; }

  // Each step of a test sets this to inspect the printer's starting layout, optionally change it,
  // and return true to accept or false to cancel.
  std::function<bool(QPrinter&)> setUpPage;
  int pageSetupRequests = 0;
  QString pdfPath;
  QStringList suggestions, errors;
  int printerRequests = 0;
};

// Shows the report in the modal preview, as the program's print does.
void showPreview(const Report& report, PreviewPrompts& prompts) {
  // exec() returns only when the dialog closes; in these tests the OpenWatch callback closes it
  // with accept or reject.
  PreviewDialog preview(report.prepare(), QStringLiteral("report"), prompts);
  preview.exec();
}

// The caller owns rows and registry and must keep them alive while the report is used, because the
// registry is given the address of rows and the report the address of registry.
Report numberedReport(MemoryDataSet& rows, DataSetRegistry& registry) {
  TemplateBuilder t;
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 0, 300, "rows"), "Row",
                        "Участник [rows.\"N\"]");
  // Rows 1 to 10 print as "Участник 1" to "Участник 10"; the tests search for row 7 and read back
  // row 10.
  for (int i = 1; i <= 10; ++i) rows.appendRow({i});
  registry.add(&rows);
  Report report(&registry);
  report.setDefinition(t.report);
  return report;
}

}  // namespace

TEST(PreviewDialog, NavigatesFindsExportsAndCloses) {
  MemoryDataSet rows("rows", {"N"});
  DataSetRegistry registry;
  Report report = numberedReport(rows, registry);
  ScriptedPrompts prompts;
  QTemporaryDir dir;
  prompts.pdfPath = dir.filePath("statement");

  bool hookRan = false;
  OpenWatch<PreviewDialog> watch([&](PreviewDialog& preview) {
    hookRan = true;
    EXPECT_TRUE(preview.isModal());
    // Ten rows at three to a page fill pages of 3, 3, 3 and 1, so four pages.
    EXPECT_EQ(preview.report().pages.size(), 4u);  // three 300 px rows to an A4 page
    // Page numbers are zero-based, so the last of four pages is 3.
    preview.lastPage();
    EXPECT_EQ(preview.currentPage(), 3);
    preview.firstPage();
    preview.nextPage();
    EXPECT_EQ(preview.currentPage(), 1);
    // The lower-case query matches "Участник 7", so the search ignores case; rows 7 to 9 sit on
    // page 2, where find moves the view.
    EXPECT_TRUE(preview.find("участник 7"));
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(preview.find("нет такого"));
    preview.findChild<QAction*>("ZoomInAction")->trigger();
    preview.findChild<QAction*>("PrintAction")->trigger();
    // Uses the file name from askPdfFileName; the test later checks that exactly one name was
    // suggested.
    preview.findChild<QAction*>("ExportPdfAction")->trigger();
    preview.accept();
  });
  showPreview(report, prompts);
  EXPECT_TRUE(hookRan);
  EXPECT_EQ(prompts.printerRequests, 1);
  ASSERT_EQ(prompts.suggestions.size(), 1);
  EXPECT_TRUE(prompts.errors.isEmpty());
  // Row 10 is on the last page, so the export holds the whole report and not only the page on
  // screen.
  EXPECT_TRUE(pdfText(dir.filePath("statement.pdf")).contains("Участник 10"));
}

TEST(PreviewDialog, EmptyReportShowsAnEmptyPreview) {
  Report report;
  // The file does not exist; the test still expects a preview with no pages instead of an
  // exception.
  report.loadFromFile("/nonexistent/MainFerp.fr3");
  QtPreviewPrompts prompts;
  int pages = -1;
  OpenWatch<PreviewDialog> watch([&](PreviewDialog& preview) {
    // pages starts at -1, so reading 0 here also proves the callback ran.
    pages = static_cast<int>(preview.report().pages.size());
    preview.nextPage();
    preview.find("x");
    preview.reject();
  });
  showPreview(report, prompts);
  EXPECT_EQ(pages, 0);
}

TEST(PreviewDialog, PageSetUpShowsTheReportPreparedAgainOnTheChosenPaper) {
  MemoryDataSet rows("rows", {"N"});
  DataSetRegistry registry;
  Report report = numberedReport(rows, registry);
  ScriptedPrompts prompts;
  bool failing = false;
  // Starts from the layout of the template's first page; the callback writes the chosen layout
  // into the definition and prepares the report again.
  PreviewDialog::PageSetup setup{pageLayoutOf(report.definition().pages.front()),
                                 [&](const QPageLayout& layout) {
                                   // Throws before applyPageLayout, so a failed attempt leaves the
                                   // definition as it was.
                                   if (failing) throw ReportError(QStringLiteral("не вышло"));
                                   applyPageLayout(report.definition(), layout);
                                   return report.prepare();
                                 }};
  // Landscape A5 measures 210 by 148 mm; the left margin grows from the template's 10 mm to 20 mm.
  const QPageLayout a5Landscape(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                QMarginsF(20, 10, 10, 10), QPageLayout::Millimeter);
  OpenWatch<PreviewDialog> watch([&](PreviewDialog& preview) {
    // Taken before any change, so the margin shift can be measured once the report is on A5.
    const QPointF firstRow = preview.report().pages[0].items[0].rect.topLeft();
    ASSERT_EQ(preview.report().pages.size(), 4u);
    QAction* pageSetup = preview.findChild<QAction*>("PageSetupAction");
    ASSERT_NE(pageSetup, nullptr);

    prompts.setUpPage = [](QPrinter&) { return false; };  // cancelled: nothing changes
    pageSetup->trigger();
    EXPECT_EQ(preview.report().pages.size(), 4u);

    prompts.setUpPage = [&](QPrinter& printer) {
      // The dialog starts from the report's own paper.
      EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
      EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Millimeter).left(), 10, 0.01);
      printer.setPageLayout(a5Landscape);
      return true;
    };
    pageSetup->trigger();
    const auto& pages = preview.report().pages;
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].sizeMm, QSizeF(210, 148));
    EXPECT_TRUE(pages[0].landscape);
    // One row of 300 px to a landscape A5 page: ten pages, all of them in the page list.
    EXPECT_EQ(pages.size(), 10u);
    EXPECT_EQ(preview.findChild<QListWidget*>("PreviewOutline")->count(), 10);
    // Ten more millimetres of left margin move the row right by 10 × 96 / 25.4 ≈ 37.8 px.
    EXPECT_NEAR(pages[0].items[0].rect.left() - firstRow.x(), 10 * 96 / 25.4, 0.01);
    preview.lastPage();
    EXPECT_EQ(preview.currentPage(), 9);

    failing = true;  // a failed preparation is told and the pages stay
    prompts.setUpPage = [&](QPrinter& printer) {
      // The dialog starts from the paper chosen before.
      EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
      EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
      EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Millimeter).left(), 20, 0.01);
      // A4 portrait would give four pages again if preparation succeeded; the callback throws
      // instead.
      printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
      return true;
    };
    pageSetup->trigger();
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("не вышло")});
    EXPECT_EQ(preview.report().pages.size(), 10u);
    preview.accept();
  });
  // Built directly, not through showPreview, because offerPageSetup must be called before exec.
  PreviewDialog preview(report.prepare(), QStringLiteral("report"), prompts);
  preview.offerPageSetup(setup);
  preview.exec();
  // Three triggers, one of them cancelled, each asking the prompts exactly once.
  EXPECT_EQ(prompts.pageSetupRequests, 3);
}
