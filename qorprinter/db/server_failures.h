#pragma once

// Internal to the data-access layer: the failures of the way to a server, as opposed to those of
// the results file itself.

#include <QString>
#include <QVector>
#include <optional>

#include "database_error.h"

namespace qor::db::detail {

// The server cannot be reached, refuses the connection, or the connection to it broke; nothing for
// other failures.
std::optional<DatabaseError::Kind> serverFailure(const QVector<long>& codes);

// The user's message for a server failure: what happened, what to do, and the engine's text.
QString serverFailureMessage(DatabaseError::Kind kind, const QString& databaseName,
                             const QString& engineText);

}  // namespace qor::db::detail
