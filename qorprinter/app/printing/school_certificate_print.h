#pragma once

#include <QObject>
#include <vector>

#include "report.h"

class QWidget;

namespace qor::db {
class Query;
}

namespace qor::app {

class PrintWorkflow;
class ResultsSession;

// The school certificate ("Печать сертификата ОО" of the main window): the names of the region,
// municipality and school with the school's sum, printed from "SertSchool.fr3". Its main data set
// is offered to the templates as "frxDBDatasetSS" for the whole run.
class SchoolCertificatePrint {
 public:
  explicit SchoolCertificatePrint(ResultsSession& session);

  // Shows the preview over `owner`; the connection stays open afterwards.
  void print(PrintWorkflow& printing, QWidget* owner);

 private:
  QObject dataSetOwner_;
  std::vector<db::Query*> dataSets_;
  report::Report report_;
};

}  // namespace qor::app
