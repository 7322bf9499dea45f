#include "app/startup/program_start.h"

#include <exception>
#include <optional>

#include "app/dialogs/user_dialogs.h"
#include "app/session/results_session.h"
#include "app/startup/startup.h"
#include "db/database_error.h"
#include "db/results_database.h"

namespace qor::app {
namespace {

// Opens the results file that the configuration's choice names, and tells what start-up leads
// to; errors that end the start are thrown.
StartupOutcome connectAtStart(ConfigurationChoice choice, ResultsSession& session,
                              const ProgramFolders& folders, UserDialogs& dialogs, QWidget* owner,
                              const std::function<void()>& connected) {
  if (choice == ConfigurationChoice::CopyFailed) return StartupOutcome::EndedAtOnce;
  if (choice == ConfigurationChoice::Cancelled) return StartupOutcome::EndRequested;
  // After a first-start copy the fresh file is opened once, so that a file the program cannot
  // read is reported now rather than at the next start.
  session.setResultsFile(configuredDatabaseName(folders));
  session.setLogin(db::effectiveLogin(configuredLogin(folders)));
  try {
    openResultsFile(session, folders, dialogs, owner);
  } catch (const db::DatabaseError& error) {
    // A configured file that cannot be opened leads back to choosing one, rather than failing
    // at every later start; the file chosen then is opened once, as at the first start.
    if (choice != ConfigurationChoice::Found) throw;
    const std::optional<ConfigurationChoice> chosen =
        chooseAfterOpenFailure(error, session.database().databaseName(), folders, dialogs, owner);
    if (!chosen) throw;
    return connectAtStart(*chosen, session, folders, dialogs, owner, connected);
  }
  if (connected) connected();
  return choice == ConfigurationChoice::CopiedRestart ? StartupOutcome::EndRequested
                                                      : StartupOutcome::Working;
}

}  // namespace

StartupOutcome startProgram(ResultsSession& session, const ProgramFolders& folders,
                            UserDialogs& dialogs, QWidget* owner,
                            const std::function<void()>& connected) {
  try {
    return connectAtStart(chooseConfiguration(folders, dialogs, owner), session, folders, dialogs,
                          owner, connected);
  } catch (const std::exception& error) {
    dialogs.tell(errorMessage(error), startup_texts::kErrorTitle, MessageIcon::Error, owner);
    return StartupOutcome::EndedAtOnce;
  }
}

}  // namespace qor::app
