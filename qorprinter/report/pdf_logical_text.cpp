#include "pdf_logical_text.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace qor::report {

namespace {

bool isRightToLeft(QChar ch) {
  return ch.direction() == QChar::DirR || ch.direction() == QChar::DirAL;
}

// The letters a presentation form is a shape of; other text as it is. The isolated forms of the
// vowel marks are written with a space to carry them, which a reader does not want copied.
// A ligature of right-to-left letters (lam-alef) is given in the reverse order: readers spread a
// ligature's letters over its width and, taking the glyphs of right-to-left text to come from the
// left as most files draw them, read such a ligature's letters backwards; Qt draws them from the
// right, in the order they are read, so the letters reversed come out as typed.
QString lettersOf(const QString& text) {
  QString letters;
  for (const QChar ch : text) {
    switch (ch.decompositionTag()) {
      case QChar::Initial:
      case QChar::Medial:
      case QChar::Final:
      case QChar::Isolated: {
        QString shape = ch.decomposition();
        shape.remove(QLatin1Char(' '));
        if (shape.size() > 1 && std::all_of(shape.begin(), shape.end(), isRightToLeft))
          std::reverse(shape.begin(), shape.end());
        letters += shape.isEmpty() ? QString(ch) : shape;
        break;
      }
      default:
        letters += ch;
    }
  }
  return letters;
}

bool isPresentationForm(QChar ch) {
  const char16_t u = ch.unicode();
  return (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
}

// One glyph code of a ToUnicode map and the text it stands for.
struct Mapping {
  quint32 code = 0;
  int codeDigits = 4;  // the code's width in hex digits, kept as the font wrote it
  QString text;
};

class CMapReader {
 public:
  explicit CMapReader(const QByteArray& body) : body_(body) {}

  // The mappings of every bfchar and bfrange block, or nothing when the map is not understood.
  std::optional<std::vector<Mapping>> read() {
    std::vector<Mapping> mappings;
    while (true) {
      const QByteArray word = next();
      if (word.isEmpty()) return mappings;
      if (word == "beginbfchar") {
        if (!readChars(mappings)) return std::nullopt;
      } else if (word == "beginbfrange") {
        if (!readRanges(mappings)) return std::nullopt;
      }
    }
  }

 private:
  bool readChars(std::vector<Mapping>& mappings) {
    while (true) {
      const QByteArray word = next();
      if (word == "endbfchar") return true;
      const QByteArray target = next();
      if (!isHex(word) || !isHex(target)) return false;
      mappings.push_back({hexValue(word), int(word.size() - 2), utf16(target)});
    }
  }

  bool readRanges(std::vector<Mapping>& mappings) {
    while (true) {
      const QByteArray low = next();
      if (low == "endbfrange") return true;
      const QByteArray high = next();
      const QByteArray target = next();
      if (!isHex(low) || !isHex(high)) return false;
      const quint32 first = hexValue(low);
      const quint32 last = hexValue(high);
      if (last < first || last - first > 0xFFFF) return false;
      const int digits = int(low.size() - 2);
      if (target == "[") {
        for (quint32 code = first;; ++code) {
          const QByteArray item = next();
          if (item == "]") break;
          if (!isHex(item) || code > last) return false;
          mappings.push_back({code, digits, utf16(item)});
        }
      } else if (isHex(target)) {
        // A run of codes to a run of texts that differ in their last unit.
        QString text = utf16(target);
        if (text.isEmpty()) return false;
        for (quint32 code = first; code <= last; ++code) {
          mappings.push_back({code, digits, text});
          text.back() = QChar(char16_t(text.back().unicode() + 1));
        }
      } else {
        return false;
      }
    }
  }

  QByteArray next() {
    while (pos_ < body_.size() && QChar::isSpace(uchar(body_[pos_]))) ++pos_;
    if (pos_ >= body_.size()) return {};
    const qsizetype start = pos_;
    if (body_[pos_] == '<') {
      const qsizetype end = body_.indexOf('>', pos_);
      if (end < 0) return {};
      pos_ = end + 1;
    } else if (body_[pos_] == '[' || body_[pos_] == ']') {
      ++pos_;
    } else {
      while (pos_ < body_.size() && !QChar::isSpace(uchar(body_[pos_])) && body_[pos_] != '<' &&
             body_[pos_] != '[' && body_[pos_] != ']')
        ++pos_;
    }
    return body_.mid(start, pos_ - start);
  }

  static bool isHex(const QByteArray& token) {
    return token.size() >= 3 && token.startsWith('<') && token.endsWith('>');
  }
  static quint32 hexValue(const QByteArray& token) {
    return token.mid(1, token.size() - 2).toUInt(nullptr, 16);
  }
  static QString utf16(const QByteArray& token) {
    const QByteArray digits = token.mid(1, token.size() - 2);
    QString text;
    for (qsizetype i = 0; i + 4 <= digits.size(); i += 4)
      text += QChar(char16_t(digits.mid(i, 4).toUShort(nullptr, 16)));
    return text;
  }

  const QByteArray& body_;
  qsizetype pos_ = 0;
};

QByteArray hex(quint32 value, int digits) {
  return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

// The ToUnicode map with its presentation forms replaced, or nothing when it has none.
std::optional<QByteArray> logicalCMap(const QByteArray& cmap) {
  const QByteArray rangesEnd = "endcodespacerange";
  const qsizetype bodyStart = cmap.indexOf(rangesEnd);
  const qsizetype bodyEnd = cmap.indexOf("endcmap");
  if (bodyStart < 0 || bodyEnd < bodyStart) return std::nullopt;
  const QByteArray body =
      cmap.mid(bodyStart + rangesEnd.size(), bodyEnd - bodyStart - rangesEnd.size());
  std::optional<std::vector<Mapping>> mappings = CMapReader(body).read();
  if (!mappings) return std::nullopt;
  bool changed = false;
  for (Mapping& mapping : *mappings) {
    if (std::none_of(mapping.text.begin(), mapping.text.end(), isPresentationForm)) continue;
    mapping.text = lettersOf(mapping.text);
    changed = true;
  }
  if (!changed) return std::nullopt;
  // Rewritten as single-code entries, at most a hundred to a block as the format allows.
  QByteArray out = cmap.left(bodyStart + rangesEnd.size()) + '\n';
  for (std::size_t i = 0; i < mappings->size(); i += 100) {
    const std::size_t count = std::min<std::size_t>(100, mappings->size() - i);
    out += QByteArray::number(qulonglong(count)) + " beginbfchar\n";
    for (std::size_t k = i; k < i + count; ++k) {
      const Mapping& mapping = (*mappings)[k];
      out += '<' + hex(mapping.code, mapping.codeDigits) + "> <";
      for (const QChar ch : mapping.text) out += hex(ch.unicode(), 4);
      out += ">\n";
    }
    out += "endbfchar\n";
  }
  out += cmap.mid(bodyEnd);
  return out;
}

// Reads a decimal number at `pos`, skipping white space before it.
std::optional<qint64> numberAt(const QByteArray& pdf, qsizetype& pos) {
  while (pos < pdf.size() && QChar::isSpace(uchar(pdf[pos]))) ++pos;
  const qsizetype start = pos;
  while (pos < pdf.size() && pdf[pos] >= '0' && pdf[pos] <= '9') ++pos;
  if (pos == start || pos - start > 12) return std::nullopt;
  return pdf.mid(start, pos - start).toLongLong();
}

struct Replacement {
  qsizetype start = 0;
  qsizetype end = 0;
  QByteArray bytes;
};

// The whole object `number` rewritten with a logical ToUnicode map, or nothing.
std::optional<Replacement> logicalToUnicodeObject(const QByteArray& pdf, qsizetype offset,
                                                  qint64 number) {
  const QByteArray header = QByteArray::number(number) + " 0 obj";
  if (pdf.mid(offset, header.size()) != header) return std::nullopt;
  const qsizetype dictStart = pdf.indexOf("<<", offset);
  const qsizetype streamWord = pdf.indexOf("stream", offset);
  if (dictStart < 0 || streamWord < dictStart) return std::nullopt;
  const QByteArray dictionary = pdf.mid(dictStart, streamWord - dictStart);
  if (dictionary.contains("endobj")) return std::nullopt;  // not a stream object
  // Only a plain stream with a direct length: the map as Qt writes it.
  if (dictionary.contains("/Filter")) return std::nullopt;
  const qsizetype lengthKey = dictionary.indexOf("/Length");
  if (lengthKey < 0) return std::nullopt;
  qsizetype at = lengthKey + 7;
  const std::optional<qint64> length = numberAt(dictionary, at);
  if (!length) return std::nullopt;
  qsizetype dataStart = streamWord + 6;
  if (dataStart < pdf.size() && pdf[dataStart] == '\r') ++dataStart;
  if (dataStart < pdf.size() && pdf[dataStart] == '\n') ++dataStart;
  if (dataStart + *length > pdf.size()) return std::nullopt;
  const qsizetype objectEnd = pdf.indexOf("endobj", dataStart + *length);
  if (objectEnd < 0 ||
      pdf.mid(dataStart + *length, objectEnd - dataStart - *length).trimmed() != "endstream")
    return std::nullopt;
  const std::optional<QByteArray> cmap = logicalCMap(pdf.mid(dataStart, *length));
  if (!cmap) return std::nullopt;
  QByteArray bytes = header + "\n<< /Length " + QByteArray::number(cmap->size()) + " >>\nstream\n" +
                     *cmap + "\nendstream\n";
  return Replacement{offset, objectEnd, std::move(bytes)};
}

}  // namespace

QByteArray withLogicalArabicText(const QByteArray& pdf) {
  // The maps Arabic needs are few and small; most reports have none worth touching.
  std::vector<qint64> maps;
  for (qsizetype at = pdf.indexOf("/ToUnicode"); at >= 0; at = pdf.indexOf("/ToUnicode", at)) {
    at += 10;
    qsizetype pos = at;
    if (const std::optional<qint64> number = numberAt(pdf, pos)) maps.push_back(*number);
  }
  if (maps.empty()) return pdf;

  // The cross-reference table: where every object starts.
  const qsizetype startxrefWord = pdf.lastIndexOf("startxref");
  if (startxrefWord < 0) return pdf;
  qsizetype pos = startxrefWord + 9;
  const std::optional<qint64> xrefOffset = numberAt(pdf, pos);
  const qsizetype afterStartxref = pos;
  if (!xrefOffset || *xrefOffset >= startxrefWord || pdf.mid(*xrefOffset, 4) != "xref") return pdf;
  pos = *xrefOffset + 4;
  const std::optional<qint64> firstObject = numberAt(pdf, pos);
  const std::optional<qint64> count = numberAt(pdf, pos);
  if (firstObject != 0 || !count || *count <= 0) return pdf;
  while (pos < pdf.size() && QChar::isSpace(uchar(pdf[pos]))) ++pos;
  const qsizetype entriesStart = pos;
  constexpr int entrySize = 20;  // "oooooooooo ggggg n \n"
  if (entriesStart + *count * entrySize > startxrefWord) return pdf;
  const auto entryOffset = [&](qint64 object) -> std::optional<qint64> {
    const QByteArray entry = pdf.mid(entriesStart + object * entrySize, entrySize);
    if (entry.size() != entrySize || entry[17] != 'n') return std::nullopt;
    return entry.left(10).toLongLong();
  };

  std::vector<Replacement> replacements;
  std::sort(maps.begin(), maps.end());
  maps.erase(std::unique(maps.begin(), maps.end()), maps.end());
  for (const qint64 object : maps) {
    if (object <= 0 || object >= *count) continue;
    const std::optional<qint64> offset = entryOffset(object);
    if (!offset || *offset >= *xrefOffset) continue;
    if (std::optional<Replacement> replacement = logicalToUnicodeObject(pdf, *offset, object))
      replacements.push_back(std::move(*replacement));
  }
  if (replacements.empty()) return pdf;
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.start < b.start; });
  const auto moved = [&](qint64 offset) {
    qint64 shift = 0;
    for (const Replacement& r : replacements)
      if (r.end <= offset) shift += r.bytes.size() - (r.end - r.start);
    return offset + shift;
  };

  QByteArray out;
  out.reserve(pdf.size() + 4096);
  qsizetype copied = 0;
  for (const Replacement& r : replacements) {
    out += pdf.mid(copied, r.start - copied);
    out += r.bytes;
    copied = r.end;
  }
  out += pdf.mid(copied, entriesStart - copied);
  for (qint64 object = 0; object < *count; ++object) {
    QByteArray entry = pdf.mid(entriesStart + object * entrySize, entrySize);
    if (entry[17] == 'n')
      entry.replace(0, 10,
                    QByteArray::number(moved(entry.left(10).toLongLong())).rightJustified(10, '0'));
    out += entry;
  }
  const qsizetype entriesEnd = entriesStart + *count * entrySize;
  out += pdf.mid(entriesEnd, startxrefWord - entriesEnd);
  out += "startxref\n" + QByteArray::number(moved(*xrefOffset));
  out += pdf.mid(afterStartxref);
  return out;
}

}  // namespace qor::report
