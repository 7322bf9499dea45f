// Files that are not what their names promise: the dictionary and the settings are read while the
// library loads, inside the host program, so a FIFO, a device or a huge file in their place must
// end in a failed load at once, never in a hang or a read without end.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "dictionary.h"
#include "dictionary_file.h"
#include "test_files.h"

namespace nuvar {
namespace {

using detail::ExceptionDictionary;
using detail::ReadFileBytes;

#ifndef _WIN32  // FIFOs and device files are POSIX things
std::string MakeFifo(const std::string& Name) {
  const std::string Path = (test::TestDir() / Name).string();
  std::filesystem::remove(Path);
  EXPECT_EQ(::mkfifo(Path.c_str(), 0600), 0);
  return Path;
}
#endif

// A sparse file just over the size limit: no disk space is used.
std::string MakeOversizedFile(const std::string& Name) {
  const std::string Path = test::WriteFile(Name, "[LastName]\nпетров\n");
  std::filesystem::resize_file(Path, detail::MaxReadableFileSize + 1);
  return Path;
}

TEST(HostileFiles, OnlyRegularFilesOfSaneSizeAreRead) {
  const struct {
    const char* What;
    std::string Path;
  } Cases[] = {
#ifndef _WIN32
      {"a FIFO with no writer", MakeFifo("fifo.dic")},
      {"an endless device", "/dev/zero"},
#else
      {"a device", "NUL"},
#endif
      {"a file over the size limit", MakeOversizedFile("huge.dic")},
      {"a folder", test::TestDir().string()},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    EXPECT_FALSE(ReadFileBytes(Case.Path).has_value());
    EXPECT_FALSE(ExceptionDictionary(detail::Utf8ToUtf16(Case.Path), {}).Loaded());
  }
  // A file exactly at the limit is still read.
  const std::string AtLimit = test::WriteFile("limit.dic", "x");
  std::filesystem::resize_file(AtLimit, detail::MaxReadableFileSize);
  EXPECT_EQ(ReadFileBytes(AtLimit).value_or("").size(), detail::MaxReadableFileSize);
  std::filesystem::remove(AtLimit);
}

#ifndef _WIN32
TEST(HostileFiles, SettingsFilesThatCannotBeReadLeaveTheDefaults) {
  detail::SettingsSources Sources;
  Sources.ConfigFiles = {MakeFifo("nuvar.conf"), "/dev/zero", MakeOversizedFile("huge.conf")};
  const detail::DictionaryLocation Location = detail::FindExceptionsFile(Sources);
  EXPECT_EQ(Location.FileName, u"");
  EXPECT_EQ(Location.Settings.AccentSymbol, u'"');
  EXPECT_FALSE(Location.Settings.AccentPosition);
}

TEST(HostileFiles, AFifoBesideTheHostProgramDoesNotHideTheConfiguredDictionary) {
  const std::filesystem::path Program = test::TestDir() / "program";
  std::filesystem::create_directories(Program);
  std::filesystem::remove(Program / "Except.dic");
  ASSERT_EQ(::mkfifo((Program / "Except.dic").c_str(), 0600), 0);
  const std::string Configured = test::WriteDictionary(u"[LastName]\nпетров\n", "conf/Except.dic");

  detail::SettingsSources Sources;
  Sources.HostProgramDir = Program.string();
  Sources.Environment = {
      {"NUVAR_EXCEPTION_DIC_DIR", std::filesystem::path(Configured).parent_path().string()}};
  EXPECT_EQ(detail::FindExceptionsFile(Sources).FileName, detail::Utf8ToUtf16(Configured));
}
#endif

}  // namespace
}  // namespace nuvar
