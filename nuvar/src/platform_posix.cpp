// The library's needs from the system on Linux and the other POSIX systems (see platform.h).
#ifndef _WIN32

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cwctype>
#include <filesystem>

#include "dictionary.h"
#include "dictionary_file.h"
#include "platform.h"

namespace nuvar::detail {

namespace {

// The C library's Unicode case tables, independent of the host program's locale.
locale_t UnicodeLocale() {
  static const locale_t Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return Locale;
}

template <class Map>
char16_t MapCase(char16_t Ch, Map map) {
  const locale_t Locale = UnicodeLocale();
  if (Locale == locale_t{} || (Ch >= 0xD800 && Ch <= 0xDFFF)) return Ch;
  const wint_t Mapped = map(static_cast<wint_t>(Ch), Locale);
  // Simple mappings stay in the basic plane; keep the character if one ever leaves it.
  return Mapped <= 0xFFFF ? static_cast<char16_t>(Mapped) : Ch;
}

// Find the dictionary and its settings as soon as the library is loaded, before the first call.
[[gnu::constructor]] void LoadDictionaryAtStartup() {
  try {
    ExceptionDic();
  } catch (...) {
    // Out of memory while loading: the first call tries again.
  }
}

}  // namespace

char16_t SystemLowerChar(char16_t Ch) {
  return MapCase(Ch, [](wint_t C, locale_t L) { return towlower_l(C, L); });
}

char16_t SystemUpperChar(char16_t Ch) {
  return MapCase(Ch, [](wint_t C, locale_t L) { return towupper_l(C, L); });
}

bool IsRegularFile(const std::string& Path) {
  std::error_code Error;
  return std::filesystem::is_regular_file(Path, Error);
}

std::optional<std::string> ReadFileBytes(const std::string& Path) {
  // Opened without blocking: a FIFO named like the dictionary must not stall the host program
  // (the dictionary is read while the library loads, before the host's main). Only a regular file
  // of sane size is read; a device such as /dev/zero would otherwise be read until memory runs out.
  const int Fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Fd < 0) return std::nullopt;
  struct Descriptor {
    int Fd;
    ~Descriptor() { ::close(Fd); }
  } const Open{Fd};
  struct stat Info {};
  if (::fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode)) return std::nullopt;
  if (Info.st_size > static_cast<off_t>(MaxReadableFileSize)) return std::nullopt;
  std::string Bytes;
  Bytes.reserve(static_cast<size_t>(Info.st_size));
  char Chunk[8192];
  for (;;) {
    const ssize_t Read = ::read(Fd, Chunk, sizeof Chunk);
    if (Read < 0 && errno == EINTR) continue;
    // A read error counts as a file that cannot be read.
    if (Read < 0) return std::nullopt;
    if (Read == 0) break;
    Bytes.append(Chunk, static_cast<size_t>(Read));
    // The file grew while being read: refuse it rather than follow it without end.
    if (Bytes.size() > MaxReadableFileSize) return std::nullopt;
  }
  return Bytes;
}

}  // namespace nuvar::detail

#endif
