// Prints how well the library declines names, for the figures of the README.
//
// First our own tables: for each kind of name, how many names come out right in all six cases,
// with the shipped dictionary and with the rules alone. Then, when the public reference data is
// found (reference_forms.h), its forms: the share declined right per kind, sex and case, the
// nominative rebuilt from each oblique form, the case read from each patronymic form, and the
// sex read from each patronymic.
//
// Usage: nuvar_name_accuracy [-v] [--reference FOLDER] [TABLES_FOLDER [DICTIONARY]]
// With -v it lists what it gets wrong.
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dictionary.h"
#include "name_tables.h"
#include "reference_forms.h"

using namespace nuvar::detail;

namespace {

// Counts checks and how many came out right. Percent gives the share with two decimals, so 3 right
// of 4 prints "75.00 %".
struct Tally {
  size_t Count = 0;
  size_t Right = 0;
  void Add(bool IsRight) {
    ++Count;
    if (IsRight) ++Right;
  }
  std::string Percent() const {
    // An empty tally prints a dash instead of dividing by zero, so a case with no forms still
    // fills its column.
    if (Count == 0) return "—";
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.2f %%", 100.0 * Right / Count);
    return Text;
  }
};

// A tally for all cases together and one per case.
struct CaseTallies {
  Tally All;
  // Indexed by the case value Add receives, so every case passed in must be below 7.
  std::array<Tally, 7> ByCase;
  void Add(int Case, bool IsRight) {
    All.Add(IsRight);
    ByCase[Case].Add(IsRight);
  }
};

// Builds the Tally by aggregate initialisation, which relies on Count being declared before Right.
Tally Sum(const Tally& A, const Tally& B) {
  return {A.Count + B.Count, A.Right + B.Right};
}

// Adds the totals and each case slot separately. The combined rows, such as surnames with
// patronymics, are built from two or three per-kind tallies this way.
CaseTallies Sum(const CaseTallies& A, const CaseTallies& B) {
  CaseTallies Result;
  Result.All = Sum(A.All, B.All);
  for (size_t Case = 0; Case < Result.ByCase.size(); ++Case)
    Result.ByCase[Case] = Sum(A.ByCase[Case], B.ByCase[Case]);
  return Result;
}

const char* SexTitle(Sex Which) {
  return Which == Sex::Male ? "men" : "women";
}

std::string Utf8(std::u16string_view S) {
  return Utf16ToUtf8(S);
}

// For each kind in tables::Kinds, reads its table and scores it once with the shipped dictionary
// and once without. It prints one Markdown row per kind, and the names column comes from the
// dictionary run. Returns 1 at the first table that is empty or unreadable, which skips the kinds
// after it.
int MeasureTables(const std::string& Data, CallContext& With, CallContext& Without, bool Verbose) {
  std::printf("Our tables (%s): names right in all six cases\n\n", Data.c_str());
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
        // In verbose mode a name can be listed twice, once for each context. It is shown by its
        // first form.
        if (!tables::WrongCases(With, Kind, Row).empty())
          std::printf("    wrong with the dictionary: %s\n", Row.Forms[0].c_str());
        if (!tables::WrongCases(Without, Kind, Row).empty())
          std::printf("    wrong without it: %s\n", Row.Forms[0].c_str());
      }
  }
  return 0;
}

// Prints the title, the count, the overall share, an optional rules-alone column, and then one
// column per case from FirstCase up to kPrepositional. The caller's header must have the same
// number of columns.
void PrintCaseRow(const std::string& Title, const CaseTallies& T, int FirstCase,
                  const Tally* RulesAlone) {
  std::printf("| %s | %zu | %s |", Title.c_str(), T.All.Count, T.All.Percent().c_str());
  if (RulesAlone != nullptr) std::printf(" %s |", RulesAlone->Percent().c_str());
  for (int Case = FirstCase; Case <= kPrepositional; ++Case)
    std::printf(" %s |", T.ByCase[Case].Percent().c_str());
  std::printf("\n");
}

int MeasureReference(const std::string& Folder, CallContext& With, CallContext& Without,
                     bool Verbose) {
  const std::vector<reference::Form> Forms = reference::ReadForms(Folder);
  const std::vector<reference::PatronymicSex> Sexes = reference::ReadPatronymicSexes(Folder);
  // Either file yielding no rows stops the measurement with status 1.
  if (Forms.empty() || Sexes.empty()) {
    std::fprintf(stderr, "cannot read the reference data in %s\n", Folder.c_str());
    return 1;
  }
  // Built once from all forms; only the case detection for patronymics uses it.
  const reference::FormsByName Names(Forms);

  // By kind (0..2) and sex (men 0, women 1); index 2 of the sex is both.
  CaseTallies Declined[3][3], Rebuilt[3][3];
  // The rules-alone figures are kept as one total per kind and sex, without a split by case.
  Tally Alone[3][3];
  Tally Detected, SexRead;
  for (const reference::Form& Row : Forms) {
    // Any sex other than Male goes to column 1.
    const size_t K = static_cast<size_t>(Row.Kind), S = Row.PersonSex == Sex::Male ? 0 : 1;
    const bool Right = reference::DeclinesRight(With, Row);
    const bool RightAlone = reference::DeclinesRight(Without, Row);
    // Each form is counted twice: under its own sex and under index 2. So [K][2] always equals
    // [K][0] plus [K][1].
    for (size_t Which : {S, size_t{2}}) {
      Declined[K][Which].Add(Row.Case, Right);
      Alone[K][Which].Add(RightAlone);
    }
    if (Verbose && !Right)
      std::printf("    declined wrong: %s %s %s case %d: %s, expected %s\n",
                  reference::KindTitle(Row.Kind), SexTitle(Row.PersonSex), Utf8(Row.Lemma).c_str(),
                  Row.Case, Utf8(reference::Decline(With, Row)).c_str(),
                  Utf8(Row.Expected).c_str());
    // Nominative forms stop here. As a result, Rebuilt and Detected only ever count oblique forms.
    if (Row.Case == kNominative) continue;
    const bool NominativeRight = reference::NominativeRight(With, Row);
    for (size_t Which : {S, size_t{2}}) Rebuilt[K][Which].Add(Row.Case, NominativeRight);
    if (Verbose && !NominativeRight)
      std::printf("    nominative wrong: %s %s %s case %d: %s, expected %s\n",
                  reference::KindTitle(Row.Kind), SexTitle(Row.PersonSex),
                  Utf8(Row.Expected).c_str(), Row.Case,
                  Utf8(reference::Nominative(With, Row)).c_str(), Utf8(Row.Lemma).c_str());
    if (Row.Kind == reference::NameKind::Patronymic) {
      const bool CaseRight = reference::CaseDetectedRight(With, Names, Row);
      Detected.Add(CaseRight);
      if (Verbose && !CaseRight)
        std::printf("    case read wrong: %s %s case %d\n", SexTitle(Row.PersonSex),
                    Utf8(Row.Expected).c_str(), Row.Case);
    }
  }
  // Sex reading is scored over its own list, independently of the forms above.
  for (const reference::PatronymicSex& Row : Sexes) {
    const bool Right = reference::SexRight(Row);
    SexRead.Add(Right);
    if (Verbose && !Right) std::printf("    sex read wrong: %s\n", Utf8(Row.Lemma).c_str());
  }

  // For the both-sexes column, Title gives the kind title alone. Otherwise it appends the sex, so
  // Title(0, 1) is the first kind's title followed by ", women".
  const auto Title = [](size_t K, size_t S) {
    return std::string(reference::KindTitle(reference::Kinds[K])) +
           (S == 2 ? "" : std::string(", ") + SexTitle(S == 0 ? Sex::Male : Sex::Female));
  };
  std::printf("\nReference data (%s): forms declined right\n\n", Folder.c_str());
  std::printf(
      "| kind of name | forms | right | right, rules alone | nom. | gen. | dat. | acc. "
      "| instr. | prep. |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
  // The sex order 2, 0, 1 prints the combined row of each kind first, then men, then women.
  for (size_t K = 0; K < 3; ++K)
    for (size_t S : {size_t{2}, size_t{0}, size_t{1}})
      PrintCaseRow(Title(K, S), Declined[K][S], kNominative, &Alone[K][S]);
  // Kinds 1 and 2 are added both for the row titled surnames and patronymics and for its
  // rules-alone column.
  const Tally SurnamesAndPatronymicsAlone = Sum(Alone[1][2], Alone[2][2]);
  PrintCaseRow("surnames and patronymics", Sum(Declined[1][2], Declined[2][2]), kNominative,
               &SurnamesAndPatronymicsAlone);

  // This table starts at kGenitive because nominative forms were never rebuilt.
  std::printf("\nNominative rebuilt from each oblique form in a full name\n\n");
  std::printf("| kind of name | forms | right | gen. | dat. | acc. | instr. | prep. |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (size_t K = 0; K < 3; ++K)
    for (size_t S : {size_t{2}, size_t{0}, size_t{1}})
      PrintCaseRow(Title(K, S), Rebuilt[K][S], kGenitive, nullptr);
  PrintCaseRow("surnames and patronymics", Sum(Rebuilt[1][2], Rebuilt[2][2]), kGenitive, nullptr);
  // Adds all three kinds, over both sexes, into one total row.
  PrintCaseRow("all kinds", Sum(Sum(Rebuilt[0][2], Rebuilt[1][2]), Rebuilt[2][2]), kGenitive,
               nullptr);

  std::printf("\n| what is read | forms | right |\n|---|---|---|\n");
  std::printf("| case and sex of a full name from its patronymic's oblique form | %zu | %s |\n",
              Detected.Count, Detected.Percent().c_str());
  std::printf("| sex from the patronymic | %zu | %s |\n", SexRead.Count, SexRead.Percent().c_str());
  return 0;
}

}  // namespace

// Positional arguments fill Data first, and every later one overwrites Dictionary. So "-v data
// dict.txt" sets Verbose, Data "data" and Dictionary "dict.txt". A trailing "--reference" with no
// value is treated as a positional argument.
int main(int Argc, char** Argv) {
  bool Verbose = false;
  std::string Data = NUVAR_TEST_DATA;
  std::string Dictionary = NUVAR_SOURCE_DICT;
  std::string Reference = reference::DataFolder();
  bool ReferenceGiven = false;
  int Positional = 0;
  for (int I = 1; I < Argc; ++I) {
    if (std::strcmp(Argv[I], "-v") == 0)
      Verbose = true;
    else if (std::strcmp(Argv[I], "--reference") == 0 && I + 1 < Argc)
      Reference = Argv[++I], ReferenceGiven = true;
    else
      (Positional++ == 0 ? Data : Dictionary) = Argv[I];
  }
  // The path is converted to UTF-16 for the dictionary. If it fails to load, the program exits
  // with 1 before anything is measured.
  auto Shipped =
      std::make_shared<const ExceptionDictionary>(Utf8ToUtf16(Dictionary), DictionarySettings{});
  if (!Shipped->Loaded()) {
    std::fprintf(stderr, "cannot read the dictionary %s\n", Dictionary.c_str());
    return 1;
  }
  CallContext With(Shipped);
  // Gets a default-constructed dictionary; its results fill the rules-alone columns.
  CallContext Without(std::make_shared<const ExceptionDictionary>());
  // A failing table returns its status before the reference data is looked at.
  if (const int Status = MeasureTables(Data, With, Without, Verbose); Status != 0) return Status;
  // The reference data is not part of the project: without it only our tables are measured,
  // unless its folder was asked for.
  if (!ReferenceGiven && !std::filesystem::is_directory(Reference)) {
    // A missing default folder only prints a note and exits with 0. A folder given with
    // --reference always goes on to MeasureReference, which returns 1 if the folder cannot be
    // read.
    std::fprintf(stderr, "\nno reference data in %s (give its folder with --reference)\n",
                 Reference.c_str());
    return 0;
  }
  return MeasureReference(Reference, With, Without, Verbose);
}
