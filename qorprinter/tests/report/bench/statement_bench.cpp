// Time and memory to prepare the statement of results of a large school and export it to PDF,
// and to export a text object holding megabytes of text.
// Usage: report_bench [--benchmark_filter=...] [--keep-pdf=FOLDER]; the peak memory of the run is
// printed at the end. --keep-pdf leaves the statements' PDFs in FOLDER (statement-N.pdf), to check
// that a change to the engine's speed left what it prints the same.
#include "page_renderer.h"
#include "report.h"
#include "report_layout.h"
#include "statement_sample.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

using namespace qor::report;

static QString keptPdfFolder;

static void StatementToPdf(benchmark::State& state) {
  testing::StatementSample sample(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  std::size_t pages = 0;
  for (auto _ : state) {
    Report report(&sample.registry);
    report.loadFromFile(QOR_TEMPLATE_SOURCE_DIR "/MainFerp.fr3");
    const PreparedReport prepared = report.prepare();
    exportPdf(prepared, dir.filePath("statement.pdf"));
    pages = prepared.pages.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
  if (!keptPdfFolder.isEmpty()) {
    const QString kept =
        QDir(keptPdfFolder).filePath(QStringLiteral("statement-%1.pdf").arg(state.range(0)));
    QFile::remove(kept);
    QFile::copy(dir.filePath("statement.pdf"), kept);
  }
}
BENCHMARK(StatementToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One text object on a title band with state.range(0) bytes of UTF-8 text, Russian words in
// lines of a paragraph; it prints what fits its box.
static void MemoToPdf(benchmark::State& state) {
  const QString line = QStringLiteral("Результат участника конкурса записан верно. ");
  const auto lines = state.range(0) / line.toUtf8().size() + 1;
  QString text;
  text.reserve(lines * line.size());
  for (auto i = lines; i > 0; --i) text += line;
  ReportTemplate report;
  report.pages.emplace_back();
  Band title(BandKind::ReportTitle);
  title.name = QStringLiteral("ReportTitle1");
  title.width = 718;
  title.height = 600;
  auto memo = std::make_unique<MemoObject>();
  memo->name = QStringLiteral("Memo1");
  memo->width = 718;
  memo->height = 600;
  memo->text = text;
  memo->stretchMode = MemoObject::StretchMode::ActualHeight;
  title.objects.push_back(std::move(memo));
  report.pages.back().bands.push_back(std::move(title));
  QTemporaryDir dir;
  for (auto _ : state) exportPdf(prepareReport(report, nullptr), dir.filePath("memo.pdf"));
  state.counters["MB"] = state.range(0) / 1048576.0;
}
BENCHMARK(MemoToPdf)->Arg(1 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  const QString keepPdf = QStringLiteral("--keep-pdf=");
  for (const QString& argument : app.arguments())
    if (argument.startsWith(keepPdf)) keptPdfFolder = argument.mid(keepPdf.size());
  benchmark::RunSpecifiedBenchmarks();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
