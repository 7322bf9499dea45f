#pragma once

#include <functional>

class QWidget;

namespace qor::app {

struct ProgramFolders;
class ResultsSession;
class UserDialogs;

// How start-up ended.
enum class StartupOutcome {
  Working,       // connected to the results file; the user works with the windows
  EndRequested,  // the program ends once start-up returns (first start done, or no file given)
  EndedAtOnce,   // an error or an impossible copy: the program ends at once
};

// The program's start: finds the results file through the configuration (asking for it on the
// first start, see chooseConfiguration), connects the session to it with the configured login and
// tells what start-up leads to. A configured file that cannot be opened leads back to choosing
// one. Every error that ends the start is shown to the user here, over `owner`. `connected` runs
// once the results file is open.
StartupOutcome startProgram(ResultsSession& session, const ProgramFolders& folders,
                            UserDialogs& dialogs, QWidget* owner,
                            const std::function<void()>& connected);

}  // namespace qor::app
