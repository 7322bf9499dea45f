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
  // Numbers, dates and sizes are written the Russian way even where Qt's catalogue is missing.
  QLocale::setDefault(russian);
  for (const QString& folder :
       {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      return true;
    }
  }
  delete translator;
  return false;
}

}  // namespace qor::app
