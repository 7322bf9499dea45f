#include "app/platform/termination_signals.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "db/engine_lifetime.h"

namespace qor::app {

QuitOnTerminationSignals::QuitOnTerminationSignals(QCoreApplication& application,
                                                   db::EngineLifetime& engine)
    : engine_(engine) {
  // The signal comes on the engine owner's thread; the event loop ends on the main thread. A
  // queued call also reaches a loop that has not started yet (a signal during start-up).
  engine_.onTermination([&application](int signal) {
    QMetaObject::invokeMethod(
        &application, [signal] { QCoreApplication::exit(128 + signal); }, Qt::QueuedConnection);
  });
}

QuitOnTerminationSignals::~QuitOnTerminationSignals() {
  engine_.onTermination({});
}

}  // namespace qor::app
