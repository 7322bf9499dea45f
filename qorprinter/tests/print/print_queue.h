#pragma once
// The test print queue that scripts/cups-test-server sets up, and what comes out of it: the PDF
// files the queue writes, read back page by page with the place of every word.

#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "support/pdf_text.h"

namespace qor::test {

// The plain PDF queue and the office printer (A4, A5 and Letter only, unprintable margins); empty
// when the tests run without a print server.
QString testPrinter();
QString officePrinter();

// Skips the test when no print server runs.
#define REQUIRE_PRINT_QUEUE()               \
  if (::qor::test::testPrinter().isEmpty()) \
    GTEST_SKIP() << "no print queue: run through scripts/test-print";

// Takes or stops the queue's jobs (cupsaccept/cupsreject, cupsenable/cupsdisable).
void setAccepting(const QString& printer, bool accepting);
void setEnabled(const QString& printer, bool enabled);

struct PdfPage {
  QSizeF sizeMm;  // as the page shows, rotation applied
  std::vector<PdfWord> words;
};

// The PDF files the queues write, watched from the moment the object is made.
class QueueOutput {
 public:
  QueueOutput();
  // Waits until the queues have finished every job and returns the files written since, oldest
  // first; fails the test when `expected` files do not come within a minute.
  QStringList waitForFiles(int expected);
  // The files written since, without waiting.
  QStringList newFiles() const;

 private:
  QSet<QString> before_;
};

// Every page of a PDF file: its size and its words with their boxes (in points from the page's
// top-left corner).
std::vector<PdfPage> readPdfPages(const QString& path);

// The word of `page` with the text of `word` that lies nearest to where `word` would be moved by
// `shift` (points); null when the page has no such word.
const PdfWord* sameWord(const PdfPage& page, const PdfWord& word, QPointF shift = {});

// A PDF file printed on `printer` as the queue prints any PDF file on paper of `media`, unscaled:
// the reference for what the queue does to text (its font conversion restates the fonts'
// ascent and descent, and so the height of every word's box).
std::vector<PdfPage> printedAsAnyFile(const QString& pdf, const QString& printer,
                                      const QString& media);

// The words of a page joined, for telling pages apart.
QString pageText(const PdfPage& page);

constexpr double kMmPerPoint = 25.4 / 72;

}  // namespace qor::test
