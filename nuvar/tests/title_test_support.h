// Call contexts for the title and department tests: one with an empty dictionary, and one whose
// dictionary is made of a few lines of "Except.dic" text written by the test.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "call_context.h"
#include "dictionary.h"
#include "utf8.h"

namespace nuvar::detail::testing {

inline CallContext EmptyDictionaryContext() {
  return CallContext(std::make_shared<const ExceptionDictionary>());
}

// DicText is UTF-8 in the file's own format, e.g. "[PointAbbreviation]\nзам.\n".
inline CallContext DictionaryContext(std::string_view DicText) {
  static std::atomic<int> Counter{0};
  const std::filesystem::path Dir = NUVAR_TEST_TMP;
  std::filesystem::create_directories(Dir);
  const std::filesystem::path File = Dir / ("titles-" + std::to_string(++Counter) + ".dic");
  {
    std::ofstream Out(File, std::ios::binary);
    Out << "\xEF\xBB\xBF" << DicText;  // a UTF-8 file starts with its byte-order mark
  }
  const std::string Path = File.string();
  auto Dic = std::make_shared<const ExceptionDictionary>(std::u16string(Path.begin(), Path.end()),
                                                         DictionarySettings{});
  std::filesystem::remove(File);
  return CallContext(std::move(Dic));
}

// The dictionary that ships with the library.
inline CallContext ShippedDictionaryContext() {
  return CallContext(std::make_shared<const ExceptionDictionary>(Utf8ToUtf16(NUVAR_SOURCE_DICT),
                                                                 DictionarySettings{}));
}

}  // namespace nuvar::detail::testing
