#pragma once
// Cross-tabs of templates ("TfrxDBCrossView", "TfrxCrossView"): a table whose rows are the
// distinct values of some fields of a data set (a class, a school), whose columns are the
// distinct values of others (a subject, a month), and whose cells sum up, count, or take the
// least, greatest or mean value of further fields over the records of that row and column,
// with subtotals after the groups of outer values and grand totals at the foot and on the
// right.
//
// The template stores how the cross-tab looks as text objects: the cells', the headers', the
// totals' and the corner's frames, fills, fonts and alignments, kept in its "Memos" property
// (inside "PropData"). The element itself stays in its band as the file had it; it is read here
// each time its band prints, laid out as a grid and printed by the preparation, breaking pages
// between its rows and, when it is wider than the page, between its columns, with its headers
// repeated.

#include "prepared_report.h"
#include "report_dataset.h"
#include "template_model.h"
#include "value.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qor::report {

bool isCrossTab(const RawElement& element);
// A cross-tab that the template's script fills ("TfrxCrossView") rather than a data set.
bool isScriptFilledCrossTab(const RawElement& element);

// How many values make a record's row, its column and its cells: as many as the fields listed,
// and for a cross-tab the script fills, its "RowLevels", "ColumnLevels" and "CellLevels" (one
// each unless the template says otherwise).
struct CrossTabLevels {
  int rows = 1, columns = 1, cells = 1;
};
CrossTabLevels crossTabLevels(const RawElement& element);

struct CrossTabDefinition {
  // What a cell makes of the values of its field: the stored codes are the positions here.
  enum class Function { None, Sum, Min, Max, Avg, Count };
  enum class Sort { Ascending, Descending, None };

  QString name;
  double left = 0, top = 0;
  bool visible = true;
  // Empty for a cross-tab that the template's script fills ("TfrxCrossView").
  QString dataSetName;
  // A cross-tab the script fills has no fields: each level is named by an empty text.
  QStringList rowFields, columnFields, cellFields;
  std::vector<Function> functions;  // one for each cell field
  std::vector<Sort> rowSort, columnSort;
  bool showTitle = true, showCorner = true, showColumnHeader = true, showRowHeader = true;
  bool showColumnTotal = true, showRowTotal = true;
  // Columns widen and rows grow to the texts they hold, a column up to `maxWidth`.
  bool autoSize = true;
  double maxWidth = 200;
  bool repeatHeaders = true;  // see CrossTabGrid
  // Several cell fields stand side by side under each column ("PlainCells"), or else one under
  // another in each row.
  bool plainCells = false;
  // The stored texts by part ("cellmemos", "rowmemos", "cornermemos"...), in their order.
  std::map<QString, std::vector<std::unique_ptr<MemoObject>>> memos;

  // The stored text `index` of a part; null when the template has none.
  const MemoObject* memo(const QString& part, std::size_t index) const;
};

// Reads a cross-tab kept as `element`; texts without a font of their own take `parentFont`.
// What cannot be read is said in `problems`.
CrossTabDefinition readCrossTab(const RawElement& element, const FontSpec& parentFont,
                                QStringList& problems);

// One record of the data set: the values of the row, column and cell fields, in their order.
struct CrossTabRecord {
  std::vector<Value> row, column, cells;
};

// The records of `rows` from its first row to its end (the caller puts it back where its bands
// need it); `perRecord` is told of each. Fields the data set lacks read as Null and are added to
// `missing`.
std::vector<CrossTabRecord> readCrossTabRecords(const CrossTabDefinition& definition,
                                                ReportDataSet& rows, QStringList& missing,
                                                const std::function<void()>& perRecord);

// The cross-tab laid out: header rows on top (title, column values, cell field names), header
// columns on the left (row values), the body under and right of them. Positions are pixels.
struct CrossTabGrid {
  struct Cell {
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    PreparedItem item;
  };
  std::vector<double> columnWidths, rowHeights;
  int headerRows = 0, headerColumns = 0;
  std::vector<Cell> cells;
  // The header rows print over every part of it ("RepeatHeaders"), or over the first only.
  bool repeatHeaders = true;
  // Too many distinct values for one cross-tab: the last rows or columns were left out.
  bool cut = false;

  int rowCount() const { return static_cast<int>(rowHeights.size()); }
  int columnCount() const { return static_cast<int>(columnWidths.size()); }
  double headerHeight() const;
  double headerWidth() const;
  // The body columns in parts that fit `width` beside the row headers, each [first, end) with
  // at least one column; one empty part when there are none.
  std::vector<std::pair<int, int>> columnParts(double width) const;
  // The end of the body rows from `firstRow` on that fit `height`, under the header rows when
  // `withHeaderRows`.
  int rowsFitting(int firstRow, double height, bool withHeaderRows = true) const;
  // The header rows (when `withHeaderRows`) and columns with body rows [firstRow, endRow) and
  // body columns [firstColumn, endColumn), from the top-left corner; a cell spanning rows or
  // columns out of the slice is cut to it, its text repeated. `height` is the slice's.
  std::vector<PreparedItem> slice(int firstRow, int endRow, int firstColumn, int endColumn,
                                  bool withHeaderRows, double& height) const;
};

CrossTabGrid layOutCrossTab(const CrossTabDefinition& definition,
                            const std::vector<CrossTabRecord>& records);

}  // namespace qor::report
