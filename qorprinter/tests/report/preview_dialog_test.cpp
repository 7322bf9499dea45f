// The print preview driven as the user drives it.
#include "preview_dialog.h"
#include "preview_pages_view.h"
#include "preview_prompts.h"
#include "report.h"
#include "support/open_watch.h"
#include "support/pdf_text.h"
#include "template_builder.h"

#include <QAction>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;
using qor::test::OpenWatch;
using qor::test::pdfText;

namespace {

class ScriptedPrompts : public PreviewPrompts {
 public:
  QString askPdfFileName(QWidget*, const QString& suggested) override {
    suggestions << suggested;
    return pdfPath;
  }
  bool askPrinter(QWidget*, QPrinter&) override {
    ++printerRequests;
    return false;
  }
  void showError(QWidget*, const QString& message) override { errors << message; }

  QString pdfPath;
  QStringList suggestions, errors;
  int printerRequests = 0;
};

// Shows the report in the modal preview, as the program's print does.
void showPreview(const Report& report, PreviewPrompts& prompts) {
  PreviewDialog preview(report.prepare(), QStringLiteral("report"), prompts);
  preview.exec();
}

Report numberedReport(MemoryDataSet& rows, DataSetRegistry& registry) {
  TemplateBuilder t;
  TemplateBuilder::memo(t.band(BandKind::MasterData, "MasterData1", 0, 300, "rows"), "Row",
                        "Участник [rows.\"N\"]");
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
    EXPECT_EQ(preview.report().pages.size(), 4u);  // three 300 px rows to an A4 page
    preview.lastPage();
    EXPECT_EQ(preview.currentPage(), 3);
    preview.firstPage();
    preview.nextPage();
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_TRUE(preview.find("участник 7"));
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(preview.find("нет такого"));
    preview.findChild<QAction*>("ZoomInAction")->trigger();
    preview.findChild<QAction*>("PrintAction")->trigger();
    preview.findChild<QAction*>("ExportPdfAction")->trigger();
    preview.accept();
  });
  showPreview(report, prompts);
  EXPECT_TRUE(hookRan);
  EXPECT_EQ(prompts.printerRequests, 1);
  ASSERT_EQ(prompts.suggestions.size(), 1);
  EXPECT_TRUE(prompts.errors.isEmpty());
  EXPECT_TRUE(pdfText(dir.filePath("statement.pdf")).contains("Участник 10"));
}

TEST(PreviewDialog, EmptyReportShowsAnEmptyPreview) {
  Report report;
  report.loadFromFile("/nonexistent/MainFerp.fr3");
  QtPreviewPrompts prompts;
  int pages = -1;
  OpenWatch<PreviewDialog> watch([&](PreviewDialog& preview) {
    pages = static_cast<int>(preview.report().pages.size());
    preview.nextPage();
    preview.find("x");
    preview.reject();
  });
  showPreview(report, prompts);
  EXPECT_EQ(pages, 0);
}
