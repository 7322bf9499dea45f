// What the name declension tests share: contexts with no dictionary or with a small one written
// for the test, and UTF-8 in and out so that failures read as Russian text.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "call_context.h"
#include "dictionary.h"
#include "grammar.h"
#include "utf8.h"

namespace nuvar::detail {

// Failures name the sex instead of printing its bytes.
inline void PrintTo(Sex PersonSex, std::ostream* Out) {
  *Out << (PersonSex == Sex::Male ? "Male" : PersonSex == Sex::Female ? "Female" : "Unknown");
}

}  // namespace nuvar::detail

namespace nuvar::detail::testing {

inline std::u16string U16(std::string_view Utf8) {
  return Utf8ToUtf16(Utf8);
}
inline std::string U8(std::u16string_view Utf16) {
  return Utf16ToUtf8(Utf16);
}

// A call that sees no exceptions dictionary: the general rules alone.
inline CallContext ContextWithoutDictionary() {
  return CallContext(std::make_shared<const ExceptionDictionary>());
}

// A call that sees a dictionary made of Text (UTF-8 with the byte-order mark, as the file
// reader accepts it), e.g. "[LastName]\nиванов\n".
inline CallContext ContextWithDictionary(std::string_view Name, std::string_view Text) {
  const std::filesystem::path Dir = NUVAR_TEST_TMP;
  std::filesystem::create_directories(Dir);
  const std::filesystem::path Path = Dir / (std::string(Name) + ".dic");
  std::ofstream(Path, std::ios::binary) << "\xEF\xBB\xBF" << Text;
  auto Dic = std::make_shared<const ExceptionDictionary>(U16(Path.string()), DictionarySettings{});
  return CallContext(std::move(Dic));
}

// The five oblique cases of a word, genitive to prepositional.
using Forms = std::array<std::string, 5>;

// Declines Word into cases 2..6 with Decline(Context, Word, Case).
template <class Decliner>
Forms ObliqueForms(CallContext& Context, std::string_view Word, Decliner Decline) {
  Forms Result;
  for (int Case = 2; Case <= 6; ++Case) Result[Case - 2] = U8(Decline(Context, U16(Word), Case));
  return Result;
}

}  // namespace nuvar::detail::testing
