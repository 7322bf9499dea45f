#include "program_windows.h"

#include "form1_window.h"
#include "form2_main_window.h"
#include "form4_window.h"
#include "form5_window.h"
#include "form6_window.h"
#include "form7_window.h"

namespace qor::app {

ProgramWindows::ProgramWindows(UserDialogs& dialogs, ProgramFolders folders)
    : dialogs_(dialogs), folders_(std::move(folders)) {
  Form2 = new TForm2(*this);
  Form1 = new TForm1(*this);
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
}

db::ResultsDatabase& ProgramWindows::database() const {
  return *Form1->data().IBDatabase1;
}

}  // namespace qor::app
