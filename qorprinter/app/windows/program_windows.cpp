/*
 * Builds all of the program's parts in the constructor and owns them until the end of the run. The
 * session comes first, since the print workflow and every window reach it through this object.
 */
#include "app/windows/program_windows.h"

#include "app/printing/school_certificate_print.h"
#include "app/session/results_session.h"
#include "app/windows/data_editing_window.h"
#include "app/windows/diplomas_window.h"
#include "app/windows/main_window.h"
#include "app/windows/participant_certificates_window.h"
#include "app/windows/teacher_certificate_window.h"

namespace qor::app {

// Members are initialised in declaration order, so previewPrompts_ exists before printing_ takes
// it.
ProgramWindows::ProgramWindows(UserDialogs& dialogs, ProgramFolders folders)
    : dialogs_(dialogs),
      folders_(std::move(folders)),
      session_(std::make_unique<ResultsSession>()),
      previewPrompts_(dialogs),
      printing_(*session_, dialogs, previewPrompts_) {
  // The order in which the report data sets are offered to the templates and the designer.
  mainWindow_ = std::make_unique<MainWindow>(*this);
  dataEditingWindow_ = std::make_unique<DataEditingWindow>(*this);
  participantCertificatesWindow_ = std::make_unique<ParticipantCertificatesWindow>(*this);
  diplomasWindow_ = std::make_unique<DiplomasWindow>(*this);
  // The school certificate print gets the session directly, not this object.
  schoolCertificate_ = std::make_unique<SchoolCertificatePrint>(*session_);
  teacherCertificateWindow_ = std::make_unique<TeacherCertificateWindow>(*this);
}

// Defined here, where every owned type is complete, as unique_ptr's deleter needs.
ProgramWindows::~ProgramWindows() = default;

}  // namespace qor::app
