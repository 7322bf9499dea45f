#include "report_printer.h"

#include "page_renderer.h"

#include <QDir>
#include <QPageRanges>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if QOR_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace qor::preview {

namespace {

// The two sides of a sheet, shorter first, so that a page fits paper in either orientation.
QSizeF shortSideFirst(QSizeF size) {
  return size.width() <= size.height() ? size : size.transposed();
}

// Whether paper of `paper` holds a page of `page`, both in millimetres; half a millimetre is
// the rounding of the paper tables.
bool holds(QSizeF paper, QSizeF page) {
  paper = shortSideFirst(paper);
  page = shortSideFirst(page);
  return paper.width() + 0.5 >= page.width() && paper.height() + 0.5 >= page.height();
}

QString millimetres(double value) {
  const int tenths = qRound(value * 10);
  return QString::number(tenths / 10.0, 'f', tenths % 10 == 0 ? 0 : 1);
}

QString notFound(const QString& printerName) {
  return QStringLiteral(
             "Принтер «%1» не найден. Проверьте, что он установлен в системе, или "
             "выберите другой принтер.")
      .arg(printerName);
}

[[maybe_unused]] QString notAccepting(const QString& printerName) {
  return QStringLiteral(
             "Принтер «%1» сейчас не принимает задания. Включите приём заданий в "
             "настройках принтера или выберите другой принтер.")
      .arg(printerName);
}

QString sizeText(QSizeF size) {
  return QStringLiteral("%1 × %2 мм").arg(millimetres(size.width()), millimetres(size.height()));
}

#if QOR_HAVE_CUPS
// The queue's answer to a job it did not take, in words for the user.
QString refusal(const QString& printerName) {
  switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_FOUND:
      return notFound(printerName);
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return notAccepting(printerName);
    default:
      return QStringLiteral("Принтер «%1» не принял задание: %2")
          .arg(printerName, QString::fromUtf8(cupsLastErrorString()));
  }
}

// The queue's name for the paper a page goes on: the printer's own paper of that size, else a
// size of its own. Paper is named short side first; a landscape page is turned onto it, as a
// printer feeds its paper.
QByteArray mediaFor(const report::PreparedPage& page, const QList<QPageSize>& papers) {
  const QSizeF size = shortSideFirst(page.sizeMm);
  for (const QPageSize& paper : papers) {
    const QSizeF known = shortSideFirst(paper.size(QPageSize::Millimeter));
    if (std::abs(known.width() - size.width()) <= 1 &&
        std::abs(known.height() - size.height()) <= 1)
      return paper.key().toUtf8();
  }
  return QStringLiteral("Custom.%1x%2mm")
      .arg(QString::number(size.width(), 'f', 1), QString::number(size.height(), 'f', 1))
      .toUtf8();
}

// One job of the print: pages `first`..`last` (1-based, of the drawn file) on one paper.
struct Job {
  int first, last;
  QByteArray media;
  int copies;
};

// Hands the drawn PDF file to the queue with the print dialog's choices. A job has one paper for
// all its pages, so a report that changes paper goes as one job per run of pages on the same
// paper; several copies of such a report are made job by job so that they still come out
// collated (or not) as asked. Pages are placed from the paper's corner: the queue must not scale
// them to fit.
PrintResult submit(const QPrinter& printer, const QString& path,
                   const report::PreparedReport& report, const std::vector<int>& pages) {
  const QList<QPageSize> papers =
      QPrinterInfo::printerInfo(printer.printerName()).supportedPageSizes();
  std::vector<Job> runs;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const QByteArray media = mediaFor(report.pages.at(pages[i]), papers);
    if (!runs.empty() && runs.back().media == media)
      runs.back().last = i + 1;
    else
      runs.push_back({i + 1, i + 1, media, 1});
  }
  const int copies = std::max(1, printer.copyCount());
  std::vector<Job> jobs;
  if (runs.size() == 1 || copies == 1 || !printer.collateCopies()) {
    for (Job run : runs) jobs.push_back({run.first, run.last, run.media, copies});
  } else {
    for (int copy = 0; copy < copies; ++copy) jobs.insert(jobs.end(), runs.begin(), runs.end());
  }

  const QString name = printer.printerName();
  const QByteArray title =
      (printer.docName().isEmpty() ? QStringLiteral("QorPrinter") : printer.docName()).toUtf8();
  PrintResult result;
  for (const Job& job : jobs) {
    cups_option_t* options = nullptr;
    int count = 0;
    auto add = [&](const char* option, const QByteArray& value) {
      count = cupsAddOption(option, value.constData(), count, &options);
    };
    add("media", job.media);
    add("print-scaling", "none");
    add("fit-to-page", "false");
    if (job.first != 1 || job.last != static_cast<int>(pages.size()))
      add("page-ranges", QByteArray::number(job.first) + '-' + QByteArray::number(job.last));
    add("copies", QByteArray::number(job.copies));
    if (job.copies > 1) add("collate", printer.collateCopies() ? "true" : "false");
    switch (printer.duplex()) {
      case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
      case QPrinter::DuplexAuto:
      case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
      case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (printer.colorMode() == QPrinter::GrayScale) add("print-color-mode", "monochrome");
    const int id =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), path.toLocal8Bit().constData(),
                       title.constData(), count, options);
    cupsFreeOptions(count, options);
    if (id == 0) return {PrintResult::Outcome::Failed, refusal(name), result.jobIds};
    result.jobIds.push_back(id);
  }
  return result;
}
#endif

}  // namespace

bool printsToFile(const QPrinter& printer) {
  // Qt also falls back to its PDF output when the system has no printer at all; without a file
  // name that is no print into a file but a print with no printer to take it.
  return !printer.outputFileName().isEmpty();
}

std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount, int currentPage) {
  std::vector<int> pages;
  if (printer.printRange() == QPrinter::CurrentPage) {
    if (currentPage >= 0 && currentPage < pageCount) pages.push_back(currentPage);
    return pages;
  }
  const QPageRanges ranges = printer.pageRanges();
  for (int page = 1; page <= pageCount; ++page)
    if (printer.printRange() != QPrinter::PageRange || ranges.isEmpty() || ranges.contains(page))
      pages.push_back(page - 1);
  if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
  return pages;
}

QString printerProblem(const QPrinter& printer) {
  if (printsToFile(printer)) return {};
  const QString name = printer.printerName();
  if (name.isEmpty())
    return QStringLiteral(
        "В системе не установлен ни один принтер. Установите принтер или "
        "сохраните отчёт в PDF-файл.");
#if QOR_HAVE_CUPS
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
  if (!dest) return notFound(name);
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
  const bool stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
  cupsFreeDests(1, dest);
  if (refuses) return notAccepting(name);
  if (stopped)
    return QStringLiteral(
               "Принтер «%1» остановлен. Возобновите его работу в настройках "
               "принтера или выберите другой принтер.")
        .arg(name);
#else
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return notFound(name);
  if (info.state() == QPrinter::Error)
    return QStringLiteral(
               "Принтер «%1» остановлен или неисправен. Проверьте его или выберите "
               "другой принтер.")
        .arg(name);
#endif
  return {};
}

QString paperProblem(const QPrinter& printer, const report::PreparedReport& report,
                     const std::vector<int>& pages) {
  if (printsToFile(printer)) return {};
  const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
  if (info.isNull()) return {};
  std::vector<QSizeF> papers;
  for (const QPageSize& size : info.supportedPageSizes())
    papers.push_back(size.size(QPageSize::Millimeter));
  if (info.supportsCustomPageSizes())
    papers.push_back(info.maximumPhysicalPageSize().size(QPageSize::Millimeter));
  if (papers.empty()) return {};

  QStringList tooLarge;
  QSizeF firstSize;
  for (int page : pages) {
    const QSizeF size = report.pages.at(page).sizeMm;
    if (std::any_of(papers.begin(), papers.end(), [&](QSizeF paper) { return holds(paper, size); }))
      continue;
    if (tooLarge.isEmpty()) firstSize = size;
    tooLarge << QString::number(page + 1);
  }
  if (tooLarge.isEmpty()) return {};
  QSizeF largest;
  for (QSizeF paper : papers)
    if (paper.width() * paper.height() > largest.width() * largest.height())
      largest = shortSideFirst(paper);
  const QString which =
      tooLarge.size() == 1 ? QStringLiteral("Страница %1").arg(tooLarge.front())
                           : QStringLiteral("Страницы %1").arg(tooLarge.join(QStringLiteral(", ")));
  return QStringLiteral(
             "%1 отчёта (%2) не помещается на бумагу принтера «%3»: самый большой "
             "лист у него %4. Напечатанное будет обрезано.")
      .arg(which, sizeText(firstSize), printer.printerName(), sizeText(largest));
}

PrintResult printReport(QPrinter& printer, const report::PreparedReport& report,
                        const std::vector<int>& pages, const PrintProgress& progress) {
  if (pages.empty()) return {};
  const int total = static_cast<int>(pages.size());
  bool cancelled = false;
  auto pageDone = [&](int done) {
    if (progress && !progress(done, total)) cancelled = true;
    return !cancelled;
  };

#if QOR_HAVE_CUPS
  if (!printsToFile(printer)) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.pdf"));
    bool drawn = false;
    {
      QPdfWriter writer(path);
      writer.setResolution(600);
      writer.setCreator(QStringLiteral("QorPrinter"));
      writer.setTitle(printer.docName());
      drawn = folder.isValid() && paintPages(writer, report, pages, pageDone);
    }
    if (cancelled) return {PrintResult::Outcome::Cancelled, {}, {}};
    if (!drawn)
      return {PrintResult::Outcome::Failed,
              QStringLiteral("Не удалось подготовить задание для принтера: нет места во "
                             "временной папке «%1».")
                  .arg(QDir::toNativeSeparators(QDir::tempPath())),
              {}};
    return submit(printer, path, report, pages);
  }
#endif
  // Into a file, or through Qt's own print engine where the queue cannot be reached directly.
  printer.setFullPage(true);
  const bool drawn = paintPages(printer, report, pages, pageDone);
  if (cancelled) return {PrintResult::Outcome::Cancelled, {}, {}};
  if (!drawn)
    return {PrintResult::Outcome::Failed,
            printsToFile(printer) ? QStringLiteral("Не удалось записать файл «%1».")
                                        .arg(QDir::toNativeSeparators(printer.outputFileName()))
                                  : QStringLiteral("Не удалось напечатать отчёт на принтере «%1».")
                                        .arg(printer.printerName()),
            {}};
  return {};
}

}  // namespace qor::preview
