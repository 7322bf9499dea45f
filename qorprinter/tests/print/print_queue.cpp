/*
 * Runs the print queue's command-line tools and reads back the PDF files the queue writes to the
 * folder named by QOR_TEST_PRINT_OUT. A QueueOutput records the PDF files present when it is made.
 * waitForFiles then polls until enough new files exist and lpstat lists no pending job, and
 * returns them ordered by job number. readPdfPages joins pdfinfo's page sizes and rotations with
 * the words from pdfWords. Every external command goes through run, which returns only standard
 * output.
 */
#include "print_queue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>

namespace qor::test {

namespace {

QString outputFolder() {
  return qEnvironmentVariable("QOR_TEST_PRINT_OUT");
}

// Waits at most 30 seconds; the exit status and standard error are dropped, so a failing command
// shows up only as missing output.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QSet<QString> pdfFiles() {
  QSet<QString> files;
  for (const QFileInfo& file :
       QDir(outputFolder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
    files.insert(file.absoluteFilePath());
  return files;
}

// The number cups-pdf puts at the end of a file's name ("…-job_12.pdf").
int jobNumber(const QString& path) {
  // A name without the pattern yields an empty capture, which toInt turns into 0, so such files
  // sort first.
  static const QRegularExpression number(QStringLiteral("job_(\\d+)\\.pdf$"));
  return number.match(path).captured(1).toInt();
}

}  // namespace

QString testPrinter() {
  return qEnvironmentVariable("QOR_TEST_PRINTER");
}

QString officePrinter() {
  return qEnvironmentVariable("QOR_TEST_OFFICE_PRINTER");
}

void setAccepting(const QString& printer, bool accepting) {
  run(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {printer});
}

void setEnabled(const QString& printer, bool enabled) {
  run(enabled ? QStringLiteral("cupsenable") : QStringLiteral("cupsdisable"), {printer});
}

QueueOutput::QueueOutput() : before_(pdfFiles()) {}

QStringList QueueOutput::newFiles() const {
  QStringList files;
  for (const QString& file : pdfFiles())
    if (!before_.contains(file)) files << file;
  // Sorted by number, not by name: job_9 comes before job_12, although as text it would come
  // after.
  std::sort(files.begin(), files.end(),
            [](const QString& a, const QString& b) { return jobNumber(a) < jobNumber(b); });
  return files;
}

QStringList QueueOutput::waitForFiles(int expected) {
  QElapsedTimer waited;
  waited.start();
  // A job is done when the queues list no job that is not completed; its file is then whole.
  while (waited.elapsed() < 60000) {
    // With expected 0 this still waits for the queue to empty, so a job that should not exist has
    // time to write its file and fail the count below.
    if (newFiles().size() >= expected && run(QStringLiteral("lpstat"), {"-o"}).trimmed().isEmpty())
      break;
    QThread::msleep(100);
  }
  const QStringList files = newFiles();
  EXPECT_EQ(files.size(), expected)
      << "files from the print queue: " << files.join(QStringLiteral(", ")).toStdString();
  return files;
}

std::vector<PdfPage> readPdfPages(const QString& path) {
  std::vector<PdfPage> pages;
  const int count = pdfPageCount(path);
  // pdfinfo tells each page's size and rotation: "Page    2 size: 842 x 595 pts", "Page 2 rot: 90".
  const QString info =
      run(QStringLiteral("pdfinfo"), {"-f", "1", "-l", QString::number(std::max(count, 1)), path});
  static const QRegularExpression sizeLine(
      QStringLiteral(R"(Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+))"));
  static const QRegularExpression rotationLine(QStringLiteral(R"(Page\s+(\d+) rot:\s+(\d+))"));
  // A negative count from pdfPageCount becomes an empty result; page numbers outside the count are
  // skipped below.
  pages.resize(std::max(count, 0));
  for (auto it = sizeLine.globalMatch(info); it.hasNext();) {
    const auto m = it.next();
    const int page = m.captured(1).toInt() - 1;
    if (page >= 0 && page < count)
      pages[page].sizeMm = QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble()) * kMmPerPoint;
  }
  for (auto it = rotationLine.globalMatch(info); it.hasNext();) {
    const auto m = it.next();
    const int page = m.captured(1).toInt() - 1;
    // A rotation of 90 or 270 swaps the sides: 595 x 842 pts with rot 90 becomes 842 x 595, about
    // 297 x 210 mm.
    if (page >= 0 && page < count && m.captured(2).toInt() % 180 == 90)
      pages[page].sizeMm.transpose();
  }
  for (int page = 0; page < count; ++page) pages[page].words = pdfWords(path, page + 1);
  return pages;
}

const PdfWord* sameWord(const PdfPage& page, const PdfWord& word, QPointF shift) {
  const QPointF wanted = word.box.bottomLeft() + shift;
  const PdfWord* nearest = nullptr;
  double distance = 0;
  for (const PdfWord& candidate : page.words) {
    if (candidate.text != word.text) continue;
    const double d = (candidate.box.bottomLeft() - wanted).manhattanLength();
    // The nearest is by Manhattan distance of the lower-left corners; on a tie, the first word in
    // page order is kept.
    if (!nearest || d < distance) {
      nearest = &candidate;
      distance = d;
    }
  }
  return nearest;
}

std::vector<PdfPage> printedAsAnyFile(const QString& pdf, const QString& printer,
                                      const QString& media) {
  // Made before lp runs, so the job's file counts as new.
  QueueOutput output;
  run(QStringLiteral("lp"), {"-d", printer, "-o", "media=" + media, "-o", "print-scaling=none",
                             "-o", "fit-to-page=false", pdf});
  const QStringList files = output.waitForFiles(1);
  return files.size() == 1 ? readPdfPages(files[0]) : std::vector<PdfPage>{};
}

QString pageText(const PdfPage& page) {
  QStringList words;
  for (const PdfWord& word : page.words) words << word.text;
  return words.join(u' ');
}

}  // namespace qor::test
