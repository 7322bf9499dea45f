// Reports printed through a real print queue: each page on paper of its own size and
// orientation, every word where the PDF export puts it (to 0.3 mm) on a printer without and one
// with unprintable margins, copies, collation and page choices as asked, and a printer that
// cannot take the job told about before anything prints.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "page_renderer.h"
#include "preview/report_printer.h"
#include "print_queue.h"

namespace qor::test {
namespace {

using preview::PrintResult;
using report::PreparedItem;
using report::PreparedPage;
using report::PreparedReport;

constexpr double kPixelsPerMm = 96 / 25.4;

// A page whose words stand at the given places (millimetres from the paper's corner).
PreparedPage pageWith(QSizeF sizeMm, bool landscape,
                      std::initializer_list<std::tuple<QString, double, double>> words) {
  PreparedPage page;
  page.sizeMm = sizeMm;
  page.landscape = landscape;
  for (const auto& [text, leftMm, topMm] : words) {
    PreparedItem item;
    item.kind = PreparedItem::Kind::Text;
    item.text = text;
    item.rect =
        QRectF(leftMm * kPixelsPerMm, topMm * kPixelsPerMm, 60 * kPixelsPerMm, 8 * kPixelsPerMm);
    page.items.push_back(item);
  }
  return page;
}

// A statement page, a landscape diploma, a card of a size of its own: words near every edge.
PreparedReport mixedPapers(bool withCustomSize) {
  PreparedReport report;
  report.pages.push_back(pageWith(
      {210, 297}, false, {{"Ведомость", 20, 15}, {"Иванов", 3, 140}, {"Итого", 150, 285}}));
  report.pages.push_back(
      pageWith({297, 210}, true, {{"Диплом", 120, 20}, {"Петрова", 4, 100}, {"место", 230, 195}}));
  report.pages.push_back(pageWith({148, 210}, false, {{"Справка", 10, 10}, {"Сидоров", 80, 195}}));
  if (withCustomSize)
    report.pages.push_back(pageWith({150, 100}, true, {{"Карточка", 5, 5}, {"Орлов", 90, 85}}));
  return report;
}

// Every word of the printed page lies where the same word lies in the reference, to `tolerance`.
// A landscape page comes out as a printer prints it: on its paper fed short side first, the
// print turned a quarter, so the reference's words are turned the same way first. Compared are
// the ends of each word along its line and its foot; the other side of its box is the font's
// ascent, which the queue's font conversion restates.
void expectSamePlaces(const PdfPage& reference, const PdfPage& printed, bool turned,
                      double toleranceMm) {
  ASSERT_EQ(printed.words.size(), reference.words.size()) << pageText(printed).toStdString();
  const double width = reference.sizeMm.width() / kMmPerPoint;
  for (std::size_t i = 0; i < reference.words.size(); ++i) {
    const PdfWord& want = reference.words[i];
    SCOPED_TRACE(want.text.toStdString());
    const PdfWord* found = sameWord(printed, want);
    ASSERT_NE(found, nullptr) << pageText(printed).toStdString();
    const PdfWord& got = *found;
    const QRectF& w = want.box;
    // Turned a quarter: the word's line runs up the sheet, its foot to the right.
    const double along[2] = {turned ? width - w.right() : w.left(),
                             turned ? width - w.left() : w.right()};
    const double gotAlong[2] = {turned ? got.box.top() : got.box.left(),
                                turned ? got.box.bottom() : got.box.right()};
    const double foot = w.bottom(), gotFoot = turned ? got.box.right() : got.box.bottom();
    EXPECT_NEAR(gotAlong[0] * kMmPerPoint, along[0] * kMmPerPoint, toleranceMm);
    EXPECT_NEAR(gotAlong[1] * kMmPerPoint, along[1] * kMmPerPoint, toleranceMm);
    EXPECT_NEAR(gotFoot * kMmPerPoint, foot * kMmPerPoint, toleranceMm);
  }
}

std::vector<int> allPages(const PreparedReport& report) {
  std::vector<int> pages;
  for (int i = 0; i < static_cast<int>(report.pages.size()); ++i) pages.push_back(i);
  return pages;
}

std::unique_ptr<QPrinter> printerNamed(const QString& name) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPrinterName(name);
  printer->setDocName(QStringLiteral("qor-print-test"));
  return printer;
}

TEST(PrintQueue, EveryPageComesOutOnItsOwnPaperWithEveryWordWhereTheExportPutsIt) {
  REQUIRE_PRINT_QUEUE();
  struct Case {
    QString printer;
    bool customSize;  // the office printer takes no paper of a size of its own
    int jobs;         // one per run of pages on the same paper
  };
  for (const Case& c : {Case{testPrinter(), true, 3}, Case{officePrinter(), false, 2}}) {
    SCOPED_TRACE(c.printer.toStdString());
    const PreparedReport report = mixedPapers(c.customSize);
    QTemporaryDir folder;
    const QString reference = folder.filePath(QStringLiteral("reference.pdf"));
    report::exportPdf(report, reference);

    QueueOutput output;
    const auto owned = printerNamed(c.printer);
    QPrinter& printer = *owned;
    EXPECT_EQ(preview::paperProblem(printer, report, allPages(report)), QString());
    const PrintResult result = preview::printReport(printer, report, allPages(report));
    ASSERT_EQ(result.outcome, PrintResult::Outcome::Printed) << result.error.toStdString();
    EXPECT_EQ(result.jobIds.size(), std::size_t(c.jobs));
    std::vector<PdfPage> got;
    for (const QString& file : output.waitForFiles(c.jobs))
      for (PdfPage& page : readPdfPages(file)) got.push_back(std::move(page));

    const std::vector<PdfPage> want = readPdfPages(reference);
    ASSERT_EQ(got.size(), report.pages.size());
    for (std::size_t page = 0; page < got.size(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page + 1));
      const QSizeF size = report.pages[page].sizeMm;
      const bool turned = size.width() > size.height();
      const QSizeF sheet = turned ? size.transposed() : size;
      // The paper tables round paper to whole points: A5 is 148.5 mm wide there.
      EXPECT_NEAR(got[page].sizeMm.width(), sheet.width(), 0.6);
      EXPECT_NEAR(got[page].sizeMm.height(), sheet.height(), 0.6);
      expectSamePlaces(want[page], got[page], turned, 0.3);
    }
  }
}

TEST(PrintQueue, CopiesCollationAndThePagesChosenComeOutAsAsked) {
  REQUIRE_PRINT_QUEUE();
  PreparedReport report;
  for (const char* name : {"Первая", "Вторая", "Третья", "Четвёртая"})
    report.pages.push_back(pageWith({210, 297}, false, {{QString::fromUtf8(name), 30, 30}}));

  struct Case {
    const char* what;
    std::function<void(QPrinter&)> choose;
    QStringList pages;  // the pages as they come out of the printer
  };
  const Case cases[] = {
      {"two collated copies of pages 2 to 3",
       [](QPrinter& p) {
         p.setPrintRange(QPrinter::PageRange);
         p.setFromTo(2, 3);
         p.setCopyCount(2);
         p.setCollateCopies(true);
       },
       {"Вторая", "Третья", "Вторая", "Третья"}},
      {"two copies not collated",
       [](QPrinter& p) {
         p.setPrintRange(QPrinter::PageRange);
         p.setFromTo(2, 3);
         p.setCopyCount(2);
         p.setCollateCopies(false);
       },
       {"Вторая", "Вторая", "Третья", "Третья"}},
      {"pages 1 and 3-4",
       [](QPrinter& p) {
         p.setPrintRange(QPrinter::PageRange);
         QPageRanges ranges;
         ranges.addPage(1);
         ranges.addRange(3, 4);
         p.setPageRanges(ranges);
       },
       {"Первая", "Третья", "Четвёртая"}},
      {"the current page", [](QPrinter& p) { p.setPrintRange(QPrinter::CurrentPage); }, {"Вторая"}},
      {"last page first",
       [](QPrinter& p) { p.setPageOrder(QPrinter::LastPageFirst); },
       {"Четвёртая", "Третья", "Вторая", "Первая"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QueueOutput output;
    const auto owned = printerNamed(testPrinter());
    QPrinter& printer = *owned;
    c.choose(printer);
    const PrintResult result =
        preview::printReport(printer, report, preview::pagesToPrint(printer, 4, /*current*/ 1));
    ASSERT_EQ(result.outcome, PrintResult::Outcome::Printed) << result.error.toStdString();
    const QStringList files = output.waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    QStringList pages;
    for (const PdfPage& page : readPdfPages(files[0])) pages << pageText(page);
    EXPECT_EQ(pages, c.pages);
  }
}

TEST(PrintQueue, APrinterThatCannotTakeTheJobIsToldAndNothingIsPrinted) {
  REQUIRE_PRINT_QUEUE();
  const PreparedReport report = mixedPapers(false);
  struct Case {
    const char* what;
    QString printer;
    std::function<void()> before, after;
    QString told;
  };
  const QString office = officePrinter();
  const Case cases[] = {
      {"refusing jobs", office, [&] { setAccepting(office, false); },
       [&] { setAccepting(office, true); }, QStringLiteral("не принимает задания")},
      {"stopped", office, [&] { setEnabled(office, false); }, [&] { setEnabled(office, true); },
       QStringLiteral("остановлен")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QueueOutput output;
    c.before();
    const auto owned = printerNamed(c.printer);
    QPrinter& printer = *owned;
    const QString problem = preview::printerProblem(printer);
    EXPECT_TRUE(problem.contains(c.told)) << problem.toStdString();
    EXPECT_TRUE(problem.contains(c.printer)) << problem.toStdString();
    if (QString(c.what) == u"refusing jobs") {
      // Refused by the queue itself when the printer turns it down after the check.
      const PrintResult result = preview::printReport(printer, report, allPages(report));
      EXPECT_EQ(result.outcome, PrintResult::Outcome::Failed);
      EXPECT_TRUE(result.error.contains(c.told)) << result.error.toStdString();
    }
    c.after();
    EXPECT_EQ(output.waitForFiles(0), QStringList());
  }
  EXPECT_EQ(preview::printerProblem(*printerNamed(testPrinter())), QString());
}

TEST(PrintQueue, APrintStoppedWhileItIsDrawnSendsNothing) {
  REQUIRE_PRINT_QUEUE();
  const PreparedReport report = mixedPapers(true);
  QueueOutput output;
  const auto owned = printerNamed(testPrinter());
  QPrinter& printer = *owned;
  std::vector<int> told;
  const PrintResult result =
      preview::printReport(printer, report, allPages(report), [&](int done, int total) {
        told.push_back(done);
        EXPECT_EQ(total, 4);
        return done < 2;
      });
  EXPECT_EQ(result.outcome, PrintResult::Outcome::Cancelled);
  EXPECT_EQ(told, (std::vector<int>{1, 2}));
  EXPECT_EQ(output.waitForFiles(0), QStringList());
}

TEST(PrintQueue, APageTheOfficePrintersPaperCannotHoldIsWarnedAbout) {
  REQUIRE_PRINT_QUEUE();
  PreparedReport report = mixedPapers(false);
  report.pages.push_back(pageWith({297, 420}, false, {{"Плакат", 10, 10}}));  // A3
  const std::vector<int> pages = allPages(report);
  const QString warning = preview::paperProblem(*printerNamed(officePrinter()), report, pages);
  EXPECT_TRUE(warning.startsWith(QStringLiteral("Страница 4 отчёта (297 × 420 мм)")))
      << warning.toStdString();
  EXPECT_TRUE(warning.contains(officePrinter()));
  EXPECT_TRUE(warning.contains(QStringLiteral("210 × 297 мм"))) << warning.toStdString();
  // Without that page, or on the printer that takes any size, nothing to warn about.
  EXPECT_EQ(preview::paperProblem(*printerNamed(officePrinter()), report, {0, 1, 2}), QString());
  EXPECT_EQ(preview::paperProblem(*printerNamed(testPrinter()), report, pages), QString());
}

}  // namespace
}  // namespace qor::test
