// GoogleTest main for the program's tests: a QApplication on the offscreen platform (unless the
// environment names another), with the program's font substitutes.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/windows/window_style.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qor::app::installFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
