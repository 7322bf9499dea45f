#pragma once

#include <QString>

namespace qor::db {

// Copies the results file `from` to `to` (never over an existing file) and makes the copy
// writable for its owner: a copy takes the original's permissions, and a file from a disc or one
// marked read-only would give a copy the engine cannot write to. False when the copy failed.
bool copyWritable(const QString& from, const QString& to);

}  // namespace qor::db
