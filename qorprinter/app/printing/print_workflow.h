#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace qor::db {
class Query;
}

namespace qor::preview {
class PreviewPrompts;
}  // namespace qor::preview

namespace qor::report {
class Report;
struct PreparedReport;
}  // namespace qor::report

namespace qor::app {

class ResultsSession;
class TemplateObjects;
class UserDialogs;

// What one print of a window needs: the data sets its template reads, the template and the
// changes the window's options make to it.
struct PrintRequest {
  // Opened after the file is read afresh, in this order.
  std::vector<db::Query*> dataSets;
  // The template's file name; empty to show the report as it was last loaded.
  QString templateName;
  // Changes to the loaded template for this print (margins, place lines, the organiser's name);
  // none when the template prints as it stands. Objects the template lacks are told to the user
  // once afterwards.
  std::function<void(TemplateObjects&)> adjust;
  // Whether a missing template is told to the user; otherwise the preview just shows no pages.
  bool tellMissingTemplate = true;
  // Whether the preview offers page set-up (paper, orientation, margins). The set-up the user
  // chose last for the template is applied before the report is prepared.
  bool offerPageSetup = false;
  // Prints straight on the printer chosen last (the system's default printer the first time),
  // without the preview and the print dialog: a school printing two hundred certificates does
  // not click through a dialog each time.
  bool withoutAsking = false;
  // Told instead of showing a report with no pages (a print for marked participants with nobody
  // marked); when empty, the preview opens and shows that there are no pages.
  QString nothingToPrint;
};

// What a window printing for the participants the user marks says when none is marked.
QString nobodyMarkedText();

// The one way every print of the program runs: the file is read afresh so that the print reads its
// committed state (a correction not yet saved is asked about first), the data sets
// are opened, the template is read afresh from its file (an edited template needs no restart) and
// adjusted, and the report is shown in the modal print preview over `owner` (or printed at once
// when the request says so).
class PrintWorkflow {
 public:
  PrintWorkflow(ResultsSession& session, UserDialogs& dialogs, preview::PreviewPrompts& prompts);

  void print(report::Report& report, const PrintRequest& request, QWidget* owner);

 private:
  // Tells the user when part of the report lies past the paper's edge.
  void warnIfCutOff(const report::PreparedReport& prepared, QWidget* owner);
  // The code of the results file's school, for the print's title; empty when it cannot be read.
  QString schoolCode() const;
  void printWithoutAsking(const report::PreparedReport& prepared, const QString& title,
                          QWidget* owner);

  ResultsSession& session_;
  UserDialogs& dialogs_;
  preview::PreviewPrompts& prompts_;
};

}  // namespace qor::app
