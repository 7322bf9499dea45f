// qor-report printing a template on a printer of the queue instead of writing a PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "print_queue.h"
#include "support/cli_run.h"

namespace qor::test {
namespace {

// Writes a one-line landscape A5 template into a temporary folder and prints two copies of it on
// the test printer. The queue must then yield one PDF with two identical pages.
TEST(QorReportPrinter, PrintsTheTemplateOnTheQueueWithTheCopiesAsked) {
  REQUIRE_PRINT_QUEUE();
  QTemporaryDir folder;
  const QString templatePath = folder.filePath(QStringLiteral("card.fr3"));
  QFile file(templatePath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A landscape A5 card with one line: it comes out on A5 paper, turned as printers turn
  // landscape pages.
  file.write(R"(<TfrxReport><TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="148" )"
             R"(Orientation="poLandscape"><TfrxReportTitle Name="Title" Height="40" Width="718">)"
             R"(<TfrxMemoView Name="Line" Width="400" Height="20" Text="Пробная печать"/>)"
             R"(</TfrxReportTitle></TfrxReportPage></TfrxReport>)");
  file.close();

  QueueOutput output;
  const CliRun run = runCli({"--printer", testPrinter(), "--copies", "2", templatePath});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(testPrinter())) << run.out.toStdString();
  // Waits for one file in the queue output. Both copies arrive as two pages of that single PDF.
  const QStringList files = output.waitForFiles(1);
  ASSERT_EQ(files.size(), 1);
  const std::vector<PdfPage> pages = readPdfPages(files[0]);
  ASSERT_EQ(pages.size(), 2u);
  for (const PdfPage& page : pages) {
    EXPECT_EQ(pageText(page), QStringLiteral("Пробная печать"));
    EXPECT_NEAR(page.sizeMm.width(), 148, 0.6);  // A5 in whole points
    EXPECT_NEAR(page.sizeMm.height(), 210, 0.6);
    ASSERT_FALSE(page.words.empty());
    EXPECT_GT(page.words[0].box.height(), page.words[0].box.width()) << "the line runs up the page";
  }

  // Each bad call must exit with code 1 and mention the cause in stderr: an unknown printer, zero
  // copies, or copies asked for with an output path instead of a printer.
  struct Failure {
    QStringList arguments;
    QString told;
  };
  const Failure failures[] = {
      {{"--printer", "НетТакого", templatePath}, QStringLiteral("Принтер «НетТакого» не найден")},
      {{"--printer", testPrinter(), "--copies", "0", templatePath}, QStringLiteral("--copies")},
      {{"--copies", "2", templatePath, folder.filePath("out.pdf")}, QStringLiteral("--printer")},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.arguments.join(u' ').toStdString());
    const CliRun failed = runCli(f.arguments);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(f.told)) << failed.err.toStdString();
  }
  // The failed runs must add no file to the queue, so the output still holds only the first print.
  EXPECT_EQ(output.waitForFiles(1), files);
}

}  // namespace
}  // namespace qor::test
