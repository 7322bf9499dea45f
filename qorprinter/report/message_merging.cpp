#include "message_merging.h"

#include <QHash>

#include <optional>
#include <vector>

namespace qor::report {

namespace {

constexpr int kMaxPlaces = 8;
constexpr int kMaxValues = 5;

const QString kSeparator = QStringLiteral(": ");

// A message cut into where it happened, what happened around the value, and the value.
struct Parts {
  QString place;  // may be empty
  QString head;   // before the value's quotes
  QString value;  // without its quotes
  QString tail;   // after them
};

// Where ": " first stands outside «quotes», or -1.
qsizetype placeEnd(const QString& message) {
  int depth = 0;
  for (qsizetype i = 0; i + 1 < message.size(); ++i) {
    if (message[i] == u'«') ++depth;
    if (message[i] == u'»' && depth > 0) --depth;
    if (depth == 0 && message[i] == u':' && message[i + 1] == u' ') return i;
  }
  return -1;
}

std::optional<Parts> partsOf(const QString& message) {
  Parts parts;
  QString rest = message;
  if (const qsizetype end = placeEnd(message); end > 0) {
    parts.place = message.left(end);
    rest = message.mid(end + kSeparator.size());
  }
  // The last quoted value: from the last closing quote back to its opening one.
  const qsizetype close = rest.lastIndexOf(u'»');
  if (close < 0) return std::nullopt;
  int depth = 0;
  qsizetype open = -1;
  for (qsizetype i = close; i >= 0; --i) {
    if (rest[i] == u'»') ++depth;
    if (rest[i] == u'«' && --depth == 0) {
      open = i;
      break;
    }
  }
  if (open < 0) return std::nullopt;
  parts.head = rest.left(open);
  parts.value = rest.mid(open + 1, close - open - 1);
  parts.tail = rest.mid(close + 1);
  return parts;
}

QString quotedList(const QStringList& values) {
  QString out = QStringLiteral("«%1»").arg(values.mid(0, kMaxValues).join(QStringLiteral("», «")));
  if (values.size() > kMaxValues)
    out += QStringLiteral(" и ещё %1").arg(values.size() - kMaxValues);
  return out;
}

struct Group {
  QString head, tail;
  QStringList places;                  // in the order they came
  QHash<QString, QStringList> values;  // for each place
  int messages = 0;
  QString first;  // the message as it came, for a group of one
};

QString mergedLine(const Group& group) {
  QStringList entries;
  for (const QString& place : group.places.mid(0, kMaxPlaces)) {
    const QString values = quotedList(group.values.value(place));
    entries << (place.isEmpty() ? values : QStringLiteral("%1 — %2").arg(place, values));
  }
  QString line = group.head + QStringLiteral("«…»") + group.tail + kSeparator +
                 entries.join(QStringLiteral("; "));
  if (group.places.size() > kMaxPlaces)
    line += QStringLiteral("; и ещё в %1 местах").arg(group.places.size() - kMaxPlaces);
  return line;
}

}  // namespace

QStringList mergeRepeatedMessages(const QStringList& messages) {
  std::vector<Group> groups;
  QHash<QString, std::size_t> groupOf;            // by head and tail
  std::vector<std::optional<std::size_t>> order;  // each line: a group, or a message kept as it is
  QStringList kept;
  for (const QString& message : messages) {
    const std::optional<Parts> parts = partsOf(message);
    if (!parts) {
      kept << message;
      order.push_back(std::nullopt);
      continue;
    }
    const QString key = parts->head + QChar(0) + parts->tail;
    auto it = groupOf.find(key);
    if (it == groupOf.end()) {
      it = groupOf.insert(key, groups.size());
      groups.push_back({parts->head, parts->tail, {}, {}, 0, message});
      order.push_back(*it);
    }
    Group& group = groups[*it];
    ++group.messages;
    if (!group.values.contains(parts->place)) group.places << parts->place;
    QStringList& values = group.values[parts->place];
    if (!values.contains(parts->value)) values << parts->value;
  }
  QStringList out;
  qsizetype nextKept = 0;
  for (const std::optional<std::size_t>& line : order) {
    if (!line) {
      out << kept[nextKept++];
      continue;
    }
    const Group& group = groups[*line];
    out << (group.messages == 1 ? group.first : mergedLine(group));
  }
  return out;
}

}  // namespace qor::report
