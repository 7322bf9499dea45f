#pragma once

class QCoreApplication;

namespace qor::app {

// Ends the event loop on SIGINT and SIGTERM, so that the program closes its connection and exits
// as when its main window is closed. Call before the first connection: the database engine takes
// over these signals for its own shutdown only when nobody else handles them.
void quitOnTerminationSignals(QCoreApplication& application);

}  // namespace qor::app
