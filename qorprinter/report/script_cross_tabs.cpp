/*
 * Holds the records a script adds to its cross-tabs, keyed by upper-case name, and keeps a running
 * weight of all values across every cross-tab so that AddValue can refuse past a shared limit. The
 * constructor finds the script-filled cross-tabs once; call then dispatches Cross1.AddValue and
 * Cross1.ClearValues, and records hands out what a cross-tab holds when it prints.
 */
#include "script_cross_tabs.h"

#include "report_error.h"

#include <utility>

namespace qor::report {

namespace {

// Values a script may pile into its cross-tabs, all together, each text counting a value per
// hundred characters: a script adding in an endless loop stops here rather than at the end of
// the memory.
constexpr std::size_t kMaxValues = 1'000'000;

// A number or any other non-string counts 1; a 250-character string counts 1 + 250/100 = 3.
std::size_t weight(const std::vector<Value>& values) {
  std::size_t total = 0;
  for (const Value& v : values)
    total += 1 + (v.isString() ? static_cast<std::size_t>(v.asString().size()) / 100 : 0);
  return total;
}

[[noreturn]] void wrongLists(const QString& name) {
  throw ReportError(QStringLiteral("%1.AddValue: нужны три списка значений в квадратных скобках: "
                                   "строки, столбца и ячеек")
                        .arg(name));
}

}  // namespace

ScriptCrossTabs::ScriptCrossTabs(const ReportTemplate& report) {
  const auto add = [this](const QList<RawElement>& elements) {
    for (const RawElement& element : elements)
      if (isScriptFilledCrossTab(element)) {
        const QString name = element.attribute(u"Name");
        // Records start empty, so a second cross-tab of the same upper-case name replaces the
        // first without touching values_.
        tabs_.insert(name.toUpper(), {name, crossTabLevels(element), {}});
      }
  };
  for (const ReportPage& page : report.pages) {
    add(page.extraElements);
    for (const Band& band : page.bands) add(band.extraElements);
  }
}

bool ScriptCrossTabs::contains(const QString& name) const {
  return tabs_.contains(name.toUpper());
}

std::optional<Value> ScriptCrossTabs::call(const QStringList& path,
                                           const std::vector<Value>& arguments) {
  if (path.size() != 2) return std::nullopt;
  const auto tab = tabs_.find(path.front().toUpper());
  if (tab == tabs_.end()) return std::nullopt;
  Filled& filled = tab.value();
  const QString method = path.back().toUpper();
  if (method == u"CLEARVALUES") {
    // Subtracts exactly the weights added for these records, keeping values_ the sum over all
    // cross-tabs.
    for (const CrossTabRecord& r : filled.records)
      values_ -= weight(r.row) + weight(r.column) + weight(r.cells);
    filled.records.clear();
    return Value();
  }
  if (method != u"ADDVALUE") return std::nullopt;
  // Once the cross-tab and method match, a wrong argument count throws rather than returning
  // nothing.
  if (arguments.size() != 3) wrongLists(filled.name);
  // Each list as an array ([a, b]); a single value is a list of one.
  const auto list = [&](const Value& argument, int levels, const QString& what) {
    std::vector<Value> values =
        argument.isArray() ? argument.asArray() : std::vector<Value>{argument};
    // A bare value passes only where the cross-tab has one level of that kind; for two row levels,
    // AddValue(x, ...) reports 1 against 2.
    if (qsizetype(values.size()) != levels)
      throw ReportError(QStringLiteral("%1.AddValue: в списке значений %2 их %3, а уровней у "
                                       "таблицы %4")
                            .arg(filled.name, what)
                            .arg(values.size())
                            .arg(levels));
    // A list nested inside a list is refused.
    for (const Value& v : values)
      if (v.isArray()) wrongLists(filled.name);
    return values;
  };
  CrossTabRecord record;
  record.row = list(arguments[0], filled.levels.rows, QStringLiteral("строки"));
  record.column = list(arguments[1], filled.levels.columns, QStringLiteral("столбца"));
  record.cells = list(arguments[2], filled.levels.cells, QStringLiteral("ячеек"));
  const std::size_t added = weight(record.row) + weight(record.column) + weight(record.cells);
  // All three lists are checked and weighed before anything is stored, so a throw leaves both
  // values_ and the records as they were.
  if (values_ + added > kMaxValues)
    throw ReportError(
        QStringLiteral("%1.AddValue: в перекрёстных таблицах больше %2 значений, остальные не "
                       "добавлены")
            .arg(filled.name)
            .arg(kMaxValues));
  values_ += added;
  filled.records.push_back(std::move(record));
  return Value();
}

const std::vector<CrossTabRecord>* ScriptCrossTabs::records(const QString& name) const {
  const auto tab = tabs_.find(name.toUpper());
  if (tab == tabs_.end()) return nullptr;
  return &tab->records;
}

}  // namespace qor::report
