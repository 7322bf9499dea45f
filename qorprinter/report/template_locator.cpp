/*
 * Builds the ordered list of folders that templates are looked for in, and decides where a
 * template is found, browsed or saved. templateFolders gives the search order, dropping duplicates
 * while keeping the first occurrence. locateTemplate and templateBrowseFolder walk that list in
 * order. templateSavePath redirects saves away from installed or unwritable folders to the user's
 * folder, which the search reads before the installed ones.
 */
#include "template_locator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qor::report {

namespace {

// The folders the program's templates are installed to: beside an installed program (so that
// an installation can be moved) and the one it was built for.
QStringList installedTemplateFolders() {
  QStringList folders;
  // Without an application object the program's folder is not known, so only the compiled-in
  // folder can be listed.
  if (QCoreApplication::instance())
    folders << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/../share/qorprinter/templates"));
#ifdef QOR_TEMPLATE_INSTALL_DIR
  folders << QStringLiteral(QOR_TEMPLATE_INSTALL_DIR);
#endif
  return folders;
}

bool isSameFolder(const QString& a, const QString& b) {
  const QFileInfo first(a), second(b);
  // Canonical paths exist only for existing files; when both exist, links to the same folder
  // compare equal.
  if (first.exists() && second.exists())
    return first.canonicalFilePath() == second.canonicalFilePath();
  // Otherwise the cleaned absolute paths are compared as strings.
  return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

}  // namespace

QStringList templateFolders() {
  QStringList folders{QDir::currentPath()};
  if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
  folders << userTemplateFolder() << installedTemplateFolders();
  // removeDuplicates keeps the first occurrence of each folder, so the search order holds.
  folders.removeDuplicates();
  return folders;
}

QString locateTemplate(const QString& fileName) {
  for (const QString& folder : templateFolders()) {
    const QString candidate = QDir(folder).filePath(fileName);
    if (QFileInfo(candidate).isFile()) return QDir::cleanPath(candidate);
  }
  return QDir::current().filePath(fileName);
}

QString templateBrowseFolder() {
  for (const QString& folder : templateFolders())
    if (!QDir(folder).entryList({QStringLiteral("*.fr3")}, QDir::Files).isEmpty()) return folder;
  return userTemplateFolder();
}

QString userTemplateFolder() {
  // The same per-user data folder the program keeps its configuration in.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/QorPrinter2019/templates");
}

QString templateSavePath(const QString& path) {
  const QFileInfo file(path);
  const QString folder = file.absolutePath();
  bool installed = false;
  for (const QString& installedFolder : installedTemplateFolders())
    installed = installed || isSameFolder(folder, installedFolder);
  // A file not yet saved counts as writable when its folder is.
  const bool writable = file.exists() ? file.isWritable() : QFileInfo(folder).isWritable();
  if (!installed && writable) return path;
  return QDir(userTemplateFolder()).filePath(file.fileName());
}

}  // namespace qor::report
