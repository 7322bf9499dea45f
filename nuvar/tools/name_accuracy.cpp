// Prints, for each kind of name in our tables, how many names the library declines right in all
// six cases, with the shipped dictionary and with the rules alone. Optional arguments: the
// tables' folder and the dictionary file. With -v it lists the names it gets wrong.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "dictionary.h"
#include "name_tables.h"

using namespace nuvar::detail;

int main(int Argc, char** Argv) {
  bool Verbose = false;
  std::string Data = NUVAR_TEST_DATA;
  std::string Dictionary = NUVAR_SOURCE_DICT;
  int Positional = 0;
  for (int I = 1; I < Argc; ++I) {
    if (std::strcmp(Argv[I], "-v") == 0)
      Verbose = true;
    else
      (Positional++ == 0 ? Data : Dictionary) = Argv[I];
  }
  auto Shipped =
      std::make_shared<const ExceptionDictionary>(Utf8ToUtf16(Dictionary), DictionarySettings{});
  if (!Shipped->Loaded()) {
    std::fprintf(stderr, "cannot read the dictionary %s\n", Dictionary.c_str());
    return 1;
  }
  CallContext With(Shipped);
  CallContext Without(std::make_shared<const ExceptionDictionary>());
  std::printf("| kind of name | names | right, shipped dictionary | right, rules alone |\n");
  std::printf("|---|---|---|---|\n");
  for (const tables::NameKind& Kind : tables::Kinds) {
    const auto Rows = tables::ReadTable(Data + "/" + std::string(Kind.File));
    if (Rows.empty()) {
      std::fprintf(stderr, "cannot read %s/%s\n", Data.c_str(), std::string(Kind.File).c_str());
      return 1;
    }
    const tables::Score S1 = tables::Measure(With, Kind, Rows);
    const tables::Score S2 = tables::Measure(Without, Kind, Rows);
    std::printf("| %s | %zu | %.1f %% | %.1f %% |\n", std::string(Kind.Title).c_str(), S1.Rows,
                S1.Percent(), S2.Percent());
    if (Verbose)
      for (const auto& Row : Rows) {
        if (!tables::WrongCases(With, Kind, Row).empty())
          std::printf("    wrong with the dictionary: %s\n", Row.Forms[0].c_str());
        if (!tables::WrongCases(Without, Kind, Row).empty())
          std::printf("    wrong without it: %s\n", Row.Forms[0].c_str());
      }
  }
  return 0;
}
