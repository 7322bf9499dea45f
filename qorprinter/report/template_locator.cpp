#include "template_locator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qor::report {

QStringList templateFolders() {
  QStringList folders{QDir::currentPath()};
  if (QCoreApplication::instance()) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    folders << programFolder
            << QDir(programFolder).filePath(QStringLiteral("../share/qorprinter/templates"));
  }
#ifdef QOR_TEMPLATE_INSTALL_DIR
  folders << QStringLiteral(QOR_TEMPLATE_INSTALL_DIR);
#endif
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

}  // namespace qor::report
