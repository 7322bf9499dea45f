#pragma once

class QCoreApplication;

namespace qor::db {
class EngineLifetime;
}

namespace qor::app {

// While it lives, SIGINT, SIGTERM and SIGHUP end the event loop (with 128 + the signal number),
// so that the program closes its connection and exits as when its main window is closed. The
// signals themselves are taken by the engine's lifetime owner (see db/engine_lifetime.h). Make it
// after the application object, so that it stops listening before the application goes.
class QuitOnTerminationSignals {
 public:
  QuitOnTerminationSignals(QCoreApplication& application, db::EngineLifetime& engine);
  ~QuitOnTerminationSignals();
  QuitOnTerminationSignals(const QuitOnTerminationSignals&) = delete;
  QuitOnTerminationSignals& operator=(const QuitOnTerminationSignals&) = delete;

 private:
  db::EngineLifetime& engine_;
};

}  // namespace qor::app
