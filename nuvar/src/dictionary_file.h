// Reading "Except.dic".
//
// The file is single-byte Windows-1251 text, or UTF-8 when it starts with the UTF-8 byte-order
// mark; lines end with CR LF or LF. A section starts at its header line, "[" + name + "]" with
// nothing else on the line, and runs up to the first line that is empty after trimming or begins
// with "[", or to the end of the file. Each line is lower-cased and trimmed; a line beginning with
// ";" is a comment and does not end the section; otherwise the entry is the line up to the first
// tab or ";", with every space removed ("Лев = Льв ; note" gives "лев=льв"). If a header occurs
// twice, only the first section is read. Lines outside sections are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::detail {

// Dictionaries and settings files larger than this are refused as damaged or not ours.
inline constexpr size_t MaxReadableFileSize = 64u * 1024 * 1024;

// The whole file, or none when it cannot be opened or read, is not a regular file (a folder, a
// FIFO, a device) or is larger than MaxReadableFileSize. Never blocks.
std::optional<std::string> ReadFileBytes(const std::string& Path);

// Decodes the file's bytes; never fails (a byte with no character becomes U+FFFD).
std::u16string DecodeDictionaryText(std::string_view Bytes);

// The lines of a text, without their line ends.
std::vector<std::u16string> SplitLines(std::u16string_view Text);

// The entries of one section, in file order (repeats included).
std::vector<std::u16string> ReadSection(const std::vector<std::u16string>& Lines,
                                        std::u16string_view Section);

}  // namespace nuvar::detail
