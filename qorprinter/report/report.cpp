#include "report.h"

#include "fr3_loader.h"
#include "preview_dialog.h"
#include "report_layout.h"

#include <QFileInfo>

namespace qor::report {

namespace {
Report::Designer& installedDesigner() {
  static Report::Designer designer;
  return designer;
}
Report::ProgressWatcher& installedWatcher() {
  static Report::ProgressWatcher watcher;
  return watcher;
}
}  // namespace

bool Report::loadFromFile(const QString& path) {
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

PreparedReport Report::prepare() const {
  return prepareReport(definition_, dataSets_);
}

void Report::showReport(QWidget* parent) {
  PreparedReport prepared;
  try {
    prepared = prepareReport(definition_, dataSets_, QDateTime::currentDateTime(),
                             installedWatcher() ? installedWatcher()(parent) : nullptr);
  } catch (const PreparationCancelled&) {
    return;
  }
  PreviewDialog preview(std::move(prepared), QFileInfo(fileName_).completeBaseName(), parent);
  preview.exec();
}

void Report::setProgressWatcher(ProgressWatcher watcher) {
  installedWatcher() = std::move(watcher);
}

void Report::setDesigner(Designer designer) {
  installedDesigner() = std::move(designer);
}

void Report::design(QWidget* parent) {
  if (installedDesigner()) installedDesigner()(*this, parent);
}

}  // namespace qor::report
