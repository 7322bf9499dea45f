#pragma once

#include <memory>
#include <vector>

#include "preview_prompts_seam.h"
#include "program_folders.h"
#include "report_dataset.h"

namespace qor::db {
class Query;
class ResultsDatabase;
}  // namespace qor::db

namespace qor::app {

class UserDialogs;
class TForm1;
class TForm2;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class QueryReportDataSet;

// The program's six windows, made once at start in this order and kept for the whole run: the
// main window, the data-editing window (which owns the shared connection), the participant
// certificates and diplomas windows, the school certificate holder (never shown) and the
// teacher certificate window. Every window gets this object to reach the others, the shared
// connection and the user-dialog seam.
class ProgramWindows {
 public:
  ProgramWindows(UserDialogs& dialogs, ProgramFolders folders);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  UserDialogs& dialogs() const { return dialogs_; }
  const ProgramFolders& folders() const { return folders_; }
  // The shared connection, owned by the data-editing window.
  db::ResultsDatabase& database() const;
  // The report data sets of all windows by user name, which every report reads: a template of
  // one window may name a data set of another (the certificates read the participant counts of
  // the statement). When names repeat, the one registered first wins.
  report::DataSetRegistry& reportDataSets() { return reportDataSets_; }
  // Offers a window's data set to the reports under a user name, from now until the program
  // ends.
  QueryReportDataSet* offerReportDataSet(const QString& userName, db::Query* query);

  TForm2* Form2 = nullptr;
  TForm1* Form1 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;

 private:
  void offerStatementDataSets();

  UserDialogs& dialogs_;
  ProgramFolders folders_;
  // The print previews ask for files and report errors through `dialogs_`.
  SeamPreviewPrompts previewPrompts_;
  report::DataSetRegistry reportDataSets_;
  std::vector<std::unique_ptr<QueryReportDataSet>> offeredDataSets_;
};

}  // namespace qor::app
