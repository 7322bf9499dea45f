// What the library needs from the operating system. platform_posix.cpp provides it on Linux
// and the other POSIX systems, platform_windows.cpp on Windows; nothing else in the library
// calls the system directly for these needs.
//
// Paths are UTF-8 strings inside the library; the Windows side turns them into UTF-16 for the
// wide-character file functions, so any file name works whatever the system's code page. Reading
// a whole file (ReadFileBytes of dictionary_file.h) has its two versions there too. The settings
// come from the settings files and the environment on POSIX systems (dictionary_settings.cpp)
// and from the registry on Windows (RealSettingsSources in platform_windows.cpp).
#pragma once

#include <string>

namespace nuvar::detail {

// The separator the library puts between a folder and a file name in the paths it forms (and
// reports through GetExceptionsFileName).
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// Unicode simple case mapping of one 16-bit character, the same whatever the locale of the host
// program; a character without a mapping (or a surrogate half) comes back unchanged. text.h maps
// Latin and Russian letters itself and asks here only for the rest.
char16_t SystemLowerChar(char16_t Ch);
char16_t SystemUpperChar(char16_t Ch);

// Whether Path names an existing regular file (not a folder, a device or a pipe).
bool IsRegularFile(const std::string& Path);

}  // namespace nuvar::detail
