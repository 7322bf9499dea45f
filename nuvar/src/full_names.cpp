#include "full_names.h"

#include <string>

#include "errors.h"
#include "first_names.h"
#include "grammar.h"
#include "name_parsing.h"
#include "patronymics.h"
#include "surnames.h"
#include "syllables.h"
#include "text.h"

namespace nuvar::detail {

namespace {

// How the words of a full name decline: as a man's or a woman's name, or as a syllabic name of
// which only the last word declines.
enum class DeclensionKind { Male, Female, Syllabic, Other };

DeclensionKind KindOfSex(Sex PersonSex) {
  switch (PersonSex) {
    case Sex::Male:
      return DeclensionKind::Male;
    case Sex::Female:
      return DeclensionKind::Female;
    case Sex::Unknown:
      break;
  }
  return DeclensionKind::Other;
}

bool EndsWithPoint(std::u16string_view S) {
  return S.ends_with(u'.');
}

// The three parts of a full name while DeclineFIO works on them.
struct FullName {
  std::u16string_view LastName;
  std::u16string_view FirstName;
  std::u16string_view MiddleName;

  // The name undeclined, only capitalised. Initials run together: Иванов И.И.
  std::u16string Joined() const {
    std::u16string Text(LastName);
    Text += u' ';
    if (!FirstName.empty()) {
      Text += FirstName;
      if (!EndsWithPoint(FirstName)) Text += u' ';
    }
    Text += MiddleName;
    return Trim(CapitalizeName(Text));
  }
};

using WordDecliner = std::u16string (*)(CallContext&, std::u16string_view, int);

std::u16string DeclineLastNameOfMan(CallContext& C, std::u16string_view Word, int Case) {
  return DeclineLastNameM(C, Word, Case, false);
}
std::u16string DeclineLastNameOfWoman(CallContext& C, std::u16string_view Word, int Case) {
  return DeclineLastNameW(C, Word, Case, false);
}

// The decliners of one sex.
struct SexDecliners {
  WordDecliner LastName;
  WordDecliner FirstName;
  WordDecliner MiddleName;
};

constexpr SexDecliners MenDecliners = {DeclineLastNameOfMan, DeclineFirstNameM, DeclineMiddleNameM};
constexpr SexDecliners WomenDecliners = {DeclineLastNameOfWoman, DeclineFirstNameW,
                                         DeclineMiddleNameW};

std::u16string DeclineParts(CallContext& Context, const SexDecliners& Decline, const FullName& Name,
                            int CaseNumber) {
  std::u16string Result = Decline.LastName(Context, Name.LastName, CaseNumber);
  Result.reserve(Result.size() + Name.FirstName.size() + Name.MiddleName.size() + 8);
  if (!Name.FirstName.empty()) {
    Result += u' ';
    Result += Decline.FirstName(Context, Name.FirstName, CaseNumber);
  }
  if (!Name.MiddleName.empty()) {
    // Initials run together: Иванова И.И.
    if (!(EndsWithPoint(Result) && EndsWithPoint(Name.MiddleName))) Result += u' ';
    Result += Decline.MiddleName(Context, Name.MiddleName, CaseNumber);
  }
  return Result;
}

// A man's syllabic name declines only in its last word, and only when that ends in a consonant
// or a soft sign: Ким Ен Сона. Other syllabic names stay as they are.
std::u16string DeclineSyllabicName(CallContext& Context, const FullName& Name, int CaseNumber) {
  const std::u16string Last = LowerCase(Name.MiddleName);
  if (!(CharInStr(Last.back(), Consonants) || Last.back() == u'ь')) return Name.Joined();
  std::u16string Front(Name.LastName);
  Front += u' ';
  Front += Name.FirstName;
  std::u16string Result = CapitalizeName(Front);
  Result += u' ';
  Result += DeclineFirstNameM(Context, Name.MiddleName, CaseNumber);
  return Result;
}

}  // namespace

std::u16string DeclineFIO(CallContext& Context, std::u16string_view LastName,
                          std::u16string_view FirstName, std::u16string_view MiddleName,
                          Sex PersonSex, int CaseNumber) {
  FullName Name{TrimView(LastName), TrimView(FirstName), TrimView(MiddleName)};
  CheckCaseNumber(CaseNumber);

  // A patronymic with a full stop after it, as at the end of a sentence: decline it without the
  // stop and put the stop back at the end. A real initial (И.) keeps its stop.
  bool AddPoint = false;
  if (EndsWithPoint(Name.MiddleName)) {
    const std::u16string_view WithoutPoint = Name.MiddleName.substr(0, Name.MiddleName.size() - 1);
    if (SexByMiddleName(WithoutPoint) != Sex::Unknown ||
        IsSyllabicName(Name.LastName, Name.FirstName, WithoutPoint)) {
      Name.MiddleName = WithoutPoint;
      AddPoint = true;
    }
  }
  const bool NoPatronymic = Name.MiddleName.empty() || EndsWithPoint(Name.MiddleName);
  const Sex PatronymicSex = NoPatronymic ? Sex::Unknown : SexByMiddleName(Name.MiddleName);

  if (PersonSex == Sex::Unknown) {
    // The sex is read from the patronymic; without one the name cannot be declined.
    if (NoPatronymic) return Name.Joined();
    PersonSex = PatronymicSex;
  }

  DeclensionKind Kind = KindOfSex(PersonSex);
  if (!NoPatronymic) {
    if (PatronymicSex != Sex::Unknown)
      Kind = KindOfSex(PatronymicSex);
    else if (IsSyllabicName(Name.LastName, Name.FirstName, Name.MiddleName))
      Kind = DeclensionKind::Syllabic;
  }

  std::u16string Result;
  switch (PersonSex) {
    case Sex::Male:
      switch (Kind) {
        case DeclensionKind::Male:
          Result = DeclineParts(Context, MenDecliners, Name, CaseNumber);
          break;
        case DeclensionKind::Syllabic:
          Result = DeclineSyllabicName(Context, Name, CaseNumber);
          break;
        default:  // a woman's patronymic contradicts the sex: leave the name alone
          Result = Name.Joined();
      }
      break;
    case Sex::Female:
      Result = Kind == DeclensionKind::Female
                   ? DeclineParts(Context, WomenDecliners, Name, CaseNumber)
                   : Name.Joined();
      break;
    case Sex::Unknown:
      Result = Name.Joined();
      break;
  }
  Result = Trim(Result);
  if (AddPoint) Result += u'.';
  return Result;
}

std::u16string DeclineFIOString(CallContext& Context, std::u16string_view FIO, Sex PersonSex,
                                int CaseNumber) {
  FullNameParts Parts = SplitFIO(FIO);
  if (Parts.MiddleName.empty() && IsSyllabicName(Parts.LastName, Parts.FirstName, u"")) {
    Parts.MiddleName = std::move(Parts.FirstName);
    Parts.FirstName = std::move(Parts.LastName);
    Parts.LastName.clear();
  }
  return DeclineFIO(Context, Parts.LastName, Parts.FirstName, Parts.MiddleName, PersonSex,
                    CaseNumber);
}

std::u16string DeclineIF(CallContext& Context, std::u16string_view FirstNamesArgument,
                         std::u16string_view LastNameArgument, Sex PersonSex, int CaseNumber) {
  const std::u16string LastName = Trim(LastNameArgument);
  std::u16string FirstNames = Trim(FirstNamesArgument);
  CheckCaseNumber(CaseNumber);
  if (FirstNames.find(u'.') != std::u16string::npos)
    FirstNames = Trim(SpaceAfterPoints(FirstNames));

  if (PersonSex == Sex::Unknown) {
    std::u16string Text = FirstNames;
    Text += u' ';
    Text += LastName;
    return Trim(CapitalizeName(Text));
  }
  const SexDecliners* Decline = PersonSex == Sex::Male ? &MenDecliners : &WomenDecliners;

  std::u16string Result;
  for (const std::u16string_view Word : SplitWords(FirstNames, BlankChars)) {
    if (EndsWithPoint(Word)) {
      // Initials run together: И.П. Петрова.
      Result += CapitalizeName(Word);
    } else {
      Result += Decline->FirstName(Context, Word, CaseNumber);
      Result += u' ';
    }
  }
  Result = Trim(Result);
  Result += u' ';
  Result += Decline->LastName(Context, LastName, CaseNumber);
  return Trim(Result);
}

std::u16string SpaceAfterPoints(std::u16string_view Text) {
  std::u16string Result;
  std::u16string_view Rest = TrimView(Text);
  while (true) {
    const size_t Point = Rest.find(u'.');
    if (Point == std::u16string_view::npos) {
      Result += Rest;
      return Result;
    }
    Result += TrimView(Rest.substr(0, Point));
    Result += u". ";
    Rest = TrimView(Rest.substr(Point + 1));
  }
}

std::u16string DeclineIFString(CallContext& Context, std::u16string_view TextArgument,
                               Sex PersonSex, int CaseNumber) {
  const std::u16string Text = Trim(TextArgument);
  constexpr std::u16string_view Separators = u" \t.";
  if (WordCount(Text, Separators) < 2) return DeclineIF(Context, u"", Text, PersonSex, CaseNumber);
  const size_t B = Text.find_last_of(Separators);
  return DeclineIF(Context, std::u16string_view(Text).substr(0, B + 1),
                   std::u16string_view(Text).substr(B + 1), PersonSex, CaseNumber);
}

}  // namespace nuvar::detail
