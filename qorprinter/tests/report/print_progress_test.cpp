// The progress window of a long print: it appears only once printing takes more than a moment,
// counts the pages, and its Cancel stops the print.
#include "preview/preview_prompts.h"

#include <QApplication>
#include <QProgressDialog>
#include <QWidget>

#include <chrono>

#include <gtest/gtest.h>

using namespace qor::report;
using namespace qor::preview;
using namespace std::chrono_literals;

TEST(PrintProgress, ALongPrintShowsItsPagesAndCancelStopsIt) {
  QWidget owner;
  std::chrono::milliseconds now{0};  // the test moves the clock on
  const PrintProgress progress = printProgressWindow(&owner, 200, [&] { return now; });
  auto window = [&] { return owner.findChild<QProgressDialog*>(QStringLiteral("printProgress")); };

  // A short print shows nothing.
  EXPECT_TRUE(progress(1, 200));
  EXPECT_EQ(window(), nullptr);

  now += 800ms;
  EXPECT_TRUE(progress(40, 200));
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(window()->labelText(), QStringLiteral("Идёт печать: страница 40 из 200"));
  EXPECT_EQ(window()->maximum(), 200);

  window()->cancel();
  now += 60ms;  // the window is looked at every 50 ms
  EXPECT_FALSE(progress(41, 200));
}
