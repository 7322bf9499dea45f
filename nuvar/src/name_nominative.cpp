#include "name_nominative.h"

#include <algorithm>
#include <array>

#include "grammar.h"
#include "nominative_rules.h"
#include "text.h"

namespace nuvar::detail {

namespace {

// ---- Men's first names -------------------------------------------------------------------------

// Genitive in "и": Луки → Лука (after a velar or hushing consonant), Ильи → Илья; after any other
// letter the "и" stays.
NominativeEdit ManGenitiveI(const WordEnd& Word, std::size_t Ending) {
  const char16_t Before = Word.FromEnd(Ending + 1);
  if (CharInStr(Before, u"гкхчщжш")) return {1, u"а"};
  if (CharInStr(Before, u"ьи")) return {1, u"я"};
  return {1, u"и"};
}
// Instrumental in "ем": Лукашем → Лукаш, Игорем → Игорь, Сергеем → Сергей.
NominativeEdit ManInstrumentalEm(const WordEnd& Word, std::size_t Ending) {
  const char16_t Before = Word.FromEnd(Ending + 1);
  if (CharInStr(Before, u"чщцшж")) return {2, u""};
  if (CharInStr(Before, Consonants)) return {2, u"ь"};
  return {2, u"й"};
}
// Prepositional in "е": Иване → Иван, Сергее → Сергей, Илье → Илья, Игоре → Игорь. No Russian
// name ends in -ьк, so -ьке comes from a diminutive in -ька: Борьке → Борька. The tests run in
// order, each overriding the last.
NominativeEdit ManPrepositionalE(const WordEnd& Word, std::size_t Ending) {
  const char16_t Before = Word.FromEnd(Ending + 1);
  std::u16string_view Result;
  if (CharInStr(Before, Vowels)) Result = u"й";
  if (Before == u'ь') Result = u"я";
  if (Before == u'к' && Word.FromEnd(Ending + 2) == u'ь') Result = u"а";
  if (Word.StartsWith(u"игор")) Result = u"ь";
  return {1, Result};
}

constexpr NominativeRow kManGenitive[] = {
    {.Endings = u"я", .Remove = 1, .Append = u"й", .AppendAfter = {Consonants, u"ь"}},
    {.Endings = u"ы", .Remove = 1, .Append = u"а"},
    {.Endings = u"и", .Edit = ManGenitiveI},
    {.Endings = u"а", .Remove = 1},
};
constexpr NominativeRow kManDative[] = {
    {.Endings = u"ю", .Remove = 1, .Append = u"й", .AppendAfter = {Consonants, u"ь"}},
    {.Endings = u"е", .Remove = 1, .Append = u"а", .AppendAfter = {u"ь", u"я"}},
    {.Endings = u"у", .Remove = 1},
};
constexpr NominativeRow kManAccusative[] = {
    {.Endings = u"а", .Remove = 1},
    {.Endings = u"я", .Remove = 1, .Append = u"й", .AppendAfter = {Consonants, u"ь"}},
    {.Endings = u"у", .Remove = 1, .Append = u"а"},
    {.Endings = u"ю", .Remove = 1, .Append = u"я"},
};
// Russian writes no я after ж, ш, ч, щ, ц: an instrumental -ей after them is the unstressed
// ending of a name in -а (Мишей → Миша, Сашей → Саша), elsewhere of a name in -я (Ильей → Илья).
constexpr NominativeRow kInstrumentalEjAfterHushing = {
    .Endings = u"ей", .After = u"жшчщц", .Remove = 2, .Append = u"а"};

constexpr NominativeRow kManInstrumental[] = {
    {.Endings = u"ем", .Edit = ManInstrumentalEm},
    {.Endings = u"ом", .Remove = 2},
    {.Endings = u"ой", .Remove = 2, .Append = u"а"},
    kInstrumentalEjAfterHushing,  // Мишей
    {.Endings = u"ей", .Remove = 2, .Append = u"я"},
};
// Only the names in -ий take -и in the prepositional (о Василии); a name in a single -и after a
// consonant (Али, Абди) does not decline and already stands in the nominative.
constexpr NominativeRow kManPrepositional[] = {
    {.Endings = u"ии", .Remove = 1, .Append = u"й"},
    {.Endings = u"е", .Edit = ManPrepositionalE},
};
constexpr std::array<NominativeTable, 7> kManTables = {
    NominativeTable{}, NominativeTable{}, kManGenitive,     kManDative,
    kManAccusative,    kManInstrumental,  kManPrepositional};

// ---- Women's first names -----------------------------------------------------------------------

// Genitive in "и": Марии → Мария, Натальи → Наталья, Ольги → Ольга, Любови → Любовь. The tests
// run in order, each overriding the last; a word left without an ending keeps its "и".
NominativeEdit WomanGenitiveI(const WordEnd& Word, std::size_t Ending) {
  const char16_t Before = Word.FromEnd(Ending + 1);
  std::u16string_view Result = u"я";
  if (Word.StartsWith(u"любов")) Result = u"ь";
  if (Before == u'ь') Result = u"я";
  if (CharInStr(Before, u"гкхчщжш")) Result = u"а";
  if (Before == u'у') Result = u"";
  if (Before == u'т') Result = u"ь";
  if (Result.empty()) return {};
  return {1, Result};
}
// Dative in "е": Анне → Анна, Зое → Зоя, Майе → Майя, Наталье → Наталья.
NominativeEdit WomanDativeE(const WordEnd& Word, std::size_t Ending) {
  const bool SoftStem = Word.Text() == u"зульфие" || CharInStr(Word.FromEnd(Ending + 1), u"ьоаей");
  return {1, SoftStem ? u"я" : u"а"};
}
// Dative in "и": Марии → Мария, Любови → Любовь.
NominativeEdit WomanDativeI(const WordEnd& Word, std::size_t Ending) {
  std::u16string_view Result = u"я";
  if (Word.StartsWith(u"любов")) Result = u"ь";
  if (Word.FromEnd(Ending + 1) == u'ь') Result = u"я";
  return {1, Result};
}

constexpr NominativeRow kWomanGenitive[] = {
    {.Endings = u"ы", .Remove = 1, .Append = u"а"},
    {.Endings = u"и", .Edit = WomanGenitiveI},
};
constexpr NominativeRow kWomanDative[] = {
    {.Endings = u"е", .Edit = WomanDativeE},
    {.Endings = u"и", .Edit = WomanDativeI},
};
constexpr NominativeRow kWomanAccusative[] = {
    {.Endings = u"у", .Remove = 1, .Append = u"а"},
    {.Endings = u"ю", .Remove = 1, .Append = u"я"},
    {.Endings = u"ь", .Remove = 1, .Append = u"ь"},
};
constexpr NominativeRow kWomanInstrumental[] = {
    {.Endings = u"ой", .Remove = 2, .Append = u"а"},
    kInstrumentalEjAfterHushing,  // Машей
    {.Endings = u"ей", .Remove = 2, .Append = u"я"},
    {.Endings = u"ью", .Remove = 2, .Append = u"ь"},
};
// A woman's first name in the prepositional is left as written.
constexpr std::array<NominativeTable, 7> kWomanTables = {
    NominativeTable{}, NominativeTable{},  kWomanGenitive,   kWomanDative,
    kWomanAccusative,  kWomanInstrumental, NominativeTable{}};

// Women's names in "-и" that are nominatives and would otherwise be read as oblique forms.
constexpr std::u16string_view kWomanNamesInI[] = {u"нелли", u"нэлли", u"лали", u"тели"};

// ---- The last word of a syllabic name ----------------------------------------------------------

constexpr NominativeRow kSyllabicWord[] = {
    {.Endings = u"а", .After = Consonants, .Remove = 1},
    {.Endings = u"у", .Remove = 1},
    {.Endings = u"я", .Remove = 1, .Append = u"й", .AppendAfter = {Consonants, u"ь"}},
    {.Endings = u"ю", .Remove = 1, .Append = u"й", .AppendAfter = {Consonants, u"ь"}},
    {.Endings = u"ом", .Remove = 2},
    {.Endings = u"ем", .Remove = 2, .Append = u"й", .AppendAfter = {Consonants, u"ь"}},
    {.Endings = u"е", .Remove = 1, .AppendAfter = {Vowels, u"й"}},
};

std::u16string RebuildByCase(const std::array<NominativeTable, 7>& Tables,
                             std::u16string_view Lower, int Case) {
  if (!IsInRange(2, 6, Case)) return std::u16string(Lower);
  return RebuildByTable(Tables[Case], Lower);
}

}  // namespace

std::u16string NominativeFirstNameM(const CallContext& Context, std::u16string_view Word,
                                    int Case) {
  if (Context.Dic().Present(Word, Section::FirstNameM)) Case = kNominative;
  const std::u16string Lower = LowerCase(Word);
  if (Case > kNominative) {
    // The two names whose stem loses its vowel in every oblique case: Льва, Павлом.
    if (Lower.starts_with(u"льв")) return u"Лев";
    if (Lower.starts_with(u"павл")) return u"Павел";
  }
  return CapitalizeName(RebuildByCase(kManTables, Lower, Case));
}

std::u16string NominativeFirstNameW(const CallContext& Context, std::u16string_view Word,
                                    int Case) {
  // A woman's double name declines in each part (Анны-Марии): each part is rebuilt on its own.
  if (Word.find(u'-') != std::u16string_view::npos)
    return EachHyphenPart(
        Word, [&](std::u16string_view Part) { return NominativeFirstNameW(Context, Part, Case); });
  const std::u16string Lower = LowerCase(Word);
  if (Context.Dic().Present(Word, Section::FirstNameW) ||
      std::ranges::find(kWomanNamesInI, Lower) != std::end(kWomanNamesInI))
    Case = kNominative;
  return CapitalizeName(RebuildByCase(kWomanTables, Lower, Case));
}

std::u16string NominativeMiddleNameM(std::u16string_view Word, int Case) {
  std::u16string Lower = LowerCase(Word);
  if (Lower.ends_with(u"оглы")) Case = kNominative;
  if (Case > kNominative && !Lower.empty()) {
    // Ивановичем loses "ем"; Ивановича, Ивановичу, Ивановиче lose their last letter.
    if (Lower.back() == u'м')
      Lower = ApplyNominativeEdit(Lower, {2, u""});
    else if (Lower.back() != u'ч')
      Lower = ApplyNominativeEdit(Lower, {1, u""});
  }
  return CapitalizeName(Lower);
}

std::u16string NominativeMiddleNameW(std::u16string_view Word, int Case) {
  std::u16string Lower = LowerCase(Word);
  if (Lower.ends_with(u"кызы")) Case = kNominative;
  // Петровной loses "ой"; Петровны, Петровне, Петровну lose their last letter; then "а".
  if (Case > kNominative && !Lower.empty())
    Lower = ApplyNominativeEdit(Lower, {Lower.back() == u'й' ? 2 : 1, u"а"});
  return CapitalizeName(Lower);
}

std::u16string NominativeSyllabicName(std::u16string_view Word, int Case) {
  const std::u16string Lower = LowerCase(Word);
  const WordEnd End(Lower);
  if (End.Vowels() <= 1) return CapitalizeName(Lower);
  // "-у" and "-ю" are read as endings only in the dative (Сону → Сон); in any other case they
  // belong to the word itself.
  if (Case != kDative && CharInStr(End.FromEnd(1), u"ую")) return CapitalizeName(Lower);
  return CapitalizeName(RebuildByTable(kSyllabicWord, Lower));
}

}  // namespace nuvar::detail
