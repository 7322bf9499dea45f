/*
 * Sets up and tears down the program's folders and windows for one test. The constructor lays out
 * a temporary program folder, the parent of the per-user folder and a scratch folder, then moves
 * the working directory to the templates folder. The destructor calls stop() to drop the windows
 * and then restores that directory. createWindows and start each drop any earlier windows first,
 * so one fixture can start the program again in the same test.
 */
#include "program_fixture.h"

#include <QDir>

#include "app/startup/profile_file.h"
#include "app/windows/main_window.h"
#include "app/windows/program_windows.h"
#include "sample_files.h"

namespace qor::test {

ProgramFixture::ProgramFixture() : previousWorkingDirectory_(QDir::currentPath()) {
  folders_.program = root_.filePath(QStringLiteral("program")) + u'/';
  // The per-user data folder exists; the program's own folder inside it does not yet.
  folders_.application = root_.filePath(QStringLiteral("userdata/QorPrinter2019")) + u'/';
  QDir().mkpath(folders_.program);
  QDir().mkpath(root_.filePath(QStringLiteral("userdata")));
  QDir().mkpath(elsewhere());
  QDir::setCurrent(QStringLiteral(QOR_TEMPLATES_DIR));
}

ProgramFixture::~ProgramFixture() {
  // The windows go before the working directory is restored and before root_ deletes the temporary
  // folders they still use.
  stop();
  QDir::setCurrent(previousWorkingDirectory_);
}

QString ProgramFixture::makeResultsFile(const QString& fileName,
                                        const sample::SampleOptions& options) {
  return copySampleFile(elsewhere() + fileName, options);
}

QString ProgramFixture::configureProgramFolder(const QString& fileName,
                                               const sample::SampleOptions& options) {
  const QString path = copySampleFile(folders_.program + fileName, options);
  app::ProfileFile(folders_.programConfiguration())
      .write(QStringLiteral("BASE"), QStringLiteral("Path"), fileName);
  return path;
}

app::ProgramWindows& ProgramFixture::createWindows() {
  // Ending the earlier run first means two sets of windows never share the same folders.
  stop();
  windows_ = std::make_unique<app::ProgramWindows>(dialogs, folders_);
  return *windows_;
}

app::ProgramWindows& ProgramFixture::start() {
  createWindows();
  windows_->mainWindow().show();
  return *windows_;
}

void ProgramFixture::stop() {
  windows_.reset();
}

}  // namespace qor::test
