#include "case_detection.h"

#include <span>

#include "grammar.h"
#include "name_parsing.h"
#include "nominative_rules.h"
#include "text.h"

namespace nuvar::detail {

namespace {

// "A word whose last letter is one of `Endings` (after one of `After`, when set) stands in case
// `Case`, or possibly in `Alternative`."
struct TCaseRow {
  std::u16string_view Endings;
  std::u16string_view After;
  int Case;
  int Alternative = 0;
};

constexpr TCaseRow kManPatronymic[] = {
    {u"ч", {}, cnNominative},
    {u"ы", {}, cnGenitive},
    {u"й", {}, cnInstrumental},
    {u"м", {}, cnInstrumental},
    {u"у", {}, cnDative},
    {u"е", {}, cnPrepositional},
    {u"а", {}, cnGenitive, cnAccusative},
};
constexpr TCaseRow kWomanPatronymic[] = {
    {u"ч", {}, cnNominative},   {u"ы", {}, cnGenitive},   {u"й", {}, cnInstrumental},
    {u"м", {}, cnInstrumental}, {u"у", {}, cnAccusative}, {u"е", {}, cnDative, cnPrepositional},
    {u"а", {}, cnNominative},
};

constexpr TCaseRow kManFirstName[] = {
    {u"ая", {}, cnGenitive, cnAccusative},
    {u"ы", {}, cnGenitive},
    {u"и", u"и", cnPrepositional},  // Василии
    {u"и", {}, cnGenitive},
    {u"у", {}, cnDative, cnAccusative},
    {u"ю", {}, cnDative, cnAccusative},
    {u"е", {}, cnDative, cnPrepositional},
    {u"м", {}, cnInstrumental},
    {u"й", u"ое", cnInstrumental},  // Фомой, Ильей
    {u"й", {}, cnNominative},       // Юрий, Николай
    {u"ь", {}, cnNominative},
};
constexpr TCaseRow kWomanFirstName[] = {
    {u"ая", {}, cnNominative},        {u"ы", {}, cnGenitive},
    {u"и", {}, cnGenitive, cnDative}, {u"у", {}, cnAccusative},
    {u"ю", u"ь", cnInstrumental},  // Любовью
    {u"ю", {}, cnAccusative},         {u"е", {}, cnDative, cnPrepositional},
    {u"й", {}, cnInstrumental},       {u"ь", {}, cnNominative, cnAccusative},  // Любовь
};

using TCaseTable = std::span<const TCaseRow>;

int CaseByLastLetter(CallContext& Context, TCaseTable Rows, std::u16string_view Word) {
  const std::u16string Lower = LowerCase(Word);
  const TWordEnd End(Lower);
  for (const TCaseRow& Row : Rows) {
    if (!CharInStr(End.FromEnd(1), Row.Endings)) continue;
    if (!Row.After.empty() && !CharInStr(End.FromEnd(2), Row.After)) continue;
    Context.AlternativeCase = Row.Alternative;
    return Row.Case;
  }
  return 0;
}

}  // namespace

int CaseByMiddleName(CallContext& Context, std::u16string_view MiddleName,
                     std::u16string_view Sex) {
  Context.AlternativeCase = 0;
  // "Гусейн оглы" keeps its form in every case: there is nothing to read from it.
  const std::u16string Lower = LowerCase(MiddleName);
  if (Lower.ends_with(u"оглы") || Lower.ends_with(u"кызы")) return 0;
  return CaseByLastLetter(
      Context, Sex == SexFemale ? TCaseTable(kWomanPatronymic) : TCaseTable(kManPatronymic), Lower);
}

int CaseByFirstName(CallContext& Context, std::u16string_view FirstName, std::u16string_view Sex) {
  Context.AlternativeCase = 0;
  return CaseByLastLetter(
      Context, Sex == SexFemale ? TCaseTable(kWomanFirstName) : TCaseTable(kManFirstName),
      FirstName);
}

int ResolveGenitiveAccusative(CallContext& Context, std::u16string_view Word, int Case) {
  if (Case != cnGenitive || Context.AlternativeCase != cnAccusative) return Case;
  const std::u16string Lower = LowerCase(Word);
  const TWordEnd End(Lower);
  const char16_t Last = End.FromEnd(1);
  const char16_t Before = End.FromEnd(2);
  if ((Last == u'у' && Before != 0 && !CharInStr(Before, Vowels)) || Last == u'ю') {
    Context.AlternativeCase = 0;
    return cnAccusative;
  }
  if (Last == u'ы' || Last == u'и') Context.AlternativeCase = 0;
  return cnGenitive;
}

int DetectCase(CallContext& Context, std::u16string_view LastName, std::u16string_view FirstName,
               std::u16string_view MiddleName, std::u16string& Sex) {
  Sex = SexByMiddleName(MiddleName);
  Context.AlternativeCase = 0;
  // No patronymic: the third word is read as a man's first name, as in syllabic names.
  if (Sex.empty()) return CaseByFirstName(Context, MiddleName, SexMale);

  int Case = CaseByMiddleName(Context, MiddleName, Sex);
  if (Case == 0) Case = CaseByFirstName(Context, FirstName, Sex);
  if (Sex == SexMale && Context.AlternativeCase != 0) {
    Case = ResolveGenitiveAccusative(Context, FirstName, Case);
    if (Context.AlternativeCase != 0) Case = ResolveGenitiveAccusative(Context, LastName, Case);
  }
  return Case;
}

}  // namespace nuvar::detail
