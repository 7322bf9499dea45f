#pragma once

#include <QString>

namespace qor::db {

class Transaction;

// The declared length, in characters, of a text column of the results file, as the file's own
// system tables give it (files of different years declare their names with different lengths);
// 0 when the table has no such column or the column is not text. Table and column names are
// compared as the engine stores unquoted names, in capitals.
int textColumnLength(Transaction& transaction, const QString& table, const QString& column);

}  // namespace qor::db
