/*
 * Copies a file and gives the copy read and write permission for its owner.
 */
#include "writable_copy.h"

#include <QFile>

namespace qor::db {

bool copyWritable(const QString& from, const QString& to) {
  if (!QFile::copy(from, to)) return false;
  QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
  return true;
}

}  // namespace qor::db
