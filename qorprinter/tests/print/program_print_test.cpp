// The program's prints on paper through a real print queue, as the user prints them from the
// preview: the participant certificate with the user's margins, the statement with chosen pages
// and copies, a diploma; and a printer that refuses the job, which leaves the preview open.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "app/widgets/data_grid.h"
#include "app/windows/diplomas_window.h"
#include "app/windows/main_window.h"
#include "app/windows/participant_certificates_window.h"
#include "app/windows/program_windows.h"
#include "page_renderer.h"
#include "preview/preview_dialog.h"
#include "print_queue.h"
#include "support/open_watch.h"
#include "support/program_fixture.h"
#include "support/widget_lookup.h"

namespace qor::test {
namespace {

using PrinterStep = ScriptedUserDialogs::PrinterStep;

// The words of two pages lie `shift` apart (millimetres) to `tolerance`: the left end and the foot
// of each word. Words are paired by their text. The queue's font conversion gives back a few
// glyphs of some fonts without their letters, so such a word cannot be paired; nearly all must be.
void expectShifted(const PdfPage& from, const PdfPage& to, QPointF shiftMm, double toleranceMm) {
  ASSERT_FALSE(from.words.empty());
  int paired = 0;
  for (const PdfWord& word : from.words) {
    SCOPED_TRACE(word.text.toStdString());
    const PdfWord* moved = sameWord(to, word, shiftMm / kMmPerPoint);
    if (!moved) continue;
    ++paired;
    const QPointF shift = (moved->box.bottomLeft() - word.box.bottomLeft()) * kMmPerPoint;
    EXPECT_NEAR(shift.x(), shiftMm.x(), toleranceMm);
    EXPECT_NEAR(shift.y(), shiftMm.y(), toleranceMm);
  }
  EXPECT_GE(paired * 4, static_cast<int>(from.words.size()) * 3)
      << pageText(from).toStdString() << "\n"
      << pageText(to).toStdString();
}

// The page of `pages` that has most words of `printed`: which page of a report a printed sheet is.
int likeliestPage(const PdfPage& printed, const std::vector<PdfPage>& pages) {
  int best = -1, bestShared = 0;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    QStringList words;
    for (const PdfWord& word : pages[i].words) words << word.text;
    int shared = 0;
    for (const PdfWord& word : printed.words)
      if (const qsizetype at = words.indexOf(word.text); at >= 0) {
        words.removeAt(at);
        ++shared;
      }
    if (shared > bestShared) {
      best = i;
      bestShared = shared;
    }
  }
  return best;
}

class ProgramPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testPrinter().isEmpty()) GTEST_SKIP() << "no print queue: run through scripts/test-print";
    // Each test starts with no printer chosen before.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QorPrinter"),
              QStringLiteral("printing"))
        .clear();
    program.configureProgramFolder();
    program.start();
  }

  // Presses a button that opens the print preview; in the preview prints with the print dialog
  // answered by `choose`, then closes it. Returns the path of the preview's PDF export, whose
  // pages are where every word belongs.
  QString printFromPreview(const std::function<void()>& press, const PrinterStep& choose,
                           int goToPage = 0) {
    program.dialogs.printerAnswers.enqueue(choose);
    QString reference;
    OpenWatch<preview::PreviewDialog> watch([&](preview::PreviewDialog& preview) {
      if (beforePrint) beforePrint(preview);
      reference = folder.filePath(QStringLiteral("reference-%1.pdf").arg(++exports));
      report::exportPdf(preview.report(), reference);
      preview.goToPage(goToPage);
      preview.findChild<QAction*>("PrintAction")->trigger();
      previewOpenAfterPrint = preview.isVisible();
      preview.accept();
    });
    press();
    return reference;
  }

  static PrinterStep on(const QString& printer) {
    return [printer](QPrinter& p) { p.setPrinterName(printer); };
  }

  ProgramFixture program;
  QTemporaryDir folder;
  // What the user does in the preview before printing.
  std::function<void(preview::PreviewDialog&)> beforePrint;
  int exports = 0;
  bool previewOpenAfterPrint = false;
};

TEST_F(ProgramPrintTest, TheCertificateLandsWhereItsTemplatePutsItPlusTheUsersMargins) {
  child<QPushButton>(program.windows().mainWindow(), "Button3")->click();
  auto& window = program.windows().participantCertificatesWindow();
  child<QPushButton>(window, "Button1")->click();  // every participant
  auto printWithMargins = [&](const char* left, const char* top, const QString& printer) {
    child<QLineEdit>(window, "Edit1")->setText(left);
    child<QLineEdit>(window, "Edit2")->setText(top);
    QueueOutput output;
    const QString exported =
        printFromPreview([&] { child<QPushButton>(window, "Button5")->click(); }, on(printer));
    const QStringList files = output.waitForFiles(1);
    const std::vector<PdfPage> reference = printedAsAnyFile(exported, printer, "A4");
    std::vector<PdfPage> printed =
        files.size() == 1 ? readPdfPages(files[0]) : std::vector<PdfPage>{};
    EXPECT_EQ(printed.size(), reference.size());
    EXPECT_GT(reference.size(), 1u);
    for (std::size_t page = 0; page < std::min(printed.size(), reference.size()); ++page) {
      SCOPED_TRACE("page " + std::to_string(page + 1));
      EXPECT_NEAR(printed[page].sizeMm.width(), 210, 0.5);
      EXPECT_NEAR(printed[page].sizeMm.height(), 297, 0.5);
      expectShifted(reference[page], printed[page], {0, 0}, 0.3);
    }
    return printed;
  };
  const std::vector<PdfPage> atTen = printWithMargins("10", "10", testPrinter());
  // The office printer cannot print 5 mm around the paper's edge: nothing moves all the same.
  const std::vector<PdfPage> moved = printWithMargins("25", "7,5", officePrinter());
  ASSERT_EQ(moved.size(), atTen.size());
  for (std::size_t page = 0; page < atTen.size(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    expectShifted(atTen[page], moved[page], {15, -2.5}, 0.3);
  }
  EXPECT_TRUE(program.dialogs.messages.isEmpty())
      << program.dialogs.messageTexts().join(u'\n').toStdString();
}

TEST_F(ProgramPrintTest, TheStatementPrintsThePagesAndCopiesChosenInThePrintDialog) {
  QPushButton* statement = child<QPushButton>(program.windows().mainWindow(), "Button2");
  struct Case {
    const char* what;
    PrinterStep choose;
    std::vector<int> pages;  // 0-based pages of the statement as they come out
  };
  const Case cases[] = {
      {"pages 2 to 3, two collated copies",
       [](QPrinter& p) {
         p.setPrinterName(testPrinter());
         p.setPrintRange(QPrinter::PageRange);
         p.setFromTo(2, 3);
         p.setCopyCount(2);
         p.setCollateCopies(true);
       },
       {1, 2, 1, 2}},
      {"the page shown",
       [](QPrinter& p) {
         p.setPrinterName(testPrinter());
         p.setPrintRange(QPrinter::CurrentPage);
       },
       {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QueueOutput output;
    const QString exported = printFromPreview([&] { statement->click(); }, c.choose, 2);
    const std::vector<PdfPage> statementPages = readPdfPages(exported);
    ASSERT_GT(statementPages.size(), 3u);
    const QStringList files = output.waitForFiles(1);
    ASSERT_EQ(files.size(), 1);
    std::vector<int> pages;
    for (const PdfPage& page : readPdfPages(files[0])) {
      EXPECT_NEAR(page.sizeMm.width(), 210, 0.5);
      EXPECT_NEAR(page.sizeMm.height(), 297, 0.5);
      pages.push_back(likeliestPage(page, statementPages));
    }
    EXPECT_EQ(pages, c.pages);
  }
}

TEST_F(ProgramPrintTest, ADiplomaPrintsWhereThePreviewShowsIt) {
  child<QPushButton>(program.windows().mainWindow(), "Button4")->click();
  auto& window = program.windows().diplomasWindow();
  auto* grid = child<app::DataGrid>(window, "DBGridEh1");
  QAbstractItemModel* model = grid->model();
  ASSERT_GT(model->rowCount(), 1);
  for (int row : {0, 1}) {
    grid->setCurrentIndex(model->index(row, 1));
    model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
  }
  QueueOutput output;
  const QString exported =
      printFromPreview([&] { child<QPushButton>(window, "Button5")->click(); }, on(testPrinter()));
  const QStringList files = output.waitForFiles(1);
  const std::vector<PdfPage> reference = printedAsAnyFile(exported, testPrinter(), "A4");
  ASSERT_EQ(reference.size(), 2u);
  ASSERT_EQ(files.size(), 1);
  const std::vector<PdfPage> printed = readPdfPages(files[0]);
  ASSERT_EQ(printed.size(), 2u);
  for (std::size_t page = 0; page < 2; ++page)
    expectShifted(reference[page], printed[page], {0, 0}, 0.3);
}

TEST_F(ProgramPrintTest, APrinterThatRefusesTheJobIsToldInRussianAndThePreviewStaysOpen) {
  QueueOutput output;
  setAccepting(officePrinter(), false);
  printFromPreview([&] { child<QPushButton>(program.windows().mainWindow(), "Button2")->click(); },
                   on(officePrinter()));
  setAccepting(officePrinter(), true);
  EXPECT_TRUE(previewOpenAfterPrint);
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_EQ(program.dialogs.messages[0].icon, app::MessageIcon::Error);
  EXPECT_TRUE(program.dialogs.messages[0].text.contains(QStringLiteral("не принимает задания")))
      << program.dialogs.messages[0].text.toStdString();
  EXPECT_EQ(output.waitForFiles(0), QStringList());
}

TEST_F(ProgramPrintTest, CertificatesPrintWithoutAskingOnThePrinterChosenLast) {
  // The statement printed through the dialog on the office printer makes it the one chosen last.
  QueueOutput output;
  printFromPreview([&] { child<QPushButton>(program.windows().mainWindow(), "Button2")->click(); },
                   on(officePrinter()));
  output.waitForFiles(1);

  child<QPushButton>(program.windows().mainWindow(), "Button3")->click();
  auto& window = program.windows().participantCertificatesWindow();
  child<QCheckBox>(window, "DirectPrintBox")->setChecked(true);
  auto printCertificates = [&] {
    int previews = 0;
    OpenWatch<preview::PreviewDialog> watch([&](preview::PreviewDialog& preview) {
      ++previews;
      preview.reject();
    });
    child<QPushButton>(window, "Button5")->click();
    EXPECT_EQ(previews, 0);
  };

  // Nothing marked: nothing to print, and the user is told so.
  printCertificates();
  EXPECT_EQ(program.dialogs.messages.size(), 1);

  // The other printer refuses jobs: printing there would be told as an error.
  child<QPushButton>(window, "Button1")->click();
  program.dialogs.messages.clear();
  const int dialogsBefore = program.dialogs.printerRequests;
  QueueOutput certificates;
  setAccepting(testPrinter(), false);
  printCertificates();
  setAccepting(testPrinter(), true);
  EXPECT_EQ(program.dialogs.printerRequests, dialogsBefore);
  EXPECT_TRUE(program.dialogs.messages.isEmpty())
      << program.dialogs.messageTexts().join(u'\n').toStdString();
  const QStringList files = certificates.waitForFiles(1);
  ASSERT_EQ(files.size(), 1);
  EXPECT_GT(readPdfPages(files[0]).size(), 1u);

  // A printer chosen last that has gone is told, and nothing prints elsewhere.
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QorPrinter"),
            QStringLiteral("printing"))
      .setValue(QStringLiteral("printer"), QStringLiteral("Пропавший"));
  QueueOutput nothing;
  printCertificates();
  ASSERT_EQ(program.dialogs.messages.size(), 1);
  EXPECT_TRUE(program.dialogs.messages[0].text.contains(QStringLiteral("«Пропавший»")))
      << program.dialogs.messages[0].text.toStdString();
  EXPECT_EQ(nothing.waitForFiles(0), QStringList());
}

TEST_F(ProgramPrintTest, ThePageSetUpChosenInThePreviewIsThePaperThatPrints) {
  auto setUp = [&](QPageLayout layout) {
    beforePrint = [this, layout](preview::PreviewDialog& preview) {
      program.dialogs.pageSetupAnswers.enqueue([layout](QPrinter& p) { p.setPageLayout(layout); });
      preview.findChild<QAction*>("PageSetupAction")->trigger();
    };
  };
  auto schoolCertificate = [&] {
    child<QPushButton>(program.windows().mainWindow(), "Button5")->click();
  };

  // The school certificate on landscape A5 with wider margins: it comes out on A5, turned as
  // printers turn landscape pages, every word where the preview has it.
  setUp(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(15, 12, 10, 10),
                    QPageLayout::Millimeter));
  QueueOutput output;
  const QString exported = printFromPreview(schoolCertificate, on(testPrinter()));
  const QStringList files = output.waitForFiles(1);
  ASSERT_EQ(files.size(), 1);
  const std::vector<PdfPage> printed = readPdfPages(files[0]);
  const std::vector<PdfPage> reference = printedAsAnyFile(exported, testPrinter(), "A5");
  ASSERT_EQ(printed.size(), 1u);
  ASSERT_EQ(reference.size(), 1u);
  EXPECT_NEAR(printed[0].sizeMm.width(), 148, 0.6);
  EXPECT_NEAR(printed[0].sizeMm.height(), 210, 0.6);
  expectShifted(reference[0], printed[0], {0, 0}, 0.3);

  // A3 on the office printer, which has no such paper: the user is warned before anything
  // prints, and No stops the print.
  setUp(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                    QPageLayout::Millimeter));
  program.dialogs.messages.clear();
  program.dialogs.answer(app::MessageButton::No);
  QueueOutput nothing;
  printFromPreview(schoolCertificate, on(officePrinter()));
  EXPECT_TRUE(previewOpenAfterPrint);
  // The landscape A5 set-up kept from the first print cuts the certificate off, which the preview
  // says as it opens; then the A3 chosen in it does not fit the office printer's paper.
  ASSERT_EQ(program.dialogs.messages.size(), 2)
      << program.dialogs.messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(program.dialogs.messages[0].text.startsWith(
      QStringLiteral("При выбранной настройке страницы часть отчёта не помещается на лист")))
      << program.dialogs.messages[0].text.toStdString();
  const auto& paperWarning = program.dialogs.messages[1];
  EXPECT_EQ(paperWarning.icon, app::MessageIcon::Warning);
  EXPECT_TRUE(paperWarning.text.contains(QStringLiteral("297 × 420 мм")))
      << paperWarning.text.toStdString();
  EXPECT_TRUE(paperWarning.text.contains(officePrinter()));
  EXPECT_EQ(nothing.waitForFiles(0), QStringList());
}

}  // namespace
}  // namespace qor::test
