#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qor::report {
class MemoObject;
class Report;
class ReportObject;
class ReportPage;
}  // namespace qor::report

namespace qor::app {

class UserDialogs;

// Loads a report template by its file name (looked for in the working directory and the
// program's template folders). A missing file leaves the report empty, so that the preview shows
// no page; the user is told which template was not found. Returns whether it was found. A
// damaged file throws report::ReportError.
bool loadTemplate(report::Report& report, const QString& fileName, UserDialogs& dialogs,
                  QWidget* owner);

// What the user is told when a template is in none of the folders searched: its name and every
// folder, in the order they were searched.
QString missingTemplateMessage(const QString& fileName, const QStringList& searchedFolders);

// The pages and named objects of a loaded template that a print step changes (margins, place
// lines, the organiser's name). The templates can be edited in the designer, so one may lack an
// object: what is missing is collected and told to the user once, naming the template, and the
// print goes on with everything else.
class TemplateObjects {
 public:
  TemplateObjects(report::Report& report, QString templateName);

  // The page at that position (1 is the first printable page), or null.
  report::ReportPage* page(int position);
  // The object of that name, or null.
  report::ReportObject* object(const QString& name);
  // The text object of that name, or null (also when an object of that name holds no text).
  report::MemoObject* memo(const QString& name);

  // Names of the objects asked for that the template lacks, and whether the page was missing.
  const QStringList& missingObjects() const { return missing_; }
  bool pageMissing() const { return pageMissing_; }
  // Tells the user what the template lacks; nothing when it lacks nothing.
  void tellMissing(UserDialogs& dialogs, QWidget* owner) const;

 private:
  void noteMissing(const QString& name);

  report::Report& report_;
  QString templateName_;
  QStringList missing_;
  bool pageMissing_ = false;
};

}  // namespace qor::app
