#pragma once

class QWidget;

namespace qor::app {

class PrintWorkflow;
class ResultsSession;

// Prints the statement of results ("Печать ведомости" of the main window) from "MainFerp.fr3" on
// the session's statement data sets, then lets go of them (the connection closes unless a window
// uses it). A missing template leaves the
// report empty: the preview shows no pages and nothing is said.
void printStatement(ResultsSession& session, PrintWorkflow& printing, QWidget* owner);

}  // namespace qor::app
