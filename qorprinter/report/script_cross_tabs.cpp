#include "script_cross_tabs.h"

#include "report_error.h"

#include <utility>

namespace qor::report {

namespace {

// Values a script may pile into its cross-tabs, all together, each text counting a value per
// hundred characters: a script adding in an endless loop stops here rather than at the end of
// the memory.
constexpr std::size_t kMaxValues = 1'000'000;

std::size_t weight(const std::vector<Value>& values) {
  std::size_t total = 0;
  for (const Value& v : values)
    total += 1 + (v.isString() ? static_cast<std::size_t>(v.asString().size()) / 100 : 0);
  return total;
}

// The index just after a quoted text ('It''s', or a field's "NAME") or a comment starting at
// `i`; `i` itself when none starts there.
qsizetype afterLiteral(const QString& s, qsizetype i) {
  const QChar c = s[i];
  if (c == u'\'' || c == u'"') {
    for (qsizetype k = i + 1; k < s.size(); ++k) {
      if (s[k] != c) continue;
      if (c == u'\'' && k + 1 < s.size() && s[k + 1] == c) {
        ++k;
        continue;
      }
      return k + 1;
    }
    return s.size();
  }
  const auto until = [&](const QString& closing, qsizetype from) {
    const qsizetype end = s.indexOf(closing, from);
    return end < 0 ? s.size() : end + closing.size();
  };
  if (c == u'{') return until(QStringLiteral("}"), i + 1);
  if (QStringView(s).mid(i, 2) == u"(*") return until(QStringLiteral("*)"), i + 2);
  if (QStringView(s).mid(i, 2) == u"//") {
    const qsizetype end = s.indexOf(u'\n', i);
    return end < 0 ? s.size() : end;
  }
  return i;
}

using Span = std::pair<qsizetype, qsizetype>;  // [first, end) of the source

// The comma-separated parts of the source from `from` up to the bracket that closes there
// (parentheses and brackets inside them nest, quoted texts and comments are skipped), and in
// `close` where that bracket is; -1 when nothing closes.
std::vector<Span> partsUntilClosed(const QString& s, qsizetype from, qsizetype& close) {
  std::vector<Span> parts;
  int depth = 0;
  qsizetype start = from;
  for (qsizetype i = from; i < s.size();) {
    if (const qsizetype after = afterLiteral(s, i); after != i) {
      i = after;
      continue;
    }
    const QChar c = s[i];
    if (c == u'(' || c == u'[') {
      ++depth;
    } else if (c == u')' || c == u']') {
      if (depth-- == 0) {
        parts.emplace_back(start, i);
        close = i;
        return parts;
      }
    } else if (c == u',' && depth == 0) {
      parts.emplace_back(start, i);
      start = i + 1;
    }
    ++i;
  }
  close = -1;
  return {};
}

// One argument of AddValue as its length and its values: "[a, b]" becomes "2, a, b", "[]" "0"
// and "x" "1, x"; the blanks around it stay.
QString spreadArgument(const QString& s, Span span) {
  auto [first, end] = span;
  qsizetype open = first;
  while (open < end && s[open].isSpace()) ++open;
  qsizetype last = end - 1;
  while (last > open && s[last].isSpace()) --last;
  if (open < end && s[open] == u'[') {
    qsizetype close = -1;
    const std::vector<Span> items = partsUntilClosed(s, open + 1, close);
    if (close == last) {
      const QString inner = s.mid(open + 1, close - open - 1);
      const QString count =
          inner.trimmed().isEmpty() ? QStringLiteral("0") : QString::number(items.size());
      return s.mid(first, open - first) + count +
             (inner.trimmed().isEmpty() ? inner : QStringLiteral(", ") + inner) +
             s.mid(close + 1, end - close - 1);
    }
  }
  return s.mid(first, open - first) + QStringLiteral("1, ") + s.mid(open, end - open);
}

bool isNameCharacter(QChar c) {
  return c.isLetterOrNumber() || c == u'_';
}

[[noreturn]] void wrongLists(const QString& name) {
  throw ReportError(QStringLiteral("%1.AddValue: нужны три списка значений в квадратных скобках: "
                                   "строки, столбца и ячеек")
                        .arg(name));
}

}  // namespace

QString spreadValueLists(const QString& source) {
  static const QString method = QStringLiteral("AddValue");
  QString out;
  qsizetype copied = 0;
  for (qsizetype i = 0; i < source.size();) {
    if (const qsizetype after = afterLiteral(source, i); after != i) {
      i = after;
      continue;
    }
    if (source[i] != u'.') {
      ++i;
      continue;
    }
    qsizetype name = i + 1;
    while (name < source.size() && source[name].isSpace()) ++name;
    const qsizetype nameEnd = name + method.size();
    if (QStringView(source).mid(name, method.size()).compare(method, Qt::CaseInsensitive) != 0 ||
        (nameEnd < source.size() && isNameCharacter(source[nameEnd]))) {
      ++i;
      continue;
    }
    qsizetype open = nameEnd;
    while (open < source.size() && source[open].isSpace()) ++open;
    qsizetype close = -1;
    const std::vector<Span> arguments = open < source.size() && source[open] == u'('
                                            ? partsUntilClosed(source, open + 1, close)
                                            : std::vector<Span>{};
    // A call that never closes leaves the rest as written, for the parser to report; looking
    // for the end of every later one would take time growing with the square of the script.
    if (close < 0) break;
    out += QStringView(source).mid(copied, open + 1 - copied);
    for (std::size_t k = 0; k < arguments.size(); ++k)
      out += (k ? QStringLiteral(",") : QString()) + spreadArgument(source, arguments[k]);
    copied = i = close;
  }
  return out + source.mid(copied);
}

ScriptCrossTabs::ScriptCrossTabs(const ReportTemplate& report) {
  const auto add = [this](const QList<RawElement>& elements) {
    for (const RawElement& element : elements)
      if (isScriptFilledCrossTab(element)) {
        const QString name = element.attribute(u"Name");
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
    for (const CrossTabRecord& r : filled.records)
      values_ -= weight(r.row) + weight(r.column) + weight(r.cells);
    filled.records.clear();
    return Value();
  }
  if (method != u"ADDVALUE") return std::nullopt;
  std::size_t at = 0;
  const auto list = [&](int levels, const QString& what) {
    if (at >= arguments.size() || !arguments[at].isInt()) wrongLists(filled.name);
    const qint64 count = arguments[at++].asInt();
    if (count < 0 || count > qint64(arguments.size() - at)) wrongLists(filled.name);
    if (count != levels)
      throw ReportError(QStringLiteral("%1.AddValue: в списке значений %2 их %3, а уровней у "
                                       "таблицы %4")
                            .arg(filled.name, what)
                            .arg(count)
                            .arg(levels));
    std::vector<Value> values(arguments.begin() + qsizetype(at),
                              arguments.begin() + qsizetype(at + std::size_t(count)));
    at += std::size_t(count);
    return values;
  };
  CrossTabRecord record;
  record.row = list(filled.levels.rows, QStringLiteral("строки"));
  record.column = list(filled.levels.columns, QStringLiteral("столбца"));
  record.cells = list(filled.levels.cells, QStringLiteral("ячеек"));
  if (at != arguments.size()) wrongLists(filled.name);
  const std::size_t added = weight(record.row) + weight(record.column) + weight(record.cells);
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
