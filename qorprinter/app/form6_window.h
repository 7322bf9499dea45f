#pragma once

#include <QWidget>

#include "db/query.h"
#include "db/update_object.h"

namespace qor::app {

class ProgramWindows;

// Holder of the school certificate's data sets and report; never shown. The main window's
// "Печать сертификата ОО" prints through it.
class TForm6 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm6(ProgramWindows& windows);

  // Prints the school certificate: reconnects, opens the data sets, shows the report.
  void printSchoolCertificate();

  db::Query* IBQuery1 = nullptr;  // participants with an all-Russia place
  db::Query* IBQuery2 = nullptr;  // the file's own region, municipality and school
  db::Query* IBQuery3 = nullptr;
  db::Query* IBQuery4 = nullptr;
  db::Query* MainQueryReport = nullptr;  // names of region, municipality, school; the sum

 private:
  ProgramWindows& windows_;
};

}  // namespace qor::app
