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
// header) throws report::ReportError naming the file and line.
//
// A column's type is given by a suffix of its name in the header: "BORN:date", "SCORE:number",
// "CODE:text", "PHOTO:picture" (the cell is the path of an image file, absolute or relative to
// the CSV file, read as the field's bytes). Without a suffix a cell is typed by its look (see
// typedCellValue).
std::unique_ptr<report::MemoryDataSet> readCsvDataSet(const QString& userName, const QString& path);

// A value typed by its look: whole numbers without leading zeros and decimal numbers with a
// point become numbers, ISO dates ("2026-03-05", "2026-03-05 14:30" or with "T") become dates;
// the rest stays text (so codes such as "0771" keep their zeros).
QVariant typedCellValue(const QString& cell);

}  // namespace qor::tools
