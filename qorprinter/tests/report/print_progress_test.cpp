// The progress window of a long print: it appears only once printing takes more than a moment,
// counts the pages, and its Cancel stops the print.
#include "preview_prompts.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

using namespace qor::report;

TEST(PrintProgress, ALongPrintShowsItsPagesAndCancelStopsIt) {
  QWidget owner;
  QtPreviewPrompts prompts;
  const PrintProgress progress = prompts.printProgress(&owner, 200);
  auto window = [&] { return owner.findChild<QProgressDialog*>(QStringLiteral("printProgress")); };

  // A short print shows nothing.
  EXPECT_TRUE(progress(1, 200));
  EXPECT_EQ(window(), nullptr);

  QThread::msleep(800);
  EXPECT_TRUE(progress(40, 200));
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(window()->labelText(), QStringLiteral("Идёт печать: страница 40 из 200"));
  EXPECT_EQ(window()->maximum(), 200);

  window()->cancel();
  QThread::msleep(60);  // the window is looked at every 50 ms
  EXPECT_FALSE(progress(41, 200));
}
