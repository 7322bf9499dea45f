#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace qor::db {

// The one owner of the embedded database engine's lifetime in a process: make it the first thing
// in main, before any thread starts, and let it be destroyed last, after every connection.
//
// The engine's client library, left to itself, answers SIGINT and SIGTERM by shutting the engine
// down on a thread of its own, whatever the process is doing at that moment; and at exit it shuts
// down again from its own exit handlers, after our static objects are gone. A connection being
// detached on the main thread while that shutdown runs can spin forever inside the engine, holding
// the machine-wide engine lock, so that every later process using the same lock folder waits
// behind it. Here the process decides instead:
//
// - SIGINT, SIGTERM and SIGHUP (a desktop logging out) are blocked in the constructor, so that
//   every thread started afterwards, the engine's among them, has them blocked too and the
//   engine's own handlers never run. One watcher thread takes them from a signalfd and hands them
//   to the handler the process set; the process then ends its work and its connections in order.
// - A process that has not ended a few seconds after the signal (say it is waiting for an engine
//   lock that another process holds) ends at once, like a killed process: the results file stays
//   sound, since the engine writes its pages in an order that survives that.
// - The destructor shuts the engine down exactly once, before static objects are destroyed.
//
// A child process inherits the blocked signals unless it is started by a plain fork (then they
// are unblocked in it): one started through QProcess, which does not fork that way, ends by
// itself or by kill(), not by terminate().
class EngineLifetime {
 public:
  // What to do when a termination signal arrives. Called on the watcher thread: it may only
  // request the end (post to the event loop, set a flag), not do the work itself.
  using TerminationHandler = std::function<void(int signal)>;

  explicit EngineLifetime(std::chrono::milliseconds gracePeriod = std::chrono::seconds(5));
  ~EngineLifetime();
  EngineLifetime(const EngineLifetime&) = delete;
  EngineLifetime& operator=(const EngineLifetime&) = delete;

  // Replaces the handler; without one, a termination signal only sets the flag below.
  void onTermination(TerminationHandler handler);

  // The signal that asked the process to end, or 0. Long loops may poll it and stop early.
  static int terminationSignal() { return requestedSignal_.load(); }

  // Shuts the engine down now: every connection still open is closed by the engine. Later
  // calls, and the destructor, do nothing more.
  void shutDownEngine();

  // Connections tell the owner which attachments are open, so that a termination signal can stop
  // the statement each is running (a large report's query may run for seconds): the statement
  // fails with the engine's "operation cancelled" and the process goes on to end. Call
  // attachmentClosing before detaching. Any thread.
  static void attachmentOpened(std::uint32_t handle);
  static void attachmentClosing(std::uint32_t handle);

 private:
  void watch();

  std::chrono::milliseconds gracePeriod_;
  int signalDescriptor_ = -1;
  int stopDescriptor_ = -1;
  std::thread watcher_;
  std::atomic<bool> engineShutDown_ = false;
  std::mutex handlerMutex_;
  TerminationHandler handler_;
  inline static std::atomic<int> requestedSignal_ = 0;
};

}  // namespace qor::db
