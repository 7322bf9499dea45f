#pragma once

#include <QString>

namespace qor::db {
class ResultsDatabase;
}

namespace qor::sample {

// Creates an empty database file with the given default character set ("WIN1251", "UTF8" or
// "NONE"), as the database's owner named by the connection's login, and leaves `database`
// connected to it. The program never creates results files: the contest's organisers make them;
// the sample generator and the tests make their own.
void createDatabaseFile(db::ResultsDatabase& database, const QString& path,
                        const QString& defaultCharacterSet);

}  // namespace qor::sample
