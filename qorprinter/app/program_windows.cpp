#include "program_windows.h"

#include "form1_data.h"
#include "form1_window.h"
#include "form2_main_window.h"
#include "form4_window.h"
#include "form5_window.h"
#include "form6_window.h"
#include "form7_window.h"
#include "query_report_data_set.h"

namespace qor::app {

ProgramWindows::ProgramWindows(UserDialogs& dialogs, ProgramFolders folders)
    : dialogs_(dialogs), folders_(std::move(folders)), previewPrompts_(dialogs) {
  report::setPreviewPrompts(&previewPrompts_);
  Form2 = new TForm2(*this);
  Form1 = new TForm1(*this);
  offerStatementDataSets();
  Form4 = new TForm4(*this);
  Form5 = new TForm5(*this);
  Form6 = new TForm6(*this);
  Form7 = new TForm7(*this);
}

ProgramWindows::~ProgramWindows() {
  // The shared connection lives in Form1: the windows whose data sets use it go first.
  delete Form7;
  delete Form6;
  delete Form5;
  delete Form4;
  delete Form2;
  delete Form1;
  report::setPreviewPrompts(nullptr);
}

void ProgramWindows::offerStatementDataSets() {
  // The statement's data sets under the user names its template uses. Three share the name
  // "frxDBDataset6"; the holders' list per degree, offered first, is the one templates read.
  const Form1Data& data = Form1->data();
  const std::pair<const char*, db::Query*> offered[] = {
      {"frxDBDataset1", data.MainQueryReport}, {"frxDBDataset2", data.SubQueryReport},
      {"frxDBDataset3", data.Sub2Query},       {"frxDBDataset6", data.IBQuery5},
      {"frxDBDataset6", data.IBQuery6},        {"frxDBDataset8", data.IBQuery7},
      {"frxDBDataset9", data.IBQuery8},        {"frxDBDataset6", data.IBQuery9}};
  for (const auto& [userName, query] : offered)
    offerReportDataSet(QString::fromLatin1(userName), query);
}

QueryReportDataSet* ProgramWindows::offerReportDataSet(const QString& userName, db::Query* query) {
  offeredDataSets_.push_back(std::make_unique<QueryReportDataSet>(userName, query));
  reportDataSets_.add(offeredDataSets_.back().get());
  return offeredDataSets_.back().get();
}

db::ResultsDatabase& ProgramWindows::database() const {
  return *Form1->data().IBDatabase1;
}

}  // namespace qor::app
