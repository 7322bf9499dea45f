/*
 * Keeps the kind, the user's message and the engine's text and codes; the message also becomes
 * what().
 */
#include "database_error.h"

namespace qor::db {

DatabaseError::DatabaseError(Kind kind, QString message, QString engineText,
                             QVector<long> engineCodes)
    : std::runtime_error(message.toStdString()),
      kind_(kind),
      message_(std::move(message)),
      engineText_(std::move(engineText)),
      engineCodes_(std::move(engineCodes)) {}

}  // namespace qor::db
