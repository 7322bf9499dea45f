// GoogleTest main for the program's tests: a QApplication on the offscreen platform (unless the
// environment names another), with the program's font substitutes. The database engine is shut
// down once, after the tests and before static objects go, as in the program. What the program
// remembers per user (the preview's size and zoom) goes to a folder of the run's own, so the
// user's settings are not touched and each run starts from the defaults.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/windows/window_style.h"
#include "db/engine_lifetime.h"

int main(int argc, char* argv[]) {
  const qor::db::EngineLifetime engine;  // first, before any thread starts; see its header
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qor::app::installFontSubstitutes();
  const QTemporaryDir userSettings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
