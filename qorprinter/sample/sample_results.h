#pragma once

#include <QString>

namespace qor::sample {

struct SampleOptions {
  int participants = 60;
  // Default character set of the file's text columns: "WIN1251", "UTF8" or "NONE" (NONE columns
  // hold Windows-1251 bytes, as older organisers' files do).
  QString characterSet = QStringLiteral("WIN1251");
};

// Writes a results file of one school at `path` (which must not exist yet): every table and view
// the program and its templates read, the school's own region, municipality and school marked
// Dest = 1 beside other rows, participants of grades 1 to 11 and one of a grade outside that
// range, shared places such as "3-5", diploma degrees for the best, and one participant whose
// score has no all-Russia place. The same options always give the same content.
// Throws qor::db::DatabaseError or std::runtime_error.
void writeSampleResults(const QString& path, const SampleOptions& options = {});

}  // namespace qor::sample
