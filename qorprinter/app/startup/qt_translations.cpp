#include "app/startup/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qor::app {

bool installQtRussianTranslations(QCoreApplication& application) {
  // Qt's catalogue is looked for where Qt keeps its translations (Debian's
  // qt6-translations-l10n), then beside the program, where a Windows build ships it.
  auto* translator = new QTranslator(&application);
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  for (const QString& folder :
       {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      // Dialogs that format numbers, dates and sizes follow the same language.
      QLocale::setDefault(russian);
      return true;
    }
  }
  delete translator;
  return false;
}

}  // namespace qor::app
