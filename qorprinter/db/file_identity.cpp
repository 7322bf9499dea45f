/*
 * Reads a path's device and inode with stat, which follows symbolic links; any stat failure, not
 * only a missing file, gives no identity.
 */
#include "file_identity.h"

#include <sys/stat.h>

#include <QFile>

namespace qor::db {

std::optional<FileIdentity> fileIdentity(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace qor::db
