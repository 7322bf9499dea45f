#pragma once

#include <QLineEdit>
#include <QWidget>

#include "form1_data.h"

namespace qor::app {

class ProgramWindows;

// The data-editing window, where the user corrects participants' names and the names of the
// region, municipality and school before printing. It owns the shared connection and the data
// sets of the statement of results (Form1Data).
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(ProgramWindows& windows);

  Form1Data& data() { return *data_; }

  // Binds the participant's surname and first-name boxes to the fields "Surname" and "Name" of
  // IBQuery1; start-up calls it once the connection is open.
  void bindParticipantEdits();

  QLineEdit* const SEdit;  // participant's surname
  QLineEdit* const NEdit;  // participant's first name

 private:
  ProgramWindows& windows_;
  Form1Data* const data_;
};

}  // namespace qor::app
