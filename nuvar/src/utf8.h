// UTF-8 <-> UTF-16 conversion that never fails: a byte sequence or code unit that is not valid
// becomes the replacement character U+FFFD. Header-only so that the command-line tool, which
// sees only the library's C interface, can share it.
#pragma once

#include <string>
#include <string_view>

namespace nuvar::detail {

inline constexpr char16_t ReplacementChar = 0xFFFD;

inline std::u16string Utf8ToUtf16(std::string_view S) {
  std::u16string Result;
  Result.reserve(S.size());
  size_t I = 0;
  while (I < S.size()) {
    const auto B0 = static_cast<unsigned char>(S[I]);
    if (B0 < 0x80) {
      Result.push_back(B0);
      ++I;
      continue;
    }
    size_t Length = 0;
    char32_t Code = 0;
    char32_t Min = 0;
    if (B0 >= 0xC2 && B0 <= 0xDF) {
      Length = 2, Code = B0 & 0x1F, Min = 0x80;
    } else if (B0 >= 0xE0 && B0 <= 0xEF) {
      Length = 3, Code = B0 & 0x0F, Min = 0x800;
    } else if (B0 >= 0xF0 && B0 <= 0xF4) {
      Length = 4, Code = B0 & 0x07, Min = 0x10000;
    }
    size_t Taken = 1;
    bool Valid = Length != 0;
    while (Valid && Taken < Length) {
      if (I + Taken >= S.size()) {
        Valid = false;
        break;
      }
      const auto B = static_cast<unsigned char>(S[I + Taken]);
      if ((B & 0xC0) != 0x80) {
        Valid = false;
        break;
      }
      Code = (Code << 6) | (B & 0x3F);
      ++Taken;
    }
    if (Valid && (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)))
      Valid = false;
    if (!Valid) {
      // One replacement character for the broken sequence; resume at the byte that broke it.
      Result.push_back(ReplacementChar);
      I += Taken;
      continue;
    }
    if (Code >= 0x10000) {
      Code -= 0x10000;
      Result.push_back(static_cast<char16_t>(0xD800 + (Code >> 10)));
      Result.push_back(static_cast<char16_t>(0xDC00 + (Code & 0x3FF)));
    } else {
      Result.push_back(static_cast<char16_t>(Code));
    }
    I += Length;
  }
  return Result;
}

inline std::string Utf16ToUtf8(std::u16string_view S) {
  std::string Result;
  Result.reserve(S.size() * 2);
  for (size_t I = 0; I < S.size(); ++I) {
    char32_t Code = S[I];
    if (Code >= 0xD800 && Code <= 0xDBFF && I + 1 < S.size() && S[I + 1] >= 0xDC00 &&
        S[I + 1] <= 0xDFFF) {
      Code = 0x10000 + ((Code - 0xD800) << 10) + (S[I + 1] - 0xDC00);
      ++I;
    } else if (Code >= 0xD800 && Code <= 0xDFFF) {
      Code = ReplacementChar;
    }
    if (Code < 0x80) {
      Result.push_back(static_cast<char>(Code));
    } else if (Code < 0x800) {
      Result.push_back(static_cast<char>(0xC0 | (Code >> 6)));
      Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    } else if (Code < 0x10000) {
      Result.push_back(static_cast<char>(0xE0 | (Code >> 12)));
      Result.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
      Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    } else {
      Result.push_back(static_cast<char>(0xF0 | (Code >> 18)));
      Result.push_back(static_cast<char>(0x80 | ((Code >> 12) & 0x3F)));
      Result.push_back(static_cast<char>(0x80 | ((Code >> 6) & 0x3F)));
      Result.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
    }
  }
  return Result;
}

}  // namespace nuvar::detail
