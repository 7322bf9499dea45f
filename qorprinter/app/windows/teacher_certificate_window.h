#pragma once

#include <QWidget>
#include <vector>

#include "app/session/results_session.h"
#include "report.h"

class QLineEdit;

namespace qor::db {
class Query;
}

namespace qor::app {

class ProgramWindows;

// The teacher certificate window: the user types the full name of the teacher who organised the
// contest at the school, and the certificate is printed with it. The name is kept while the
// program runs, not stored. The certificate's main data set is offered to the templates as
// "frxDBDatasetOS".
class TeacherCertificateWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TeacherCertificateWindow(ProgramWindows& windows);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void print();

  ProgramWindows& windows_;
  // The participants with an all-Russia place and the school's names, opened when the window
  // shows; the names with the school's sum, read by the template.
  PrintDataSets dataSets_;
  report::Report report_;
  QLineEdit* organiserEdit_ = nullptr;
};

}  // namespace qor::app
