#include "engine_lifetime.h"

#include <ibase.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace qor::db {
namespace {

// How long the engine may take to close what is still open when the process ends.
constexpr unsigned kShutdownTimeoutMs = 10'000;

sigset_t terminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

// A child started by fork (a print helper, say) must not inherit signals it cannot receive.
void unblockInChild() {
  const sigset_t set = terminationSignals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

// The attachments open in this process. The lock is held while they are cancelled, so that none
// is detached meanwhile. Never destroyed: a connection may close during static destruction.
struct OpenAttachments {
  std::mutex mutex;
  std::vector<std::uint32_t> handles;
};

OpenAttachments& openAttachments() {
  static auto* const attachments = new OpenAttachments;
  return *attachments;
}

void cancelRunningStatements() {
  OpenAttachments& attachments = openAttachments();
  const std::lock_guard lock(attachments.mutex);
  for (const std::uint32_t handle : attachments.handles) {
    ISC_STATUS_ARRAY status;
    isc_db_handle attachment = handle;
    fb_cancel_operation(status, &attachment, fb_cancel_raise);
  }
}

}  // namespace

void EngineLifetime::attachmentOpened(std::uint32_t handle) {
  OpenAttachments& attachments = openAttachments();
  const std::lock_guard lock(attachments.mutex);
  attachments.handles.push_back(handle);
}

void EngineLifetime::attachmentClosing(std::uint32_t handle) {
  OpenAttachments& attachments = openAttachments();
  const std::lock_guard lock(attachments.mutex);
  std::erase(attachments.handles, handle);
}

EngineLifetime::EngineLifetime(std::chrono::milliseconds gracePeriod) : gracePeriod_(gracePeriod) {
  const sigset_t set = terminationSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  static const int atForkRegistered = pthread_atfork(nullptr, nullptr, unblockInChild);
  (void)atForkRegistered;
  signalDescriptor_ = signalfd(-1, &set, SFD_CLOEXEC);
  stopDescriptor_ = eventfd(0, EFD_CLOEXEC);
  if (signalDescriptor_ >= 0 && stopDescriptor_ >= 0) watcher_ = std::thread([this] { watch(); });
}

EngineLifetime::~EngineLifetime() {
  shutDownEngine();
  if (watcher_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopDescriptor_, &one, sizeof one);
    watcher_.join();
  }
  if (signalDescriptor_ >= 0) ::close(signalDescriptor_);
  if (stopDescriptor_ >= 0) ::close(stopDescriptor_);
}

void EngineLifetime::onTermination(TerminationHandler handler) {
  const std::lock_guard lock(handlerMutex_);
  handler_ = std::move(handler);
}

void EngineLifetime::shutDownEngine() {
  if (engineShutDown_.exchange(true)) return;
  fb_shutdown(kShutdownTimeoutMs, fb_shutrsn_app_stopped);
}

void EngineLifetime::watch() {
  pollfd descriptors[2] = {{signalDescriptor_, POLLIN, 0}, {stopDescriptor_, POLLIN, 0}};
  int timeoutMs = -1;  // no deadline until a signal arrives
  for (;;) {
    const int ready = ::poll(descriptors, 2, timeoutMs);
    if (ready < 0) continue;  // EINTR
    if (descriptors[1].revents & POLLIN) return;
    const int pending = requestedSignal_.load();
    if (ready == 0 || (pending != 0 && (descriptors[0].revents & POLLIN))) {
      // Still here after the grace period, or asked a second time: end as a killed process does.
      std::fputs("Завершение работы по сигналу.\n", stderr);
      ::_exit(128 + pending);
    }
    if (!(descriptors[0].revents & POLLIN)) continue;
    signalfd_siginfo info;
    if (::read(signalDescriptor_, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
      continue;
    requestedSignal_ = static_cast<int>(info.ssi_signo);
    {
      const std::lock_guard lock(handlerMutex_);
      if (handler_) handler_(static_cast<int>(info.ssi_signo));
    }
    // A statement running on the main thread would keep it from ending for as long as it runs.
    cancelRunningStatements();
    timeoutMs = static_cast<int>(gracePeriod_.count());
  }
}

}  // namespace qor::db
