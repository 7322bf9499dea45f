#pragma once

#include <memory>

#include "app/dialogs/preview_prompts_seam.h"
#include "app/printing/print_workflow.h"
#include "app/startup/program_folders.h"

namespace qor::app {

class DataEditingWindow;
class DiplomasWindow;
class MainWindow;
class ParticipantCertificatesWindow;
class ResultsSession;
class SchoolCertificatePrint;
class TeacherCertificateWindow;
class UserDialogs;

// The program's parts, made once at start and kept for the whole run: the session on the results
// file, the print workflow, the main window, the data-editing window, the participant
// certificates and diplomas windows, the school certificate print and the teacher certificate
// window. Every window gets this object to reach the others, the session and the user-dialog
// seam.
class ProgramWindows {
 public:
  ProgramWindows(UserDialogs& dialogs, ProgramFolders folders);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  UserDialogs& dialogs() const { return dialogs_; }
  const ProgramFolders& folders() const { return folders_; }
  ResultsSession& session() const { return *session_; }
  PrintWorkflow& printing() { return printing_; }
  // What the print previews ask the user (the PDF file, the printer, errors), through `dialogs`.
  preview::PreviewPrompts& previewPrompts() { return previewPrompts_; }

  MainWindow& mainWindow() const { return *mainWindow_; }
  DataEditingWindow& dataEditingWindow() const { return *dataEditingWindow_; }
  ParticipantCertificatesWindow& participantCertificatesWindow() const {
    return *participantCertificatesWindow_;
  }
  DiplomasWindow& diplomasWindow() const { return *diplomasWindow_; }
  SchoolCertificatePrint& schoolCertificate() const { return *schoolCertificate_; }
  TeacherCertificateWindow& teacherCertificateWindow() const { return *teacherCertificateWindow_; }

 private:
  UserDialogs& dialogs_;
  ProgramFolders folders_;
  // Declared before the windows, whose data sets use its connection: it goes after them.
  std::unique_ptr<ResultsSession> session_;
  SeamPreviewPrompts previewPrompts_;
  PrintWorkflow printing_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<DataEditingWindow> dataEditingWindow_;
  std::unique_ptr<ParticipantCertificatesWindow> participantCertificatesWindow_;
  std::unique_ptr<DiplomasWindow> diplomasWindow_;
  std::unique_ptr<SchoolCertificatePrint> schoolCertificate_;
  std::unique_ptr<TeacherCertificateWindow> teacherCertificateWindow_;
};

}  // namespace qor::app
