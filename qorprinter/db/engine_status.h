#pragma once

// Internal to the data-access layer: turning the engine's status vectors into DatabaseError.

#include <ibase.h>

#include <QString>

namespace qor::db::detail {

// Throws DatabaseError when `status` reports an error. `databaseName` names the file in the
// user's message.
void checkStatus(const ISC_STATUS* status, const QString& databaseName);

// The engine's own wording of a status vector.
QString engineText(const ISC_STATUS* status);

}  // namespace qor::db::detail
