/*
 * Tells a full name's case from word endings, using tables of CaseRow in which the first row
 * matching the word wins. DetectCase reads the patronymic's sex and then the patronymic's ending,
 * and falls back to the first name's ending when the patronymic yields 0. Each reader clears the
 * call's AlternativeCase before reading and leaves it set to the row's second case. For a man, the
 * genitive-or-accusative doubt is then settled by the first name and, failing that, by the
 * surname.
 */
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
struct CaseRow {
  // A set of letters, not a suffix: u"ая" matches a last letter of either 'а' or 'я'.
  std::u16string_view Endings;
  // When set, the second-to-last letter must also be one of these letters.
  std::u16string_view After;
  int Case;
  int Alternative = 0;
};

constexpr CaseRow kManPatronymic[] = {
    {u"ч", {}, kNominative},
    {u"ы", {}, kGenitive},
    {u"й", {}, kInstrumental},
    {u"м", {}, kInstrumental},
    {u"у", {}, kDative},
    {u"е", {}, kPrepositional},
    {u"а", {}, kGenitive, kAccusative},
};
constexpr CaseRow kWomanPatronymic[] = {
    {u"ч", {}, kNominative},   {u"ы", {}, kGenitive},   {u"й", {}, kInstrumental},
    {u"м", {}, kInstrumental}, {u"у", {}, kAccusative}, {u"е", {}, kDative, kPrepositional},
    {u"а", {}, kNominative},
};

// Rows with After must precede the general row for the same letter: for «Василии» the
// 'и'-after-'и' row gives prepositional before the plain 'и' row can give genitive.
constexpr CaseRow kManFirstName[] = {
    {u"ая", {}, kGenitive, kAccusative},
    {u"ы", {}, kGenitive},
    {u"и", u"и", kPrepositional},  // Василии
    {u"и", {}, kGenitive},
    {u"у", {}, kDative, kAccusative},
    {u"ю", {}, kDative, kAccusative},
    {u"е", {}, kDative, kPrepositional},
    {u"м", {}, kInstrumental},
    {u"й", u"ое", kInstrumental},  // Фомой, Ильей
    {u"й", {}, kNominative},       // Юрий, Николай
    {u"ь", {}, kNominative},
};
constexpr CaseRow kWomanFirstName[] = {
    {u"ая", {}, kNominative},       {u"ы", {}, kGenitive},
    {u"и", {}, kGenitive, kDative}, {u"у", {}, kAccusative},
    {u"ю", u"ь", kInstrumental},  // Любовью
    {u"ю", {}, kAccusative},        {u"е", {}, kDative, kPrepositional},
    {u"й", {}, kInstrumental},      {u"ь", {}, kNominative, kAccusative},  // Любовь
};

using CaseTable = std::span<const CaseRow>;

// On no match it returns 0 and leaves AlternativeCase as the caller last reset it.
int CaseByLastLetter(CallContext& Context, CaseTable Rows, std::u16string_view Word) {
  const std::u16string Lower = LowerCase(Word);
  const WordEnd End(Lower);
  for (const CaseRow& Row : Rows) {
    if (!CharInStr(End.FromEnd(1), Row.Endings)) continue;
    if (!Row.After.empty() && !CharInStr(End.FromEnd(2), Row.After)) continue;
    Context.AlternativeCase = Row.Alternative;
    return Row.Case;
  }
  return 0;
}

}  // namespace

int CaseByMiddleName(CallContext& Context, std::u16string_view MiddleName, Sex PersonSex) {
  Context.AlternativeCase = 0;
  // "Гусейн оглы" keeps its form in every case: there is nothing to read from it.
  const std::u16string Lower = LowerCase(MiddleName);
  if (Lower.ends_with(u"оглы") || Lower.ends_with(u"кызы")) return 0;
  return CaseByLastLetter(
      Context, PersonSex == Sex::Female ? CaseTable(kWomanPatronymic) : CaseTable(kManPatronymic),
      Lower);
}

int CaseByFirstName(CallContext& Context, std::u16string_view FirstName, Sex PersonSex) {
  Context.AlternativeCase = 0;
  return CaseByLastLetter(
      Context, PersonSex == Sex::Female ? CaseTable(kWomanFirstName) : CaseTable(kManFirstName),
      FirstName);
}

int ResolveGenitiveAccusative(CallContext& Context, std::u16string_view Word, int Case) {
  if (Case != kGenitive || Context.AlternativeCase != kAccusative) return Case;
  const std::u16string Lower = LowerCase(Word);
  const WordEnd End(Lower);
  const char16_t Last = End.FromEnd(1);
  const char16_t Before = End.FromEnd(2);
  // «Фому» has 'у' after the consonant 'м', and «Илью» ends in 'ю', so both are accusative; Before
  // is 0 when there is no second-to-last letter.
  if ((Last == u'у' && Before != 0 && !CharInStr(Before, Vowels)) || Last == u'ю') {
    Context.AlternativeCase = 0;
    return kAccusative;
  }
  // For any other letter AlternativeCase stays set, so DetectCase goes on to try the surname.
  if (Last == u'ы' || Last == u'и') Context.AlternativeCase = 0;
  return kGenitive;
}

int DetectCase(CallContext& Context, std::u16string_view LastName, std::u16string_view FirstName,
               std::u16string_view MiddleName, Sex& PatronymicSex) {
  PatronymicSex = SexByMiddleName(MiddleName);
  Context.AlternativeCase = 0;
  // No patronymic: the third word is read as a man's first name, as in syllabic names.
  if (PatronymicSex == Sex::Unknown) return CaseByFirstName(Context, MiddleName, Sex::Male);

  int Case = CaseByMiddleName(Context, MiddleName, PatronymicSex);
  // A Turkic patronymic returns 0 here, so the first name decides.
  if (Case == 0) Case = CaseByFirstName(Context, FirstName, PatronymicSex);
  // Only a man's genitive-or-accusative doubt is settled; a woman's dative-or-prepositional is
  // returned with AlternativeCase still set.
  if (PatronymicSex == Sex::Male && Context.AlternativeCase != 0) {
    Case = ResolveGenitiveAccusative(Context, FirstName, Case);
    // «Ивана» ends in 'а', which settles nothing, so the surname is tried next.
    if (Context.AlternativeCase != 0) Case = ResolveGenitiveAccusative(Context, LastName, Case);
  }
  return Case;
}

}  // namespace nuvar::detail
