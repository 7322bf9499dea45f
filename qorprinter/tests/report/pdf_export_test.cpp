// Reports exported to PDF carry real, searchable text in the right paper size.
#include "page_renderer.h"
#include "report_error.h"
#include "report_layout.h"
#include "support/pdf_text.h"
#include "template_builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::report::testing;
using namespace qor::test;

TEST(PdfExport, WritesSearchableRussianTextAndLeavesOffNonPrintingObjects) {
  TemplateBuilder t;
  t.page().font.name = "Times New Roman";
  Band& band = t.band(BandKind::ReportTitle, "Title", 0, 60);
  MemoObject& heading =
      TemplateBuilder::memo(band, "Heading", "Результаты конкурса «Qor»", 0, 0, 500, 24);
  heading.parentFont = false;
  heading.font.name = "Arial";
  heading.font.style = FontSpec::Bold;
  heading.frame.sides = FrameSpec::Left | FrameSpec::Right | FrameSpec::Top | FrameSpec::Bottom;
  TemplateBuilder::memo(band, "Form", "Напечатано на бланке", 0, 30).printable = false;
  Band& second = t.band(BandKind::MasterData, "MasterData1", 100, 20);
  second.rowCount = 1;
  second.startNewPage = true;
  TemplateBuilder::memo(second, "Next", "Вторая страница");
  ReportPage landscape = t.page();
  landscape.landscape = true;
  landscape.paperWidth = 297;
  landscape.paperHeight = 210;
  t.report.pages.push_back(landscape);

  QTemporaryDir dir;
  const QString path = dir.filePath("out.pdf");
  exportPdf(prepareReport(t.report, nullptr), path, "Ведомость");
  EXPECT_EQ(pdfPageCount(path), 4);
  const QString first = pdfText(path, 1);
  EXPECT_TRUE(first.contains("Результаты конкурса «Qor»")) << first.toStdString();
  EXPECT_FALSE(first.contains("бланке"));
  EXPECT_TRUE(pdfText(path, 2).contains("Вторая страница"));

  QProcess info;
  info.start("pdfinfo", {"-f", "3", "-l", "3", path});
  info.waitForFinished();
  const QString pageInfo = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(pageInfo.contains("842 x 595 pts")) << pageInfo.toStdString();
}

TEST(PdfExport, AnUnwritablePathIsAReportError) {
  EXPECT_THROW(exportPdf(PreparedReport{{PreparedPage{}}, {}, {}}, "/nonexistent-folder/x.pdf"),
               ReportError);
}
