#pragma once

#include <QWidget>

#include "db/query.h"
#include "report.h"

namespace qor::app {

class ProgramWindows;
class QueryReportDataSet;

// Holder of the school certificate's data sets and report; never shown. The main window's
// "Печать сертификата ОО" prints through it.
class TForm6 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm6(ProgramWindows& windows);

  // Prints the school certificate: reconnects, opens the data sets, loads "SertSchool.fr3" and
  // shows the preview over `owner`. The connection stays open afterwards.
  void printSchoolCertificate(QWidget* owner);

  db::Query* IBQuery1 = nullptr;  // participants with an all-Russia place
  db::Query* IBQuery2 = nullptr;  // the file's own region, municipality and school
  db::Query* IBQuery3 = nullptr;
  db::Query* IBQuery4 = nullptr;
  db::Query* MainQueryReport = nullptr;  // names of region, municipality, school; the sum

  report::Report frxReport1;
  QueryReportDataSet* frxDBDatasetSS = nullptr;  // user name "frxDBDatasetSS"

 private:
  ProgramWindows& windows_;
};

}  // namespace qor::app
