#include "single_byte_text.h"

#include "fr3_values.h"

#include <array>
#include <vector>

namespace qor::report {

namespace {

// Bytes 0x80-0x9F of Windows-1252; 0xA0-0xFF are those of Latin-1.
constexpr std::array<char16_t, 32> kLatinHigh = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QChar cyrillic(unsigned char byte) {
  return fr3::decodeCp1251Bytes(QString(QChar(byte))).front();
}

char16_t latin(unsigned char byte) {
  return byte >= 0xA0 ? char16_t(byte) : kLatinHigh[byte - 0x80];
}

// The length of the valid UTF-8 sequence starting at `i`, or 0.
int utf8Sequence(const QByteArray& bytes, qsizetype i) {
  const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = at(i);
  if (lead < 0x80) return 1;
  int length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (int k = 1; k < length; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (at(i + k) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

RepairedText repairSingleByteText(const QByteArray& bytes) {
  // First pass: find the stray bytes and judge the code page by how they stand.
  std::vector<bool> stray(static_cast<std::size_t>(bytes.size()), false);
  qsizetype strays = 0, inRuns = 0;
  for (qsizetype i = 0; i < bytes.size();) {
    const int length = utf8Sequence(bytes, i);
    if (length > 0) {
      i += length;
      continue;
    }
    stray[static_cast<std::size_t>(i)] = true;
    ++strays;
    ++i;
  }
  if (strays == 0) return {bytes, {}};
  // A word of single-byte text may hold pairs of bytes that happen to be valid UTF-8 ("ПЕРІОД" in
  // Windows-1251 holds D0 B2, UTF-8 for "в"): a run of non-ASCII bytes with a stray byte in it is
  // read single-byte as a whole.
  for (qsizetype start = 0; start < bytes.size();) {
    if (static_cast<unsigned char>(bytes[start]) < 0x80) {
      ++start;
      continue;
    }
    qsizetype end = start;
    bool hasStray = false;
    for (; end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80; ++end)
      if (stray[static_cast<std::size_t>(end)]) hasStray = true;
    for (qsizetype i = start; hasStray && i < end; ++i) {
      if (!stray[static_cast<std::size_t>(i)]) ++strays;
      stray[static_cast<std::size_t>(i)] = true;
    }
    start = end;
  }
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (!stray[static_cast<std::size_t>(i)]) continue;
    const bool before = i > 0 && static_cast<unsigned char>(bytes[i - 1]) >= 0x80;
    const bool after = i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0x80;
    if (before || after) ++inRuns;
  }
  const bool isCyrillic = inRuns * 2 > strays;

  QString text;
  text.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    if (stray[static_cast<std::size_t>(i)]) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      text.append(isCyrillic ? cyrillic(byte) : QChar(latin(byte)));
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < bytes.size() && !stray[static_cast<std::size_t>(end)]) ++end;
    text.append(QString::fromUtf8(bytes.constData() + i, end - i));
    i = end;
  }
  return {text.toUtf8(),
          isCyrillic ? QStringLiteral("Windows-1251") : QStringLiteral("Windows-1252")};
}

}  // namespace qor::report
