#include "app/startup/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace qor::app {

namespace {
QString withTrailingSlash(QString path) {
  if (!path.endsWith(u'/')) path += u'/';
  return path;
}
}  // namespace

ProgramFolders ProgramFolders::ofThisProgram() {
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // When the data folder cannot be had the application folder hangs off the current folder,
  // as the program has always done with a failed folder look-up.
  if (!dataFolder.isEmpty()) QDir().mkpath(dataFolder);
  return {withTrailingSlash(QCoreApplication::applicationDirPath()),
          withTrailingSlash(dataFolder) + QStringLiteral("QorPrinter2019/"),
          {}};
}

}  // namespace qor::app
