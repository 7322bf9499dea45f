/*
 * Builds the school certificate's data sets once, at construction. Each print then goes through
 * the shared workflow with SertSchool.fr3, with page set-up offered.
 */
#include "app/printing/school_certificate_print.h"

#include "app/printing/print_workflow.h"
#include "app/session/results_session.h"
#include "db/statements.h"

namespace qor::app {

namespace sql = db::statements;

SchoolCertificatePrint::SchoolCertificatePrint(ResultsSession& session)
    : report_(&session.reportDataSets()) {
  // The data sets are made with dataSetOwner_ as their owner, and every print reuses this same
  // list.
  dataSets_ =
      session
          .makePrintDataSets(&dataSetOwner_, sql::kSchoolCertificateParticipants,
                             sql::schoolCertificateMain(), QStringLiteral("frxDBDatasetSS"), false)
          .all();
}

void SchoolCertificatePrint::print(PrintWorkflow& printing, QWidget* owner) {
  PrintRequest request;
  request.dataSets = dataSets_;
  request.templateName = QStringLiteral("SertSchool.fr3");
  request.offerPageSetup = true;
  printing.print(report_, request, owner);
}

}  // namespace qor::app
