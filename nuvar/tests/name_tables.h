// Our tables of names with their six case forms (nuvar/tests/data/*.tsv), and how well the
// declension rules reproduce them.
//
// Each table holds one kind of name: men's or women's surnames, first names or patronymics. A
// row is the nominative and the five oblique forms, genitive to prepositional, separated by tabs;
// lines starting with "#" and empty lines are comments. The forms were written by hand from the
// grammar of each name's type (Russian, Ukrainian and Belarusian, Polish, Baltic, Georgian and
// Abkhaz, Armenian, Turkic, German, French, Italian, Spanish, English, Jewish, Korean, Japanese,
// double names), not produced by the library.
#pragma once

#include <array>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "call_context.h"
#include "first_names.h"
#include "full_names.h"
#include "patronymics.h"
#include "surnames.h"
#include "utf8.h"

namespace nuvar::detail::tables {

struct NameRow {
  std::array<std::string, 6> Forms;  // nominative .. prepositional, UTF-8
};

using WordDecliner = std::u16string (*)(CallContext&, std::u16string_view, int);

struct NameKind {
  std::string_view Title;  // as the report prints it
  std::string_view File;   // in the data folder
  WordDecliner Decline;
};

inline std::u16string LastNameOfMan(CallContext& C, std::u16string_view W, int Case) {
  return DeclineLastNameM(C, W, Case);
}
inline std::u16string LastNameOfWoman(CallContext& C, std::u16string_view W, int Case) {
  return DeclineLastNameW(C, W, Case);
}

// A patronymic declined in a full name whose sex the caller leaves to the patronymic.
inline std::u16string PatronymicWithSexByIt(CallContext& C, std::u16string_view W, int Case) {
  return DeclineFIO(C, u"", u"", W, Sex::Unknown, Case);
}

inline constexpr std::array<NameKind, 8> Kinds = {{
    {"men's surnames", "surnames_male.tsv", LastNameOfMan},
    {"women's surnames", "surnames_female.tsv", LastNameOfWoman},
    {"men's first names", "first_names_male.tsv", DeclineFirstNameM},
    {"women's first names", "first_names_female.tsv", DeclineFirstNameW},
    {"men's patronymics", "patronymics_male.tsv", DeclineMiddleNameM},
    {"women's patronymics", "patronymics_female.tsv", DeclineMiddleNameW},
    {"men's patronymics, sex by patronymic", "patronymics_male.tsv", PatronymicWithSexByIt},
    {"women's patronymics, sex by patronymic", "patronymics_female.tsv", PatronymicWithSexByIt},
}};

// The rows of one table; none when the file cannot be read.
inline std::vector<NameRow> ReadTable(const std::string& Path) {
  std::vector<NameRow> Rows;
  std::ifstream In(Path);
  std::string Line;
  while (std::getline(In, Line)) {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    if (Line.empty() || Line.front() == '#') continue;
    NameRow Row;
    size_t Start = 0;
    for (size_t I = 0; I < Row.Forms.size(); ++I) {
      const size_t Tab = Line.find('\t', Start);
      Row.Forms[I] = Line.substr(Start, Tab == std::string::npos ? std::string::npos : Tab - Start);
      Start = Tab == std::string::npos ? Line.size() : Tab + 1;
    }
    Rows.push_back(std::move(Row));
  }
  return Rows;
}

// The case numbers (1..6) in which the decliner's form differs from the row.
inline std::vector<int> WrongCases(CallContext& Context, const NameKind& Kind, const NameRow& Row) {
  std::vector<int> Wrong;
  const std::u16string Nominative = Utf8ToUtf16(Row.Forms[0]);
  for (int Case = 1; Case <= 6; ++Case)
    if (Utf16ToUtf8(Kind.Decline(Context, Nominative, Case)) != Row.Forms[Case - 1])
      Wrong.push_back(Case);
  return Wrong;
}

// How many rows of a table come out right in all six cases.
struct Score {
  size_t Rows = 0;
  size_t Right = 0;
  double Percent() const { return Rows == 0 ? 0.0 : 100.0 * Right / Rows; }
};

inline Score Measure(CallContext& Context, const NameKind& Kind, std::span<const NameRow> Rows) {
  Score Result;
  for (const NameRow& Row : Rows) {
    ++Result.Rows;
    if (WrongCases(Context, Kind, Row).empty()) ++Result.Right;
  }
  return Result;
}

}  // namespace nuvar::detail::tables
