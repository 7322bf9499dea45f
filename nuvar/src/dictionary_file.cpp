/*
 * Turns the raw bytes of the exceptions file into lower-cased, trimmed entries.
 * DecodeDictionaryText picks UTF-8 or Windows-1251. SplitLines cuts the text at LF. ReadSection
 * finds a section's header line and collects the entries beneath it. The three are meant to be
 * called in that order, and none keeps state between calls.
 */
#include "dictionary_file.h"

#include <array>

#include "text.h"
#include "utf8.h"

namespace nuvar::detail {

namespace {

// Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are А..я in order. 0x98 has no character.
constexpr std::array<char16_t, 64> Cp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Only these three leading bytes select UTF-8; they are stripped before decoding so the mark does
// not become part of the first line.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Gives one char16_t per byte, so the result is exactly as long as the input: a byte below 0x80 is
// kept, 0x80..0xBF goes through the table, and 0xC0..0xFF maps onto a run starting at U+0410 (0xC0
// gives U+0410, 0xFF gives U+044F).
std::u16string DecodeCp1251(std::string_view Bytes) {
  std::u16string Result;
  Result.reserve(Bytes.size());
  for (char C : Bytes) {
    const auto B = static_cast<unsigned char>(C);
    if (B < 0x80)
      Result.push_back(B);
    else if (B < 0xC0)
      Result.push_back(Cp1251High[B - 0x80]);
    else
      Result.push_back(static_cast<char16_t>(0x0410 + (B - 0xC0)));
  }
  return Result;
}

}  // namespace

std::u16string DecodeDictionaryText(std::string_view Bytes) {
  if (Bytes.starts_with(Utf8Bom)) return Utf8ToUtf16(Bytes.substr(Utf8Bom.size()));
  return DecodeCp1251(Bytes);
}

std::vector<std::u16string> SplitLines(std::u16string_view Text) {
  std::vector<std::u16string> Lines;
  size_t Start = 0;
  // A text ending in LF yields no empty last line, because Start then equals the size; "a\r\nb\n"
  // gives "a" and "b", while a blank line in the middle yields an empty string.
  while (Start < Text.size()) {
    size_t End = Text.find(u'\n', Start);
    if (End == std::u16string_view::npos) End = Text.size();
    std::u16string_view Line = Text.substr(Start, End - Start);
    if (Line.ends_with(u'\r')) Line.remove_suffix(1);
    Lines.emplace_back(Line);
    Start = End + 1;
  }
  return Lines;
}

std::vector<std::u16string> ReadSection(const std::vector<std::u16string>& Lines,
                                        std::u16string_view Section) {
  std::u16string Header = u"[";
  Header += Section;
  Header += u"]";
  std::vector<std::u16string> Entries;
  size_t I = 0;
  while (I < Lines.size() && Lines[I] != Header) ++I;
  for (++I; I < Lines.size(); ++I) {
    const std::u16string Line = Trim(LowerCase(Lines[I]));
    if (Line.empty() || Line.front() == u'[') break;
    if (Line.front() == u';') continue;
    // When neither a tab nor ";" occurs, Cut is npos and substr keeps the whole line.
    const size_t Cut = Line.find_first_of(u"\t;");
    Entries.push_back(DeleteSpaces(std::u16string_view(Line).substr(0, Cut)));
  }
  return Entries;
}

}  // namespace nuvar::detail
