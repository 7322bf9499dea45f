// Finding the exceptions dictionary and its settings when the library starts.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "dictionary.h"
#include "dictionary_file.h"
#include "platform.h"
#include "text.h"
#include "utf8.h"

namespace nuvar::detail {

namespace {

constexpr std::string_view DictionaryFileName = "Except.dic";

// The three settings as text, each present once any source has set it.
struct RawSettings {
  std::optional<std::string> ExceptionDicDir;
  std::optional<std::string> AccentSymbol;
  std::optional<std::string> AccentPosition;

  // Accepts both the settings-file key and the environment variable name for each setting, so one
  // RawSettings gathers every source; a later call overwrites an earlier one, and an unknown key
  // is ignored.
  void Set(std::string_view Key, std::string Value) {
    if (Key == "ExceptionDicDir" || Key == "NUVAR_EXCEPTION_DIC_DIR")
      ExceptionDicDir = std::move(Value);
    else if (Key == "AccentSymbol" || Key == "NUVAR_ACCENT_SYMBOL")
      AccentSymbol = std::move(Value);
    else if (Key == "AccentPosition" || Key == "NUVAR_ACCENT_POSITION")
      AccentPosition = std::move(Value);
  }
};

// Every byte up to 32 counts as blank, which also strips tabs and the CR left by CR LF line ends.
std::string_view TrimBlanks(std::string_view S) {
  while (!S.empty() && static_cast<unsigned char>(S.front()) <= 32) S.remove_prefix(1);
  while (!S.empty() && static_cast<unsigned char>(S.back()) <= 32) S.remove_suffix(1);
  return S;
}

// Reads the keys of section [Nuvar] of an INI-style settings file into Raw.
void ReadConfigFile(const std::string& Path, RawSettings& Raw) {
  const std::optional<std::string> Bytes = ReadFileBytes(Path);
  // A file that is missing, unreadable or too large leaves Raw as it was.
  if (!Bytes) return;
  std::string_view Text = *Bytes;
  bool InSection = false;
  while (!Text.empty()) {
    // On the last line without LF, find gives npos, so End is clamped to the size and the view is
    // emptied below.
    const size_t End = std::min(Text.find('\n'), Text.size());
    const std::string_view Line = TrimBlanks(Text.substr(0, End));
    Text.remove_prefix(std::min(End + 1, Text.size()));
    if (Line.empty() || Line.front() == ';' || Line.front() == '#') continue;
    if (Line.front() == '[') {
      // The match is exact and case-sensitive; any other header closes the section, and a later
      // "[Nuvar]" opens it again.
      InSection = Line == "[Nuvar]";
      continue;
    }
    const size_t Equals = Line.find('=');
    // Lines outside [Nuvar] and lines without "=" are skipped; the key and value are trimmed
    // separately, so "AccentSymbol = '" gives the value "'".
    if (!InSection || Equals == std::string_view::npos) continue;
    Raw.Set(TrimBlanks(Line.substr(0, Equals)), std::string(TrimBlanks(Line.substr(Equals + 1))));
  }
}

// A Boolean setting: a non-zero integer (or yes/true/on) is true, anything else false.
bool ParseFlag(std::string_view Value) {
  Value = TrimBlanks(Value);
  if (Value == "true" || Value == "yes" || Value == "on") return true;
  char* End = nullptr;
  const std::string Text(Value);
  // "1" and "12" are true, while "0", "", "TRUE" and "1x" are false: strtol must consume the whole
  // text and give a non-zero number, and the words are matched in lower case only.
  const long Number = std::strtol(Text.c_str(), &End, 10);
  return !Text.empty() && End != nullptr && *End == '\0' && Number != 0;
}

bool FileExists(const std::string& Path) {
  return IsRegularFile(Path);
}

}  // namespace

// Where the settings are kept on POSIX systems; on Windows, in the registry (platform_windows.cpp).
#ifndef _WIN32
SettingsSources RealSettingsSources() {
  SettingsSources Sources;
  Sources.ConfigFiles.push_back("/etc/nuvar/nuvar.conf");
  // Without XDG_CONFIG_HOME, the user file is looked for under $HOME/.config; with neither
  // variable set, only the system file is read.
  if (const char* ConfigHome = std::getenv("XDG_CONFIG_HOME"); ConfigHome && *ConfigHome)
    Sources.ConfigFiles.push_back(std::string(ConfigHome) + "/nuvar/nuvar.conf");
  else if (const char* Home = std::getenv("HOME"); Home && *Home)
    Sources.ConfigFiles.push_back(std::string(Home) + "/.config/nuvar/nuvar.conf");
  for (const char* Name :
       {"NUVAR_EXCEPTION_DIC_DIR", "NUVAR_ACCENT_SYMBOL", "NUVAR_ACCENT_POSITION"})
    if (const char* Value = std::getenv(Name)) Sources.Environment.emplace_back(Name, Value);
  std::error_code Error;
  // Resolving /proc/self/exe gives the running executable; if that fails, HostProgramDir stays
  // empty and the lookup beside the program is skipped.
  const std::filesystem::path Exe = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (!Error) Sources.HostProgramDir = Exe.parent_path().string();
  return Sources;
}
#endif

DictionaryLocation FindExceptionsFile(const SettingsSources& Sources) {
  RawSettings Raw;
  // The sources are applied in increasing priority, so the environment overrides the registry
  // values and the registry overrides the files.
  for (const std::string& Path : Sources.ConfigFiles) ReadConfigFile(Path, Raw);
  for (const auto& [Name, Value] : Sources.RegistryValues) Raw.Set(Name, Value);
  for (const auto& [Name, Value] : Sources.Environment) Raw.Set(Name, Value);

  DictionaryLocation Location;
  if (Raw.AccentSymbol && !Raw.AccentSymbol->empty())
    Location.Settings.AccentSymbol = Utf8ToUtf16(*Raw.AccentSymbol).front();
  if (Raw.AccentPosition) Location.Settings.AccentPosition = ParseFlag(*Raw.AccentPosition);

  std::string Path;
  if (Raw.ExceptionDicDir) {
    std::string Dir(TrimBlanks(*Raw.ExceptionDicDir));
    if (!Dir.empty()) {
      // A separator is added unless the folder already ends with one, so "/opt/nuvar" and
      // "/opt/nuvar/" name the same file.
      if (!Dir.ends_with('/') && !Dir.ends_with(PathSeparator)) Dir += PathSeparator;
      // The configured folder counts only when Except.dic is a regular file there; otherwise Path
      // stays empty.
      if (FileExists(Dir + std::string(DictionaryFileName)))
        Path = Dir + std::string(DictionaryFileName);
    }
  }
  // A dictionary shipped beside the host program wins over the configured folder.
  if (!Sources.HostProgramDir.empty()) {
    const std::string Beside =
        Sources.HostProgramDir + PathSeparator + std::string(DictionaryFileName);
    // When it exists, the file beside the executable replaces any path found in the configured
    // folder.
    if (FileExists(Beside)) Path = Beside;
  }
  // An empty Path gives an empty FileName, meaning that no dictionary was found.
  Location.FileName = Utf8ToUtf16(Path);
  return Location;
}

DictionaryLocation FindExceptionsFile() {
  return FindExceptionsFile(RealSettingsSources());
}

}  // namespace nuvar::detail
