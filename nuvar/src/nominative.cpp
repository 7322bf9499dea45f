#include "nominative.h"

#include "case_detection.h"
#include "grammar.h"
#include "name_nominative.h"
#include "name_parsing.h"
#include "surname_nominative.h"
#include "syllables.h"
#include "text.h"

namespace nuvar::detail {

std::u16string NominativeFIO(CallContext& Context, std::u16string_view FIO) {
  auto [LastName, FirstName, MiddleName] = SplitFIO(FIO);
  const bool Syllabic = IsSyllabicName(LastName, FirstName, MiddleName);
  if (MiddleName.empty() && Syllabic) {
    // A two-word syllabic name: its words take the first-name and last-word places.
    MiddleName = std::move(FirstName);
    FirstName = std::move(LastName);
    LastName.clear();
  }
  if ((LastName.empty() || FirstName.empty() || MiddleName.empty()) && !Syllabic)
    return std::u16string(FIO);

  // A name at the end of a sentence: the point goes back after the rebuilt name.
  const bool Point = MiddleName.ends_with(u'.');
  if (Point) MiddleName.pop_back();

  Sex PatronymicSex = Sex::Unknown;
  const int Case = DetectCase(Context, LastName, FirstName, MiddleName, PatronymicSex);
  std::u16string Result;
  if (PatronymicSex == Sex::Female) {
    Result = NominativeLastNameW(Context, LastName, Case, false) + u" " +
             NominativeFirstNameW(Context, FirstName, Case) + u" " +
             NominativeMiddleNameW(MiddleName, Case);
  } else if (PatronymicSex == Sex::Male) {
    Result = NominativeLastNameM(Context, LastName, Case, false) + u" " +
             NominativeFirstNameM(Context, FirstName, Case) + u" " +
             NominativeMiddleNameM(MiddleName, Case);
  } else {
    if (Syllabic) MiddleName = NominativeSyllabicName(MiddleName, Case);
    Result = CapitalizeName(Trim(LastName + u" " + FirstName + u" " + MiddleName));
  }
  // A two-word syllabic name has no surname, and no blank stands in its place.
  Result = Trim(Result);
  if (Point) Result += u'.';
  return Result;
}

}  // namespace nuvar::detail
