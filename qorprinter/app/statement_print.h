#pragma once

namespace qor::app {

class ProgramWindows;

// Prints the statement of results ("Печать ведомости" of the main window): reconnects, opens
// the statement's data sets on the data-editing window, loads "MainFerp.fr3" and shows the
// preview, then closes the connection.
void printStatement(ProgramWindows& windows);

}  // namespace qor::app
