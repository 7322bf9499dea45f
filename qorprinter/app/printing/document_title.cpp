/*
 * Turns a template file name into a document title, adding the school code when one is given.
 */
#include "app/printing/document_title.h"

#include <QFileInfo>

namespace qor::app {

QString documentTitle(const QString& templateName, const QString& schoolCode) {
  struct Known {
    const char* templateName;
    const char16_t* title;
  };
  static const Known known[] = {
      {"MainFerp", u"Ведомость"},
      {"SertPart", u"Сертификаты участников"},
      {"DiplSch", u"Дипломы за место в школе"},
      {"DiplReg", u"Дипломы за место в регионе"},
      {"DiplRus", u"Дипломы победителей и призёров"},
      {"SertSchool", u"Сертификат школы"},
      {"SertOrg", u"Сертификат организатора"},
  };
  const QString base = QFileInfo(templateName).completeBaseName();
  QString title = base;
  for (const Known& entry : known)
    if (base.compare(QLatin1String(entry.templateName), Qt::CaseInsensitive) == 0)
      title = QString::fromUtf16(entry.title);
  // An unknown template keeps its base name as the title, and an empty one stays empty. For
  // "DiplReg.fr3" and " 123 " the result is "Дипломы за место в регионе — школа 123".
  if (title.isEmpty() || schoolCode.trimmed().isEmpty()) return title;
  return QStringLiteral("%1 — школа %2").arg(title, schoolCode.trimmed());
}

}  // namespace qor::app
