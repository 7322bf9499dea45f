/*
 * Tests the engine's start-up lock file with a non-blocking exclusive flock every 50 ms until the
 * lock is free or `patience` runs out. A lock still held at the deadline becomes an EngineBusy
 * error naming the file. A file that cannot be opened ends the check quietly.
 */
#include "engine_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <thread>

#include "database_error.h"

namespace qor::db {
namespace {

QString startLockPath() {
  QString folder = qEnvironmentVariable("FIREBIRD_LOCK");
  if (folder.isEmpty()) folder = QStringLiteral("/tmp/firebird");
  return QDir(folder).filePath(QStringLiteral("fb_init"));
}

}  // namespace

void waitForEngineStartLock(std::chrono::milliseconds patience) {
  const QString path = startLockPath();
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  bool taken = false;
  for (;;) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      ::flock(descriptor, LOCK_UN);
      break;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;  // not ours to judge: the engine will say
    // The deadline is checked only after a failed try, so a zero patience still gets one attempt.
    if (std::chrono::steady_clock::now() >= deadline) {
      taken = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::close(descriptor);
  if (taken)
    throw DatabaseError(
        DatabaseError::Kind::EngineBusy,
        QStringLiteral("Не удаётся запустить ядро базы данных: его блокировку «%1» держит другой "
                       "процесс, который, по-видимому, завис. Закройте другие копии программы "
                       "(или завершите зависший процесс) и повторите попытку.")
            .arg(path));
}

}  // namespace qor::db
