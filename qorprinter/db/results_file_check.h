#pragma once

#include <QString>

namespace qor::db {

class ResultsDatabase;

// Checks that the file the connection has open holds the tables and columns that the windows and
// the statement read: another program's database opens just as well. Throws DatabaseError of
// kind MissingObject otherwise. Preparing the statements is enough for the engine to look up every
// table and column they name; no row is read.
void checkResultsTables(ResultsDatabase& database);

// Checks that the local file at `path` is a results file this program can work with: the engine
// opens it, and the tables and columns that the windows and the statement read are there. Throws
// DatabaseError with the user's message otherwise. A file the engine may only read (on a disc, or
// with the read-only attribute) is checked on a temporary copy, since the program works on a
// writable copy of it anyway. Nothing is written to the file.
void checkResultsFile(const QString& path);

}  // namespace qor::db
