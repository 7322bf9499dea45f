// The library's needs from the system on Windows (see platform.h), and where it finds its
// settings there: the registry key HKEY_LOCAL_MACHINE\Software\Nuvar.
//
// The DLL does no work while Windows loads it: code that runs then holds the loader lock, under
// which reading the registry or a file may deadlock. The dictionary is found and loaded by the
// first call that needs it instead (ExceptionDic() sets it up once, safely across threads), and
// answers the same as if it had been loaded at start-up.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwchar>
#include <memory>
#include <optional>

#include "dictionary.h"
#include "dictionary_file.h"
#include "platform.h"
#include "utf8.h"

namespace nuvar::detail {

namespace {

std::wstring Wide(const std::string& Utf8) {
  const std::u16string Text = Utf8ToUtf16(Utf8);
  return std::wstring(Text.begin(), Text.end());
}

std::string Utf8(std::wstring_view Text) {
  return Utf16ToUtf8(std::u16string(Text.begin(), Text.end()));
}

char16_t MapCase(char16_t Ch, DWORD Flag) {
  if (Ch >= 0xD800 && Ch <= 0xDFFF) return Ch;
  const wchar_t In = Ch;
  wchar_t Out = 0;
  // The invariant locale: the same mapping for every user (no Turkish dotless i).
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, Flag, &In, 1, &Out, 1, nullptr, nullptr, 0) != 1)
    return Ch;
  return static_cast<char16_t>(Out);
}

// The folder of the host program's executable: the program that loaded the DLL, not the DLL.
std::string HostProgramDir() {
  std::wstring Path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    if (Length == 0) return {};
    if (Length < Path.size()) {
      Path.resize(Length);
      break;
    }
    Path.resize(Path.size() * 2);  // a long path was cut short: try a larger buffer
  }
  const size_t Slash = Path.find_last_of(L"\\/");
  return Slash == std::wstring::npos ? std::string()
                                     : Utf8(std::wstring_view(Path).substr(0, Slash));
}

// A string value of the key, with %VARIABLES% expanded in an expandable string; none when the
// value is missing or is not a string.
std::optional<std::wstring> ReadString(HKEY Key, const wchar_t* Name) {
  DWORD Type = 0;
  DWORD Size = 0;
  if (RegQueryValueExW(Key, Name, nullptr, &Type, nullptr, &Size) != ERROR_SUCCESS ||
      (Type != REG_SZ && Type != REG_EXPAND_SZ))
    return std::nullopt;
  std::wstring Value(Size / sizeof(wchar_t) + 1, L'\0');
  Size = static_cast<DWORD>(Value.size() * sizeof(wchar_t));
  if (RegQueryValueExW(Key, Name, nullptr, &Type, reinterpret_cast<BYTE*>(Value.data()), &Size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  Value.resize(std::wcslen(Value.c_str()));  // the stored value may or may not end with a zero
  if (Type == REG_EXPAND_SZ) {
    const DWORD Needed = ExpandEnvironmentStringsW(Value.c_str(), nullptr, 0);
    std::wstring Expanded(Needed, L'\0');
    if (Needed > 0 && ExpandEnvironmentStringsW(Value.c_str(), Expanded.data(), Needed) == Needed) {
      Expanded.resize(Needed - 1);
      Value = std::move(Expanded);
    }
  }
  return Value;
}

// AccentPosition as text for the settings parser: a number (DWORD) as its decimal digits, or
// a string as written.
std::optional<std::string> ReadFlag(HKEY Key, const wchar_t* Name) {
  DWORD Number = 0;
  DWORD Size = sizeof Number;
  DWORD Type = 0;
  if (RegQueryValueExW(Key, Name, nullptr, &Type, reinterpret_cast<BYTE*>(&Number), &Size) ==
          ERROR_SUCCESS &&
      Type == REG_DWORD)
    return std::to_string(Number);
  if (const std::optional<std::wstring> Text = ReadString(Key, Name)) return Utf8(*Text);
  return std::nullopt;
}

}  // namespace

char16_t SystemLowerChar(char16_t Ch) {
  return MapCase(Ch, LCMAP_LOWERCASE);
}

char16_t SystemUpperChar(char16_t Ch) {
  return MapCase(Ch, LCMAP_UPPERCASE);
}

bool IsRegularFile(const std::string& Path) {
  const DWORD Attributes = GetFileAttributesW(Wide(Path).c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES &&
         !(Attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

std::optional<std::string> ReadFileBytes(const std::string& Path) {
  // Others may go on reading, writing or renaming the file meanwhile, as with any text file.
  const HANDLE File = CreateFileW(Wide(Path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::unique_ptr<void, decltype(&CloseHandle)> Closer(File, &CloseHandle);
  // Only a file on a disk of sane size is read: a pipe or a device (CON, NUL) is refused at once.
  LARGE_INTEGER Size{};
  if (GetFileType(File) != FILE_TYPE_DISK || !GetFileSizeEx(File, &Size) ||
      Size.QuadPart > static_cast<LONGLONG>(MaxReadableFileSize))
    return std::nullopt;
  std::string Bytes;
  Bytes.reserve(static_cast<size_t>(Size.QuadPart));
  char Chunk[8192];
  for (;;) {
    DWORD Read = 0;
    // A read error counts as a file that cannot be read.
    if (!ReadFile(File, Chunk, sizeof Chunk, &Read, nullptr)) return std::nullopt;
    if (Read == 0) break;
    Bytes.append(Chunk, Read);
    // The file grew while being read: refuse it rather than follow it without end.
    if (Bytes.size() > MaxReadableFileSize) return std::nullopt;
  }
  return Bytes;
}

SettingsSources RealSettingsSources() {
  SettingsSources Sources;
  Sources.HostProgramDir = HostProgramDir();
  // Read-only access: an ordinary user may not open the machine's keys for writing. Each DLL
  // reads the registry view of its own width (the 32-bit one under Wow6432Node for NuvarW.dll
  // of 32 bits).
  const REGSAM View = sizeof(void*) == 4 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
  HKEY Key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Nuvar", 0, KEY_READ | View, &Key) !=
      ERROR_SUCCESS)
    return Sources;
  if (const auto Dir = ReadString(Key, L"ExceptionDicDir"))
    Sources.RegistryValues.emplace_back("ExceptionDicDir", Utf8(*Dir));
  if (const auto Symbol = ReadString(Key, L"AccentSymbol"))
    Sources.RegistryValues.emplace_back("AccentSymbol", Utf8(*Symbol));
  if (const auto Position = ReadFlag(Key, L"AccentPosition"))
    Sources.RegistryValues.emplace_back("AccentPosition", *Position);
  RegCloseKey(Key);
  return Sources;
}

}  // namespace nuvar::detail

#endif
