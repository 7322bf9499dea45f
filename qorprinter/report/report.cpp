/*
 * Holds a template with its data sets and variables for prepareReport; page and memo lookups
 * return pointers into the template, valid until it is replaced.
 */
#include "report.h"

#include "fr3_loader.h"
#include "report_layout.h"

#include <QFileInfo>

namespace qor::report {

bool Report::loadFromFile(const QString& path) {
  // Cleared and renamed before the check, so a missing file still leaves an empty report under the
  // new name.
  definition_.clear();
  fileName_ = path;
  if (!QFileInfo(path).isFile()) return false;
  definition_ = loadTemplateFile(path);
  return true;
}

ReportPage* Report::page(int position) {
  if (position < 1 || position > static_cast<int>(definition_.pages.size())) return nullptr;
  return &definition_.pages[position - 1];
}

MemoObject* Report::findMemo(const QString& name) {
  ReportObject* object = findObject(name);
  if (!object || (object->kind() != ObjectKind::Memo && object->kind() != ObjectKind::SysMemo))
    return nullptr;
  return static_cast<MemoObject*>(object);
}

PreparedReport Report::prepare(PreparationProgress progress) const {
  return prepareReport(definition_, dataSets_, QDateTime::currentDateTime(), std::move(progress),
                       variables_);
}

}  // namespace qor::report
