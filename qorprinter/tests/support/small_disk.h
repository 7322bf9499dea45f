#pragma once

#include <sys/mount.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace qor::test {

// A tmpfs of `bytes` at `folder`, unmounted when the test ends: a full disk or a read-only one
// for the results file. Mounting needs root; mounted() tells whether it worked, so that a test run
// as another user can skip.
class SmallDisk {
 public:
  SmallDisk(const QString& folder, qint64 bytes) : folder_(QFile::encodeName(folder)) {
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  void makeReadOnly() {
    ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
  }

 private:
  QByteArray folder_;
  bool mounted_ = false;
};

}  // namespace qor::test
