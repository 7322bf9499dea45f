// Time and memory to prepare the statement of results of a large school and export it to PDF.
// Usage: report_bench [--benchmark_filter=...]; the peak memory of the run is printed at the end.
#include "page_renderer.h"
#include "report.h"
#include "statement_sample.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

using namespace qor::report;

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
}
BENCHMARK(StatementToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
