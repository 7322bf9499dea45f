// How often the nominative of a declined full name comes back right, over a table of surnames of
// varied origin (Russian, Ukrainian, Georgian, Armenian, German, French, Italian, Japanese ...):
// each surname in cases 2 to 6, in a full name whose first name and patronymic stand in the same
// case. The test prints the share of surnames rebuilt right per case, to follow the rules'
// quality from change to change, and lists every miss.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary.h"
#include "name_test_support.h"
#include "nominative.h"

namespace nuvar::detail {
namespace {

using testing::U16;
using testing::U8;

struct Surname {
  bool Man = true;
  std::string Nominative;
  std::array<std::string, 5> Oblique;  // genitive to prepositional
};

std::vector<Surname> ReadSurnames(const std::string& Path) {
  std::vector<Surname> Result;
  std::ifstream In(Path);
  std::string Line;
  while (std::getline(In, Line)) {
    if (Line.empty() || Line.front() == '#') continue;
    std::istringstream Fields(Line);
    std::string SexLetter;
    Surname S;
    Fields >> SexLetter >> S.Nominative;
    for (std::string& Form : S.Oblique) Fields >> Form;
    EXPECT_TRUE(Fields && (SexLetter == "м" || SexLetter == "ж")) << "bad line: " << Line;
    S.Man = SexLetter == "м";
    Result.push_back(std::move(S));
  }
  return Result;
}

// The rest of the full name in cases 2 to 6.
constexpr std::array<std::string_view, 5> kManRest = {"Ивана Ивановича", "Ивану Ивановичу",
                                                      "Ивана Ивановича", "Иваном Ивановичем",
                                                      "Иване Ивановиче"};
constexpr std::array<std::string_view, 5> kWomanRest = {
    "Анны Петровны", "Анне Петровне", "Анну Петровну", "Анной Петровной", "Анне Петровне"};

TEST(NominativeMeasure, SurnamesOfVariedOriginComeBack) {
  const std::vector<Surname> Surnames = ReadSurnames(NUVAR_TEST_DATA "/nominative_surnames.txt");
  ASSERT_FALSE(Surnames.empty());
  CallContext Context(
      std::make_shared<const ExceptionDictionary>(U16(NUVAR_SOURCE_DICT), DictionarySettings{}));
  std::array<int, 5> Right{};
  std::string Misses;
  for (const Surname& S : Surnames) {
    for (std::size_t I = 0; I < S.Oblique.size(); ++I) {
      const auto& Rest = S.Man ? kManRest : kWomanRest;
      const std::string Rebuilt =
          U8(NominativeFIO(Context, U16(S.Oblique[I] + " " + std::string(Rest[I]))));
      const std::string Got = Rebuilt.substr(0, Rebuilt.find(' '));
      if (Got == S.Nominative)
        ++Right[I];
      else
        Misses += "  " + std::string(S.Man ? "м " : "ж ") + S.Oblique[I] + " (case " +
                  std::to_string(I + 2) + ") -> " + Got + ", not " + S.Nominative + "\n";
    }
  }
  std::printf("Surnames rebuilt right, of %zu:", Surnames.size());
  for (std::size_t I = 0; I < Right.size(); ++I)
    std::printf(" case %zu %.1f%%;", I + 2, 100.0 * Right[I] / double(Surnames.size()));
  std::printf("\nMisses:\n%s", Misses.c_str());
}

}  // namespace
}  // namespace nuvar::detail
