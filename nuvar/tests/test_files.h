// Small dictionary and settings files that tests write for themselves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "dictionary.h"
#include "utf8.h"

namespace nuvar::test {

// Windows-1251 bytes of a text written in ASCII and Russian letters.
inline std::string ToCp1251(std::u16string_view Text) {
  std::string Bytes;
  for (char16_t Ch : Text) {
    if (Ch < 0x80)
      Bytes.push_back(static_cast<char>(Ch));
    else if (Ch >= 0x0410 && Ch <= 0x044F)
      Bytes.push_back(static_cast<char>(0xC0 + (Ch - 0x0410)));
    else if (Ch == u'ё')
      Bytes.push_back(static_cast<char>(0xB8));
    else if (Ch == u'Ё')
      Bytes.push_back(static_cast<char>(0xA8));
    else
      ADD_FAILURE() << "no Windows-1251 byte for U+" << std::hex << int(Ch);
  }
  return Bytes;
}

// A folder of its own for each test, under the build tree.
inline std::filesystem::path TestDir() {
  const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path Dir = std::filesystem::path(NUVAR_TEST_TMP) /
                              (std::string(Info->test_suite_name()) + "." + Info->name());
  std::filesystem::create_directories(Dir);
  return Dir;
}

// Writes Bytes to Name in the test's folder and returns the full path.
inline std::string WriteFile(const std::string& Name, std::string_view Bytes) {
  const std::filesystem::path Path = TestDir() / Name;
  std::filesystem::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Bytes;
  return Path.string();
}

// Writes a dictionary in Windows-1251, the format the library ships.
inline std::string WriteDictionary(std::u16string_view Text,
                                   const std::string& Name = "Except.dic") {
  return WriteFile(Name, ToCp1251(Text));
}

// Loads a dictionary text into an ExceptionDictionary.
inline detail::ExceptionDictionary LoadDictionary(std::u16string_view Text,
                                                  detail::DictionarySettings Settings = {}) {
  return detail::ExceptionDictionary(detail::Utf8ToUtf16(WriteDictionary(Text)), Settings);
}

// Makes the library use another dictionary for the length of a test and restores the one it
// had.
class ScopedDictionary {
 public:
  explicit ScopedDictionary(std::u16string FileName)
      : previous_(detail::ExceptionDic().Snapshot()->FileName()) {
    detail::ExceptionDic().SetDictionary(std::move(FileName));
  }
  ~ScopedDictionary() { detail::ExceptionDic().SetDictionary(previous_); }
  ScopedDictionary(const ScopedDictionary&) = delete;
  ScopedDictionary& operator=(const ScopedDictionary&) = delete;

 private:
  std::u16string previous_;
};

}  // namespace nuvar::test
