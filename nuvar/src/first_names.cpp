#include "first_names.h"

#include "dictionary.h"
#include "grammar.h"
#include "name_classes.h"
#include "surnames.h"
#include "text.h"

namespace nuvar::detail {

namespace {

// ---- Men's names ---------------------------------------------------------------------------

// Лев and Павел lose their fleeting е: Льва, Павла.
bool IsLev(const NameWord& Name) {
  return Name.Word == u"Лев";
}
bool IsPavel(const NameWord& Name) {
  return Name.Word == u"Павел";
}
void StemOfLev(NameWord& Name) {
  Name.Stem = u"Льв";
}
void StemOfPavel(NameWord& Name) {
  Name.Stem = u"Павл";
}

// Names in -ий take -и in the prepositional: о Василии, о Юрии. In a name of one syllable the и
// is stressed and the ending is the common -е: о Пие, as о кие.
void PrepositionalIAfterI(NameWord& Name) {
  if (Name.BeforeFinal() == u'и' && SyllableCount(Name.Word) > 1)
    Name.SetEnding(kPrepositional, u"и");
}

// A two-letter name keeps its vowel in the stem.
void KeepShortNameWhole(NameWord& Name) {
  if (Name.Word.size() <= 2) Name.Stem = Name.Word;
}

void MansNameInA(NameWord& Name) {
  KeepShortNameWhole(Name);
  SpellAAfterVelarOrHushing(Name, false);
}

// Names in -ия take -и in the dative and prepositional (Марии, о Марии; Захарии), whatever the
// length of the stem: Ия, Лия and Мзия are stressed on the и as Мария is, and decline alike (Ии,
// о Лии, Мзии). Only a name stressed on the final -я, which the dictionary records, takes -е
// like Зоя.
void DativeIAfterI(NameWord& Name) {
  if (CharInStr(Name.BeforeFinal(), u"иИ") && Name.Stress() != 1) {
    Name.SetEnding(kDative, u"и");
    Name.SetEnding(kPrepositional, u"и");
  }
}

// A man's name in -я: a two-letter one keeps its vowel; one in -ия takes -и as a woman's does
// (Захарии, об Илии).
void MansNameInYa(NameWord& Name) {
  KeepShortNameWhole(Name);
  DativeIAfterI(Name);
}

// After a hushing letter or ц the instrumental ending is -ем when unstressed and -ом under the
// stress. Names in ш, ж, щ, ц keep the stress on the stem: Лукашем, Янушем, Францем. Names in -ч
// are stressed on their last syllable, as the names made from patronymics (Ильич, Кузьмич, Фомич)
// and the Armenian names (Мкртич) are, and as the Russian nouns in -ич, -ач are (кирпичом,
// силачом): Ильичом, Мкртичом.
void InstrumentalEmAfterHushing(NameWord& Name) {
  if (CharInStr(Name.FromEnd(1), u"щцшж")) Name.SetEnding(kInstrumental, u"ем");
}

// Diminutives in -ёк lose their ё, which leaves a soft consonant or й before the к: Игорёк,
// Игорька; Санёк, Санька. The Russian diminutives in -шок, -жок, -чок, -щок and -жек made from a
// name's stem (Сашок from Саша, Олежек from Олег) lose their о or е the same way: Сашка, Олежка.
// The ending is then stressed: Игорьком. Foreign names that merely end in these letters keep the
// vowel: after a consonant cluster (Аршок, Аршока) and in -шек, -чек, which Russian diminutives
// of names do not form (Франтишека, Лешека, Гекчека).
void FleetingVowelOfDiminutive(NameWord& Name) {
  const char16_t Before = Name.BeforeFinal();
  std::u16string Stem = Name.Word.substr(0, Name.Word.size() - 2);
  if (Name.EndsWith(u"ёк") && !CharInStr(Before, u"жшчщ"))
    Stem += CharInStr(Before, Vowels) ? u'й' : u'ь';
  Name.Stem = Stem + u"к";
}

bool IsDiminutiveInOk(const NameWord& Name) {
  if (Name.EndsWith(u"ёк")) return true;
  const bool HushingAfterVowel = CharInStr(Name.BeforeFinal(2), Vowels) && Name.Word.size() > 4;
  if (Name.EndsWith(u"ок")) return HushingAfterVowel && CharInStr(Name.BeforeFinal(), u"жшчщ");
  return HushingAfterVowel && Name.BeforeFinal() == u'ж';
}

constexpr std::u16string_view ConsonantsOrSoftSignOrI = u"бвгджзйклмнпрстфхцчшщьи";

// Men's first names, first fitting row wins.
// clang-format off
constexpr NameClass MenFirstNames[] = {
    // {final letters}, letter before them, condition, cut, {gen, dat, acc, instr, prep}, adjustment
    {{u""},        u"",                  IsLev,   0, {u"а", u"у", u"а", u"ом", u"е"}, StemOfLev},
    {{u""},        u"",                  IsPavel, 0, {u"а", u"у", u"а", u"ом", u"е"}, StemOfPavel},
    {{u"ёк", u"ок", u"ек"}, u"",         IsDiminutiveInOk, 0, {u"а", u"у", u"а", u"ом", u"е"}, FleetingVowelOfDiminutive},
    {{u"й", u"ь"}, u"",                  nullptr, 1, {u"я", u"ю", u"я", u"ем", u"е"}, PrepositionalIAfterI},
    {{u"а"},       Consonants,           nullptr, 1, {u"ы", u"е", u"у", u"ой", u"е"}, MansNameInA},
    {{u"я"},       ConsonantsOrSoftSignOrI, nullptr, 1, {u"и", u"е", u"ю", u"ей", u"е"}, MansNameInYa},
    {{u""},        Consonants,           nullptr, 0, {u"а", u"у", u"а", u"ом", u"е"}, InstrumentalEmAfterHushing},
    // Anything else stays as written.
};
// clang-format on

// ---- Women's names -------------------------------------------------------------------------

// A woman's name in -а declines after a consonant; after a vowel it is a foreign name that stays
// as written: Андреа, and the names in -иа (Мариа, Лидиа, Юлиа), which keep their -иа in every
// case as the surnames in -иа do.
void WomansNameInA(NameWord& Name) {
  SpellAAfterVelarOrHushing(Name, false);
}

// Women's first names, first fitting row wins (consonant endings never reach here: such
// women's names do not decline).
// clang-format off
constexpr NameClass WomenFirstNames[] = {
    // {final letters}, letter before them, condition, cut, {gen, dat, acc, instr, prep}, adjustment
    {{u"а"}, Consonants, nullptr, 1, {u"ы", u"е", u"у", u"ой", u"е"}, WomansNameInA},
    {{u"я"}, u"", nullptr, 1, {u"и", u"е", u"ю", u"ей", u"е"}, DativeIAfterI},
    {{u"ь"}, u"", nullptr, 1, {u"и", u"и", u"ь", u"ью", u"и"}, nullptr},
    // Anything else stays as written.
};
// clang-format on

bool IsInitial(std::u16string_view Name) {
  return Name.ends_with(u'.');
}

bool IsObliqueCase(int CaseNumber) {
  return IsInRange(kGenitive, kPrepositional, CaseNumber);
}

}  // namespace

std::u16string DeclineFirstNameM(CallContext& Context, std::u16string_view FirstName,
                                 int CaseNumber) {
  if (FirstName.empty()) return {};
  std::u16string Written = CapitalizeName(FirstName);
  // Пётр writes е once the stress leaves the stem: Петра, Петру.
  if (Written == u"Пётр" && CaseNumber >= kGenitive) Written = u"Петр";
  if (!IsObliqueCase(CaseNumber) || IsInitial(Written)) return Written;

  NameWord Name{Context, std::move(Written), {}};
  // Names in -о decline through their parallel form when the dictionary gives one: Данило as
  // Данила. The name as written is kept for the case that the form does not decline.
  std::u16string WrittenInO;
  if (Name.Word.ends_with(u'о')) {
    WrittenInO = Name.Word;
    Name.Word =
        CapitalizeName(Context.Dic().GetRightPart(Name.Word, Section::FirstNameParallelForms));
  }
  if (IsIndeclinable(Context, Name.Word, true, false, false))
    return WrittenInO.empty() ? std::move(Name.Word) : std::move(WrittenInO);
  if (auto Declined = DeclineByClass(MenFirstNames, Name, CaseNumber)) return std::move(*Declined);
  return std::move(Name.Word);
}

namespace {

// One part of a woman's first name.
std::u16string DeclineSingleFirstNameW(CallContext& Context, std::u16string_view FirstName,
                                       int CaseNumber) {
  if (FirstName.empty()) return {};
  NameWord Name{Context, CapitalizeName(FirstName), {}};
  if (!IsObliqueCase(CaseNumber) || IsInitial(Name.Word)) return Name.Word;
  if (IsIndeclinable(Context, Name.Word, false, false, false)) return Name.Word;
  if (auto Declined = DeclineByClass(WomenFirstNames, Name, CaseNumber))
    return std::move(*Declined);
  return std::move(Name.Word);
}

}  // namespace

// A woman's double name declines in each of its parts that declines alone: Анны-Марии,
// Марии-Терезы, Мари-Луизы.
std::u16string DeclineFirstNameW(CallContext& Context, std::u16string_view FirstName,
                                 int CaseNumber) {
  if (FirstName.find(u'-') == std::u16string_view::npos)
    return DeclineSingleFirstNameW(Context, FirstName, CaseNumber);
  return EachHyphenPart(FirstName, [&](std::u16string_view Part) {
    return DeclineSingleFirstNameW(Context, Part, CaseNumber);
  });
}

}  // namespace nuvar::detail
