#pragma once
// A data set read from a CSV file, for rendering templates without the database: the first row
// names the fields, each further row is a record. UTF-8 (a byte-order mark is skipped); fields
// are separated by commas, or by semicolons when the header has semicolons and no commas, as
// spreadsheets on Russian systems save them; quoted fields may hold separators, doubled quotes
// and line breaks.

#include "report_dataset.h"

#include <QString>

#include <memory>

namespace qor::tools {

// Reads the file; an unreadable or malformed file (an unclosed quote, a row longer than the
// header) throws report::ReportError naming the file and line. Cells that are whole numbers
// without leading zeros, or decimal numbers with a point, become numbers; the rest stay text.
std::unique_ptr<report::MemoryDataSet> readCsvDataSet(const QString& userName, const QString& path);

}  // namespace qor::tools
