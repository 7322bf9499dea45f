// Public reference data of declined names, read where it lies beside the project (it is not ours
// to ship), and how the library's rules score on it.
//
// Three gzip-compressed, tab-separated files with a header line each:
//   firstnames.tsv.gz       lemma, word, grammemes ("мр,ед,рд": sex мр/жр/мр-жр, number, case
//                           им рд дт вн тв пр), upper case;
//   surnames.tsv.gz         kind (surname/patronymic), sex (m/f), lemma, case 1..6, expected form;
//   patronymics.sex.tsv.gz  lemma, gender (мр/жр).
// Every row is one form of one name. Forms compare without regard to letter case, since the
// first names are written in capitals; ё and е stay different letters.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "call_context.h"
#include "case_detection.h"
#include "first_names.h"
#include "grammar.h"
#include "name_parsing.h"
#include "nominative.h"
#include "patronymics.h"
#include "surnames.h"
#include "text.h"
#include "utf8.h"

namespace nuvar::detail::reference {

enum class NameKind { FirstName, Surname, Patronymic };

inline constexpr std::array<NameKind, 3> Kinds = {NameKind::FirstName, NameKind::Surname,
                                                  NameKind::Patronymic};

inline const char* KindTitle(NameKind Kind) {
  switch (Kind) {
    case NameKind::FirstName:
      return "first names";
    case NameKind::Surname:
      return "surnames";
    case NameKind::Patronymic:
      return "patronymics";
  }
  return "";
}

// One form of one name: the nominative, the case asked for and the form expected in it.
struct Form {
  NameKind Kind;
  Sex PersonSex;
  std::u16string Lemma;
  int Case;
  std::u16string Expected;
};

// A patronymic with the sex it belongs to.
struct PatronymicSex {
  std::u16string Lemma;
  Sex PersonSex;
};

// Where the data lies: the environment variable NUVAR_REFERENCE_DATA, else the folder the build
// was configured with (beside the source tree by default).
inline std::string DataFolder() {
  if (const char* Env = std::getenv("NUVAR_REFERENCE_DATA"); Env != nullptr && *Env != '\0')
    return Env;
  return NUVAR_REFERENCE_DATA;
}

// The lines of a gzip file after its header line; nothing when it cannot be opened.
inline std::vector<std::vector<std::string>> ReadGzipTable(const std::string& Path) {
  std::vector<std::vector<std::string>> Rows;
  std::unique_ptr<gzFile_s, int (*)(gzFile)> File(gzopen(Path.c_str(), "rb"), gzclose);
  if (!File) return Rows;
  std::string Line;
  std::array<char, 4096> Buffer;
  bool Header = true;
  auto TakeLine = [&] {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    if (!Header && !Line.empty()) {
      std::vector<std::string> Fields;
      size_t Start = 0;
      for (size_t Tab; (Tab = Line.find('\t', Start)) != std::string::npos; Start = Tab + 1)
        Fields.push_back(Line.substr(Start, Tab - Start));
      Fields.push_back(Line.substr(Start));
      Rows.push_back(std::move(Fields));
    }
    Header = false;
    Line.clear();
  };
  while (gzgets(File.get(), Buffer.data(), static_cast<int>(Buffer.size())) != nullptr) {
    Line += Buffer.data();
    if (!Line.empty() && Line.back() == '\n') {
      Line.pop_back();
      TakeLine();
    }
  }
  if (!Line.empty()) TakeLine();
  return Rows;
}

// The case number of an abbreviated case name (им .. пр), 0 for another text.
inline int CaseOfGrammeme(std::string_view Name) {
  constexpr std::array<std::string_view, 6> Names = {"им", "рд", "дт", "вн", "тв", "пр"};
  for (size_t I = 0; I < Names.size(); ++I)
    if (Name == Names[I]) return static_cast<int>(I) + 1;
  return 0;
}

// All forms of the folder's first names, surnames and patronymics; nothing when a file is
// missing. Names given for either sex are left out: their forms depend on the person.
inline std::vector<Form> ReadForms(const std::string& Folder) {
  std::vector<Form> Forms;
  const auto FirstNames = ReadGzipTable(Folder + "/firstnames.tsv.gz");
  const auto Surnames = ReadGzipTable(Folder + "/surnames.tsv.gz");
  if (FirstNames.empty() || Surnames.empty()) return Forms;
  for (const auto& Row : FirstNames) {
    if (Row.size() < 3) continue;
    const std::string_view Grammemes = Row[2];
    const size_t LastComma = Grammemes.rfind(',');
    const int Case = CaseOfGrammeme(Grammemes.substr(LastComma + 1));
    const bool Man = Grammemes.starts_with("мр,");
    if (Case == 0 || !(Man || Grammemes.starts_with("жр,"))) continue;
    Forms.push_back({NameKind::FirstName, Man ? Sex::Male : Sex::Female, Utf8ToUtf16(Row[0]), Case,
                     Utf8ToUtf16(Row[1])});
  }
  for (const auto& Row : Surnames) {
    if (Row.size() < 5 || Row[3].size() != 1 || Row[3][0] < '1' || Row[3][0] > '6') continue;
    const NameKind Kind = Row[0] == "patronymic" ? NameKind::Patronymic : NameKind::Surname;
    Forms.push_back({Kind, Row[1] == "f" ? Sex::Female : Sex::Male, Utf8ToUtf16(Row[2]),
                     Row[3][0] - '0', Utf8ToUtf16(Row[4])});
  }
  return Forms;
}

inline std::vector<PatronymicSex> ReadPatronymicSexes(const std::string& Folder) {
  std::vector<PatronymicSex> Result;
  for (const auto& Row : ReadGzipTable(Folder + "/patronymics.sex.tsv.gz"))
    if (Row.size() >= 2 && (Row[1] == "мр" || Row[1] == "жр"))
      Result.push_back({Utf8ToUtf16(Row[0]), Row[1] == "мр" ? Sex::Male : Sex::Female});
  return Result;
}

inline bool SameForm(std::u16string_view A, std::u16string_view B) {
  return UpperCase(A) == UpperCase(B);
}

// The library's form of the name in the row's case.
inline std::u16string Decline(CallContext& Context, const Form& Row) {
  const bool Man = Row.PersonSex == Sex::Male;
  switch (Row.Kind) {
    case NameKind::FirstName:
      return Man ? DeclineFirstNameM(Context, Row.Lemma, Row.Case)
                 : DeclineFirstNameW(Context, Row.Lemma, Row.Case);
    case NameKind::Surname:
      return Man ? DeclineLastNameM(Context, Row.Lemma, Row.Case)
                 : DeclineLastNameW(Context, Row.Lemma, Row.Case);
    case NameKind::Patronymic:
      return Man ? DeclineMiddleNameM(Context, Row.Lemma, Row.Case)
                 : DeclineMiddleNameW(Context, Row.Lemma, Row.Case);
  }
  return {};
}

inline bool DeclinesRight(CallContext& Context, const Form& Row) {
  return SameForm(Decline(Context, Row), Row.Expected);
}

// The other words of the full name in which a form is turned back: a man's and a woman's surname,
// first name and patronymic, by case number.
struct PersonWords {
  std::array<std::u16string_view, 7> LastName, FirstName, MiddleName;
};
inline constexpr PersonWords Man = {
    {u"", u"Иванов", u"Иванова", u"Иванову", u"Иванова", u"Ивановым", u"Иванове"},
    {u"", u"Иван", u"Ивана", u"Ивану", u"Ивана", u"Иваном", u"Иване"},
    {u"", u"Иванович", u"Ивановича", u"Ивановичу", u"Ивановича", u"Ивановичем", u"Ивановиче"}};
inline constexpr PersonWords Woman = {
    {u"", u"Иванова", u"Ивановой", u"Ивановой", u"Иванову", u"Ивановой", u"Ивановой"},
    {u"", u"Анна", u"Анны", u"Анне", u"Анну", u"Анной", u"Анне"},
    {u"", u"Петровна", u"Петровны", u"Петровне", u"Петровну", u"Петровной", u"Петровне"}};

// The row's form in a full name whose other words stand in the same case (or in the nominative).
inline std::u16string FullName(const Form& Row, std::u16string_view Word, int Case) {
  const PersonWords& P = Row.PersonSex == Sex::Male ? Man : Woman;
  std::u16string Name(Row.Kind == NameKind::Surname ? Word : P.LastName[Case]);
  Name += u' ';
  Name += Row.Kind == NameKind::FirstName ? Word : P.FirstName[Case];
  Name += u' ';
  Name += Row.Kind == NameKind::Patronymic ? Word : P.MiddleName[Case];
  return Name;
}

// The nominative the library rebuilds from the row's form, standing in a full name as callers
// pass it: the case and the sex are read from the name itself.
inline std::u16string Nominative(CallContext& Context, const Form& Row) {
  return NominativeFIO(Context, FullName(Row, Row.Expected, Row.Case));
}

inline bool NominativeRight(CallContext& Context, const Form& Row) {
  return SameForm(Nominative(Context, Row), FullName(Row, Row.Lemma, kNominative));
}

// The expected forms of every name by case, to tell in which cases a form stands.
class FormsByName {
 public:
  explicit FormsByName(const std::vector<Form>& Forms) {
    for (const Form& Row : Forms) Cases[Key(Row)][Row.Case] = Row.Expected;
  }
  // The expected form of the row's name in another case; empty when the data lacks it.
  std::u16string_view In(const Form& Row, int Case) const {
    const auto Found = Cases.find(Key(Row));
    return Found == Cases.end() || Case < kNominative || Case > kPrepositional
               ? std::u16string_view{}
               : std::u16string_view(Found->second[Case]);
  }

 private:
  using NameKey = std::tuple<NameKind, Sex, std::u16string>;
  static NameKey Key(const Form& Row) { return {Row.Kind, Row.PersonSex, Row.Lemma}; }
  std::map<NameKey, std::array<std::u16string, 7>> Cases;
};

// Whether the case read from a patronymic form alone (a full name with no other words) is one the
// form stands in, with the sex right: a man's Ивановича may be genitive or accusative, a woman's
// Ивановне dative or prepositional, and either answer is right.
inline bool CaseDetectedRight(CallContext& Context, const FormsByName& Names, const Form& Row) {
  Sex Detected = Sex::Unknown;
  const int Case = DetectCase(Context, u"", u"", Row.Expected, Detected);
  return Detected == Row.PersonSex && SameForm(Names.In(Row, Case), Row.Expected);
}

inline bool SexRight(const PatronymicSex& Row) {
  return SexByMiddleName(Row.Lemma) == Row.PersonSex;
}

}  // namespace nuvar::detail::reference
