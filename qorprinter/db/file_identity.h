#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace qor::db {

// Which file a path names at this moment: its device and inode. A results file deleted while the
// engine holds it open lives on unnamed until the connection closes, and one replaced by another
// file (a fresh copy from the organisers moved over it) leaves the engine writing to the old one;
// comparing identities taken at opening and at a write tells both apart from the file still there.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path` (links followed); nothing when no file is there.
std::optional<FileIdentity> fileIdentity(const QString& path);

}  // namespace qor::db
