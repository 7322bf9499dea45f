#pragma once

#include "program_folders.h"

namespace qor::db {
class ResultsDatabase;
}

namespace qor::app {

class UserDialogs;
class TForm1;
class TForm2;
class TForm4;
class TForm5;
class TForm6;
class TForm7;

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

  TForm2* Form2 = nullptr;
  TForm1* Form1 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;

 private:
  UserDialogs& dialogs_;
  ProgramFolders folders_;
};

}  // namespace qor::app
