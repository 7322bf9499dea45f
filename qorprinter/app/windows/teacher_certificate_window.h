#pragma once

#include "app/windows/print_window.h"

class QLineEdit;

namespace qor::app {

class ProgramWindows;

// The teacher certificate window: the user types the full name of the teacher who organised the
// contest at the school, and the certificate is printed with it. The name is kept while the
// program runs, not stored. The certificate's main data set is offered to the templates as
// "frxDBDatasetOS".
class TeacherCertificateWindow : public PrintWindow {
  Q_OBJECT

 public:
  explicit TeacherCertificateWindow(ProgramWindows& windows);

 private:
  // The participants with an all-Russia place and the school's names; the names with the
  // school's sum are read by the template.
  void readLists() override;
  void print();

  QLineEdit* organiserEdit_ = nullptr;
};

}  // namespace qor::app
