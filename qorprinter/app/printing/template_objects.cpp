/*
 * Loads templates, naming every folder searched when one is missing. It also collects what a print
 * step asks of a loaded template but does not find. TemplateObjects wraps the report's page and
 * object lookups and notes each failed lookup. tellMissing, called once after all changes, then
 * words one warning for them all.
 */
#include "app/printing/template_objects.h"

#include <QDir>

#include "app/dialogs/user_dialogs.h"
#include "report.h"
#include "report_error.h"
#include "template_locator.h"

namespace qor::app {

QString missingTemplateMessage(const QString& fileName, const QStringList& searchedFolders) {
  QStringList folders;
  for (const QString& folder : searchedFolders)
    folders << QStringLiteral("«%1»").arg(QDir::toNativeSeparators(folder));
  return QStringLiteral("Не найден шаблон «%1». Он искался в папках:\n%2\nПечатать нечего.")
      .arg(fileName, folders.join(u'\n'));
}

bool loadTemplate(report::Report& report, const QString& fileName, UserDialogs& dialogs,
                  QWidget* owner) {
  // A failed load is reported as a missing template, with the folders listed in the order
  // templateFolders gives them.
  if (report.loadFromFile(report::locateTemplate(fileName))) return true;
  dialogs.tell(missingTemplateMessage(fileName, report::templateFolders()), QString(),
               MessageIcon::Warning, owner);
  return false;
}

TemplateObjects::TemplateObjects(report::Report& report, QString templateName)
    : report_(report), templateName_(std::move(templateName)) {}

report::ReportPage* TemplateObjects::page(int position) {
  report::ReportPage* found = report_.page(position);
  if (!found) pageMissing_ = true;
  return found;
}

report::ReportObject* TemplateObjects::object(const QString& name) {
  report::ReportObject* found = report_.findObject(name);
  if (!found) noteMissing(name);
  return found;
}

report::MemoObject* TemplateObjects::memo(const QString& name) {
  report::MemoObject* found = report_.findMemo(name);
  if (!found) noteMissing(name);
  return found;
}

void TemplateObjects::noteMissing(const QString& name) {
  // A name asked for twice is listed once, in the order first asked.
  if (!missing_.contains(name)) missing_ << name;
}

void TemplateObjects::tellMissing(UserDialogs& dialogs, QWidget* owner) const {
  QStringList lacks;
  // With the page and objects Memo5 and Memo7 missing, the message reads "нет страницы для печати
  // и объектов «Memo5», «Memo7»".
  if (pageMissing_) lacks << QStringLiteral("страницы для печати");
  if (!missing_.isEmpty()) {
    const QString names = QStringLiteral("«%1»").arg(missing_.join(QStringLiteral("», «")));
    lacks << (missing_.size() == 1 ? QStringLiteral("объекта ") : QStringLiteral("объектов ")) +
                 names;
  }
  if (lacks.isEmpty()) return;
  dialogs.tell(QStringLiteral("В шаблоне «%1» нет %2. Эти настройки печати не применены, "
                              "остальное печатается как обычно.")
                   .arg(templateName_, lacks.join(QStringLiteral(" и "))),
               QString(), MessageIcon::Warning, owner);
}

}  // namespace qor::app
