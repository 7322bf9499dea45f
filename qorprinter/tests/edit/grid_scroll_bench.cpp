// How smoothly the participants grid of the data-editing window scrolls through a large school:
// opens the window on a generated results file with several thousand participants, then pages
// through the grid from top to bottom repainting each page, and walks the cursor row by row as
// the navigator does. Prints the figures against a frame budget of 16 ms (60 frames a second).
//
//   qor_edit_grid_bench [participants]   (default 5000)

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/widgets/data_grid.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/main_window.h"
#include "app/windows/window_style.h"
#include "db/query.h"
#include "support/program_fixture.h"
#include "support/widget_lookup.h"

namespace {

constexpr double kFrameBudgetMs = 16.0;

struct Timing {
  double totalMs = 0;
  double worstMs = 0;
  int steps = 0;
  void add(double ms) {
    totalMs += ms;
    worstMs = std::max(worstMs, ms);
    ++steps;
  }
  void print(const char* what) const {
    std::printf("%-34s %6d steps  average %7.3f ms  worst %7.3f ms  %s\n", what, steps, average(),
                worstMs, average() <= kFrameBudgetMs ? "within the frame budget" : "SLOW");
  }
  double average() const { return steps ? totalMs / steps : 0; }
};

double elapsedMs(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qor::app::installFontSubstitutes();
  const int participants = argc > 1 ? std::max(14, std::atoi(argv[1])) : 5000;

  qor::test::ProgramFixture program;
  QElapsedTimer timer;
  timer.start();
  program.configureProgramFolder(QStringLiteral("school.qor"), {participants});
  std::printf("sample results file with %d participants made in %.0f ms\n", participants,
              elapsedMs(timer));
  program.start();

  timer.restart();
  qor::test::child<QPushButton>(program.windows().mainWindow(), "Button1")->click();
  qor::app::DataEditingWindow& form = program.windows().dataEditingWindow();
  qor::app::DataGrid* grid = qor::test::child<qor::app::DataGrid>(form, "DBGridEh1");
  std::printf("window shown with %d rows in %.1f ms\n", grid->queryModel()->rowCount(),
              elapsedMs(timer));

  QScrollBar* bar = grid->verticalScrollBar();
  grid->viewport()->grab();  // the first paint loads the fonts
  // Times one frame after each step until `step` returns false.
  auto frames = [&](const char* what, const std::function<bool()>& step) {
    Timing timing;
    for (;;) {
      timer.restart();
      if (!step()) break;
      grid->viewport()->grab();
      timing.add(elapsedMs(timer));
    }
    timing.print(what);
    return timing;
  };
  int position = bar->minimum() - bar->pageStep();
  const Timing pages = frames("page by page, top to bottom", [&] {
    position += bar->pageStep();
    bar->setValue(position);
    return position <= bar->maximum();
  });
  position = bar->maximum() + 3 * bar->singleStep();
  const Timing wheel = frames("three lines at a time, upwards", [&] {
    position -= 3 * bar->singleStep();
    bar->setValue(position);
    return position >= bar->minimum();
  });
  qor::db::Query* query = grid->query();
  query->first();
  const Timing rows = frames("cursor row by row (navigator)", [&] {
    if (query->recNo() >= query->recordCount() - 1) return false;
    query->next();
    return true;
  });
  // The worst single step on a shared machine is noise; the averages decide.
  const bool smooth =
      std::max({pages.average(), wheel.average(), rows.average()}) <= kFrameBudgetMs;
  return smooth ? 0 : 1;
}
