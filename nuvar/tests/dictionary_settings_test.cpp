/*
 * Tests FindExceptionsFile, which turns a SettingsSources value into a DictionaryLocation: the
 * path of an Except.dic (empty when none is found) and the accent settings. A source can be a
 * config file, an environment pair, a registry value, the host program folder or an installed data
 * folder. Each test builds only the sources it needs by hand. Together the tests fix the
 * precedence: later config files override earlier ones key by key, the environment overrides the
 * files, and a dictionary beside the host program beats the configured folder, which beats the
 * data folders in their listed order. FolderWithDictionary gives the tests real folders to find.
 */
#include <gtest/gtest.h>

#include "dictionary.h"
#include "platform.h"
#include "test_files.h"
#include "utf8.h"

namespace nuvar::detail {
namespace {

// A folder holding an Except.dic, for the configured folder or the host program's folder.
std::string FolderWithDictionary(const std::string& Folder) {
  const std::string Path = test::WriteDictionary(u"[LastName]\nпетров\n", Folder + "/Except.dic");
  // test::WriteDictionary returns the full path it wrote, so cutting off the 11 characters of
  // "/Except.dic" leaves the folder. This only holds while the returned path ends in exactly that
  // suffix.
  return Path.substr(0, Path.size() - std::string("/Except.dic").size());
}

TEST(DictionarySettings, DefaultsWithoutAnySource) {
  const DictionaryLocation Location = FindExceptionsFile(SettingsSources{});
  // No folder is searched when none is given, so the name stays empty. The accent defaults to a
  // double quote written before the vowel (position false).
  EXPECT_EQ(Location.FileName, u"");
  EXPECT_EQ(Location.Settings.AccentSymbol, u'"');
  EXPECT_FALSE(Location.Settings.AccentPosition);
}

TEST(DictionarySettings, LaterSourcesOverrideEarlierOnes) {
  const std::string Configured = FolderWithDictionary("configured");
  SettingsSources Sources;
  // system.conf shows that a key under another header ([Other]) and a ";" line are ignored.
  // user.conf is read later and replaces only ExceptionDicDir; it uses CR LF ends and blanks
  // around the value. The absent third file is skipped without failing the call. AccentSymbol and
  // AccentPosition still come from system.conf, so overriding happens per key.
  Sources.ConfigFiles = {
      test::WriteFile("system.conf",
                      "; system-wide\n[Other]\nAccentSymbol = x\n[Nuvar]\nExceptionDicDir = "
                      "/nowhere\nAccentSymbol = '\nAccentPosition = 1\n"),
      test::WriteFile("user.conf", "[Nuvar]\r\nExceptionDicDir =  " + Configured + "/  \r\n"),
      (test::TestDir() / "missing.conf").string(),
  };
  DictionaryLocation Location = FindExceptionsFile(Sources);
  // The value is trimmed to "Configured/", which already ends in a separator, so only "Except.dic"
  // is appended.
  EXPECT_EQ(Location.FileName, Utf8ToUtf16(Configured + "/Except.dic"));
  EXPECT_EQ(Location.Settings.AccentSymbol, u'\'');
  EXPECT_TRUE(Location.Settings.AccentPosition);

  // The environment wins over both files.
  Sources.Environment = {{"NUVAR_ACCENT_SYMBOL", "ё"},
                         {"NUVAR_ACCENT_POSITION", "0"},
                         {"NUVAR_EXCEPTION_DIC_DIR", "/nowhere"}};
  // /nowhere has no Except.dic, yet the result is empty rather than the folder from user.conf. An
  // overridden folder is not tried as a fallback.
  Location = FindExceptionsFile(Sources);
  EXPECT_EQ(Location.FileName, u"");
  // "ё" takes two bytes in UTF-8 but one char16_t unit, so a Cyrillic letter can serve as the
  // accent mark.
  EXPECT_EQ(Location.Settings.AccentSymbol, u'ё');
  EXPECT_FALSE(Location.Settings.AccentPosition);
}

TEST(DictionarySettings, DictionaryBesideTheHostProgramWins) {
  SettingsSources Sources;
  Sources.Environment = {{"NUVAR_EXCEPTION_DIC_DIR", FolderWithDictionary("configured")}};
  Sources.HostProgramDir = FolderWithDictionary("program");
  // Both folders hold an Except.dic; the host program folder is checked first.
  EXPECT_EQ(FindExceptionsFile(Sources).FileName,
            Utf8ToUtf16(Sources.HostProgramDir + PathSeparator + "Except.dic"));
  // A host folder without the file leaves the configured one.
  Sources.HostProgramDir = test::TestDir().string();
  // Here the separator added is PathSeparator, because the environment value does not end in one.
  EXPECT_EQ(FindExceptionsFile(Sources).FileName,
            Utf8ToUtf16(Sources.Environment[0].second + PathSeparator + "Except.dic"));
}

TEST(DictionarySettings, InstalledDataFoldersComeAfterTheHostAndConfiguredFolders) {
  const std::string Empty = test::TestDir().string();
  const std::string Moved = FolderWithDictionary("installation/share/nuvar");
  const std::string Installed = FolderWithDictionary("installed/share/nuvar");
  const std::string Configured = FolderWithDictionary("configured");
  const std::string Host = FolderWithDictionary("program");
  const struct {
    std::string Case;
    std::string HostProgramDir;
    std::string ConfiguredDir;
    std::vector<std::string> DataDirs;
    std::string Expected;
  } Cases[] = {
      {"first data folder", Empty, "", {Moved, Installed}, Moved},
      {"data folder without a dictionary", Empty, "/nowhere", {Empty, Installed}, Installed},
      {"no data folder has one", Empty, "", {Empty, Empty + "/missing"}, ""},
      {"configured folder wins", Empty, Configured, {Moved, Installed}, Configured},
      {"host folder wins", Host, "", {Moved}, Host},
  };
  // Each row sets only its own sources; an empty ConfiguredDir means no environment entry at all.
  // In the second row /nowhere and the first data folder both lack the file, and the search goes
  // on to Installed. Unlike an overridden setting, data folders are tried in turn.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Case);
    SettingsSources Sources;
    Sources.HostProgramDir = C.HostProgramDir;
    if (!C.ConfiguredDir.empty())
      Sources.Environment = {{"NUVAR_EXCEPTION_DIC_DIR", C.ConfiguredDir}};
    Sources.DataDirs = C.DataDirs;
    // An empty Expected stands for "nothing found" and is compared with an empty FileName, not
    // with a bare "Except.dic".
    EXPECT_EQ(FindExceptionsFile(Sources).FileName,
              Utf8ToUtf16(C.Expected.empty() ? "" : C.Expected + PathSeparator + "Except.dic"));
  }
}

TEST(DictionarySettings, UnusableValuesFallBackToDefaults) {
  const struct {
    std::string Symbol;
    std::string Position;
    char16_t ExpectedSymbol;
    bool ExpectedPosition;
  } Cases[] = {
      {"", "", u'"', false},   {"'", "abc", u'\'', false},       {"'", "yes", u'\'', true},
      {"'", "2", u'\'', true}, {"\xFF", "1x", u'\uFFFD', false},
  };
  // An empty symbol keeps the default double quote. "yes" and "2" turn the position on, while
  // "abc" and "1x" leave it off. The single byte "\xFF" is not valid UTF-8 and arrives as U+FFFD
  // rather than making the value unusable.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Symbol + " / " + C.Position);
    SettingsSources Sources;
    Sources.Environment = {{"NUVAR_ACCENT_SYMBOL", C.Symbol},
                           {"NUVAR_ACCENT_POSITION", C.Position}};
    const DictionaryLocation Location = FindExceptionsFile(Sources);
    EXPECT_EQ(Location.Settings.AccentSymbol, C.ExpectedSymbol);
    EXPECT_EQ(Location.Settings.AccentPosition, C.ExpectedPosition);
  }
}

// On Windows the three settings are values of a registry key, the folder usually written with
// backslashes; a folder that already ends in a separator gets no second one.
TEST(DictionarySettings, RegistryValuesNameTheFolderAndTheAccentMark) {
  const std::string Folder = FolderWithDictionary("registry");
  const struct {
    std::string Dir;
    std::string Expected;
  } Cases[] = {
      {Folder, Folder + PathSeparator + "Except.dic"},
      {Folder + PathSeparator, Folder + PathSeparator + "Except.dic"},
      {" " + Folder + "/ ", Folder + "/Except.dic"},
      {Folder + PathSeparator + "missing", ""},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Dir);
    SettingsSources Sources;
    Sources.RegistryValues = {
        {"ExceptionDicDir", C.Dir}, {"AccentSymbol", "'"}, {"AccentPosition", "1"}};
    // Every row expects the registry accent values, even the row whose folder does not exist: the
    // accent settings do not depend on the file being found. The third row keeps its "/" as the
    // separator after the blanks are trimmed.
    const DictionaryLocation Location = FindExceptionsFile(Sources);
    EXPECT_EQ(Location.FileName, Utf8ToUtf16(C.Expected));
    EXPECT_EQ(Location.Settings.AccentSymbol, u'\'');
    EXPECT_TRUE(Location.Settings.AccentPosition);
  }
}

}  // namespace
}  // namespace nuvar::detail
