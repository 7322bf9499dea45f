// nuvar: try the declension library from a shell.
//
//   nuvar [--dict FILE] COMMAND [--case N] [--sex m|f] [--batch] [TEXT...]
//
// One sub-command per exported function. Texts are UTF-8 in and out. With --batch the texts come
// from standard input, one request per line, and every request gets exactly one answer line
// (empty when the call failed; the reason goes to standard error), so whole lists can be
// declined. Exit status: 0 all calls succeeded, 1 some call returned an error code, 2 bad usage.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../src/utf8.h"
#include "nuvarw.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

using nuvar::detail::Utf16ToUtf8;
using nuvar::detail::Utf8ToUtf16;

// What one call of the library is given.
struct Request {
  std::vector<std::u16string> Texts;
  int32_t CaseNumber = 0;
  bool Male = false;
};

// What one call gives back: the library's result code and the text to print.
struct Answer {
  int32_t Code = NUVAR_OK;
  std::string Text;
};

// How many text arguments a command takes. A command with one text joins all its words with
// single spaces ("главный бухгалтер"); commands with several texts take them as separate
// arguments (in batch mode: separated by tabs, or by blanks when the line has no tab and the
// texts are single words). Two phrases (a job title and its department) need a tab between them.
enum class Texts { None, One, Two, TwoOrThree, TwoPhrases };

struct Command {
  std::string_view Name;
  std::string_view Export;
  std::string_view Arguments;
  bool NeedsCase;
  bool NeedsSex;
  Texts TextCount;
  std::function<Answer(const Request&)> Run;
};

// Calls a function that fills a buffer, growing the buffer until the result fits.
Answer CallWithBuffer(const std::function<int32_t(char16_t*, int32_t*)>& Call) {
  for (int32_t Capacity = 256;; Capacity *= 4) {
    std::u16string Buffer(static_cast<size_t>(Capacity) + 1, u'\0');
    int32_t BufLen = Capacity;
    const int32_t Code = Call(Buffer.data(), &BufLen);
    if (Code == NUVAR_BUFFER_TOO_SMALL && Capacity < (1 << 24)) continue;
    if (Code != NUVAR_OK) return {Code, {}};
    Buffer.resize(static_cast<size_t>(BufLen));
    return {Code, Utf16ToUtf8(Buffer)};
  }
}

const char16_t* Text(const Request& R, size_t I) {
  return I < R.Texts.size() ? R.Texts[I].c_str() : u"";
}

Answer Flag(bool Value) {
  return {NUVAR_OK, Value ? "true" : "false"};
}

// Sub-commands, one row each: name, export, arguments, --case, --sex, texts, call.
const std::vector<Command>& Commands() {
  static const std::vector<Command> Table = {
      {"fio", "GetFIONuvar", "SURNAME FIRST-NAME [PATRONYMIC]", true, true, Texts::TwoOrThree,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetFIONuvar(Text(R, 0), Text(R, 1), Text(R, 2), R.Male, R.CaseNumber, B, L);
         });
       }},
      {"fio-as", "GetFIONuvarAS", "SURNAME FIRST-NAME PATRONYMIC", true, false, Texts::TwoOrThree,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetFIONuvarAS(Text(R, 0), Text(R, 1), Text(R, 2), R.CaseNumber, B, L);
         });
       }},
      {"fio-fs", "GetFIONuvarFS", "FULL NAME", true, true, Texts::One,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetFIONuvarFS(Text(R, 0), R.Male, R.CaseNumber, B, L);
         });
       }},
      {"fio-fsas", "GetFIONuvarFSAS", "FULL NAME", true, false, Texts::One,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetFIONuvarFSAS(Text(R, 0), R.CaseNumber, B, L);
         });
       }},
      {"if", "GetIFNuvar", "FIRST-NAME SURNAME", true, true, Texts::Two,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetIFNuvar(Text(R, 0), Text(R, 1), R.Male, R.CaseNumber, B, L);
         });
       }},
      {"if-fs", "GetIFNuvarFS", "FIRST-NAME(S) SURNAME", true, true, Texts::One,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetIFNuvarFS(Text(R, 0), R.Male, R.CaseNumber, B, L);
         });
       }},
      {"nominative", "GetNominativeNuvar", "FULL NAME", false, false, Texts::One,
       [](const Request& R) {
         return CallWithBuffer(
             [&](char16_t* B, int32_t* L) { return GetNominativeNuvar(Text(R, 0), B, L); });
       }},
      {"case", "GetNuvarID", "FULL NAME", false, false, Texts::One,
       [](const Request& R) {
         return Answer{NUVAR_OK, std::to_string(GetNuvarID(Text(R, 0)))};
       }},
      {"appointment", "GetAppointmentNuvar", "JOB TITLE", true, false, Texts::One,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetAppointmentNuvar(Text(R, 0), R.CaseNumber, B, L);
         });
       }},
      {"office", "GetOfficeNuvar", "DEPARTMENT", true, false, Texts::One,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetOfficeNuvar(Text(R, 0), R.CaseNumber, B, L);
         });
       }},
      {"full-appointment", "GetFullAppointmentNuvar", "JOB-TITLE DEPARTMENT", true, false,
       Texts::TwoPhrases,
       [](const Request& R) {
         return CallWithBuffer([&](char16_t* B, int32_t* L) {
           return GetFullAppointmentNuvar(Text(R, 0), Text(R, 1), R.CaseNumber, B, L);
         });
       }},
      {"sex", "GetSex", "PATRONYMIC", false, false, Texts::One,
       [](const Request& R) {
         return Answer{NUVAR_OK, std::to_string(GetSex(Text(R, 0)))};
       }},
      {"parts", "GetFIOParts", "FULL NAME", false, false, Texts::One,
       [](const Request& R) {
         std::u16string Last(1024, u'\0'), First(1024, u'\0'), Middle(1024, u'\0');
         TFIOParts Parts{Last.data(), First.data(), Middle.data(), 1023, 1023, 1023};
         const int32_t Code = GetFIOParts(Text(R, 0), &Parts);
         if (Code != NUVAR_OK) return Answer{Code, {}};
         Last.resize(static_cast<size_t>(Parts.LastNameLen));
         First.resize(static_cast<size_t>(Parts.FirstNameLen));
         Middle.resize(static_cast<size_t>(Parts.MiddleNameLen));
         return Answer{NUVAR_OK,
                       Utf16ToUtf8(Last) + "\t" + Utf16ToUtf8(First) + "\t" + Utf16ToUtf8(Middle)};
       }},
      {"dictionary", "GetExceptionsFileName", "", false, false, Texts::None,
       [](const Request&) { return CallWithBuffer(GetExceptionsFileName); }},
      {"reload", "UpdateExceptions", "", false, false, Texts::None,
       [](const Request&) { return Flag(UpdateExceptions()); }},
      {"set-dictionary", "SetDictionary", "FILE", false, false, Texts::One,
       [](const Request& R) { return Flag(SetDictionary(Text(R, 0))); }},
  };
  return Table;
}

std::string_view CodeMeaning(int32_t Code) {
  switch (Code) {
    case NUVAR_INVALID_CASE:
      return "invalid case number (use 1..6)";
    case NUVAR_INVALID_SEX:
      return "invalid sex";
    case NUVAR_BUFFER_TOO_SMALL:
    case NUVAR_FIRST_NAME_BUFFER_TOO_SMALL:
    case NUVAR_MIDDLE_NAME_BUFFER_TOO_SMALL:
      return "result too long";
    default:
      return "the library could not finish the call";
  }
}

void PrintUsage(std::ostream& Out) {
  Out << "usage: nuvar [--dict FILE] COMMAND [--case N] [--sex m|f] [--batch] [TEXT...]\n\n"
         "Cases: 1 nominative, 2 genitive, 3 dative, 4 accusative, 5 instrumental,\n"
         "6 prepositional. Sex: m (or м) for a man, f (or ж) for a woman.\n"
         "--batch reads one request per line from standard input and prints one answer per\n"
         "line; several texts on a line are separated by tabs (or blanks when there is no tab).\n\n"
         "Commands:\n";
  for (const Command& C : Commands()) {
    std::string Line = "  " + std::string(C.Name);
    if (C.NeedsCase) Line += " --case N";
    if (C.NeedsSex) Line += " --sex m|f";
    if (!C.Arguments.empty()) Line += " " + std::string(C.Arguments);
    Out << Line << std::string(Line.size() < 58 ? 58 - Line.size() : 1, ' ') << C.Export << "\n";
  }
}

struct UsageError {
  std::string Message;
};

// The texts of one request from its words, as the command expects them.
std::vector<std::u16string> ShapeTexts(const Command& C, const std::vector<std::string>& Words) {
  std::vector<std::u16string> Result;
  switch (C.TextCount) {
    case Texts::None:
      if (!Words.empty()) throw UsageError{std::string(C.Name) + " takes no text"};
      return Result;
    case Texts::One: {
      std::string Joined;
      for (const std::string& W : Words) Joined += (Joined.empty() ? "" : " ") + W;
      if (Joined.empty())
        throw UsageError{std::string(C.Name) + " needs " + std::string(C.Arguments)};
      Result.push_back(Utf8ToUtf16(Joined));
      return Result;
    }
    case Texts::Two:
    case Texts::TwoPhrases:
    case Texts::TwoOrThree: {
      const size_t Max = C.TextCount == Texts::TwoOrThree ? 3 : 2;
      if (Words.size() < 2 || Words.size() > Max)
        throw UsageError{std::string(C.Name) + " needs " + std::string(C.Arguments)};
      for (const std::string& W : Words) Result.push_back(Utf8ToUtf16(W));
      return Result;
    }
  }
  return Result;
}

std::vector<std::string> SplitAt(std::string_view Line, std::string_view Separators) {
  std::vector<std::string> Words;
  size_t I = 0;
  while (I <= Line.size()) {
    const size_t End = std::min(Line.find_first_of(Separators, I), Line.size());
    if (End > I) Words.emplace_back(Line.substr(I, End - I));
    I = End + 1;
  }
  return Words;
}

// The words of a batch line: tab-separated fields, or blank-separated words when a command with
// several texts gets a line without tabs.
std::vector<std::string> BatchWords(const Command& C, std::string_view Line) {
  if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
  if (Line.find('\t') != std::string_view::npos || C.TextCount == Texts::One ||
      C.TextCount == Texts::TwoPhrases)
    return SplitAt(Line, "\t");
  return SplitAt(Line, " ");
}

// Runs one request and prints its answer line; false when the library returned an error code.
bool RunOne(const Command& C, Request R) {
  const Answer A = C.Run(R);
  std::cout << A.Text << "\n";
  if (A.Code == NUVAR_OK) return true;
  std::cerr << "nuvar: " << C.Export << " returned " << A.Code << ": " << CodeMeaning(A.Code)
            << "\n";
  return false;
}

int Run(std::span<char* const> Args) {
  std::optional<std::string> Dictionary;
  const Command* Chosen = nullptr;
  std::optional<int32_t> CaseNumber;
  std::optional<bool> Male;
  bool Batch = false;
  std::vector<std::string> Words;

  auto Value = [&](size_t& I) -> std::string {
    if (I + 1 >= Args.size()) throw UsageError{std::string(Args[I]) + " needs a value"};
    return Args[++I];
  };
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string_view Arg = Args[I];
    if (Arg == "--help" || Arg == "-h") {
      PrintUsage(std::cout);
      return 0;
    } else if (Arg == "--dict") {
      Dictionary = Value(I);
    } else if (Arg == "--case") {
      const std::string Number = Value(I);
      char* End = nullptr;
      const long Parsed = std::strtol(Number.c_str(), &End, 10);
      if (Number.empty() || *End != '\0' || Parsed < INT32_MIN || Parsed > INT32_MAX)
        throw UsageError{"--case needs a number, got '" + Number + "'"};
      CaseNumber = static_cast<int32_t>(Parsed);
    } else if (Arg == "--sex") {
      const std::string Sex = Value(I);
      if (Sex == "m" || Sex == "м")
        Male = true;
      else if (Sex == "f" || Sex == "ж")
        Male = false;
      else
        throw UsageError{"--sex must be m or f, got '" + Sex + "'"};
    } else if (Arg == "--batch") {
      Batch = true;
    } else if (Arg == "--") {
      for (++I; I < Args.size(); ++I) Words.emplace_back(Args[I]);
    } else if (Arg.starts_with("--")) {
      throw UsageError{"unknown option " + std::string(Arg)};
    } else if (Chosen == nullptr) {
      for (const Command& C : Commands())
        if (C.Name == Arg) Chosen = &C;
      if (Chosen == nullptr) throw UsageError{"unknown command '" + std::string(Arg) + "'"};
    } else {
      Words.emplace_back(Arg);
    }
  }
  if (Chosen == nullptr) throw UsageError{"no command given"};
  if (Chosen->NeedsCase && !CaseNumber)
    throw UsageError{std::string(Chosen->Name) + " needs --case N"};
  if (Chosen->NeedsSex && !Male) throw UsageError{std::string(Chosen->Name) + " needs --sex m|f"};
  if (Batch && !Words.empty()) throw UsageError{"--batch takes its texts from standard input"};

  if (Dictionary && !SetDictionary(Utf8ToUtf16(*Dictionary).c_str())) {
    std::cerr << "nuvar: cannot read the dictionary " << *Dictionary << "\n";
    return 2;
  }

  Request R;
  R.CaseNumber = CaseNumber.value_or(0);
  R.Male = Male.value_or(false);
  if (!Batch) {
    R.Texts = ShapeTexts(*Chosen, Words);
    return RunOne(*Chosen, R) ? 0 : 1;
  }
  bool AllGood = true;
  std::string Line;
  for (size_t LineNumber = 1; std::getline(std::cin, Line); ++LineNumber) {
    try {
      R.Texts = ShapeTexts(*Chosen, BatchWords(*Chosen, Line));
      AllGood = RunOne(*Chosen, R) && AllGood;
    } catch (const UsageError& Error) {
      std::cout << "\n";
      std::cerr << "nuvar: line " << LineNumber << ": " << Error.Message << "\n";
      AllGood = false;
    }
  }
  return AllGood ? 0 : 1;
}

#ifdef _WIN32
// Windows hands a program its arguments in the ANSI code page, which cannot hold every name:
// take the UTF-16 command line instead, and show UTF-8 output correctly in a console.
std::vector<std::string> Utf8Arguments(int, char**) {
  SetConsoleOutputCP(CP_UTF8);
  int Count = 0;
  wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &Count);
  std::vector<std::string> Result;
  for (int I = 0; Wide != nullptr && I < Count; ++I)
    Result.push_back(Utf16ToUtf8(reinterpret_cast<const char16_t*>(Wide[I])));
  LocalFree(Wide);
  return Result;
}
#else
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> Arguments = Utf8Arguments(argc, argv);
  std::vector<char*> Pointers;
  for (std::string& A : Arguments) Pointers.push_back(A.data());
  try {
    return Run(std::span<char* const>(Pointers).subspan(Pointers.empty() ? 0 : 1));
  } catch (const UsageError& Error) {
    std::cerr << "nuvar: " << Error.Message << "\n";
    PrintUsage(std::cerr);
    return 2;
  }
}
