#include "surname_nominative.h"

#include <algorithm>
#include <array>

#include "grammar.h"
#include "text.h"

namespace nuvar::detail {

namespace {

constexpr std::u16string_view kVelarsAndHushing = u"гкхчщжш";
constexpr std::u16string_view kHushingAndZh = u"чщцшж";

bool IsVowel(char16_t Letter) {
  return CharInStr(Letter, Vowels);
}

template <std::size_t N>
bool IsListed(std::u16string_view Text, const std::u16string_view (&List)[N]) {
  return std::ranges::find(List, Text) != std::end(List);
}

// Armenian surnames in "-анц", "-янц" (Алексаньянц) and German ones in "-ольц", "-ульц" (Шульц,
// Штольц, Берггольц) keep "ц" right after the consonant in every case. The Russian nouns that
// drop an "е" before "ц" have other vowels before it (Стрелец → Стрельца, Палец → Пальца), or
// are long compounds (Богомолец → Богомольца, Доброволец). Ending is the length of the matched
// ending, which begins with "ц".
bool HasNoFleetingVowel(const WordEnd& Word, std::size_t Ending) {
  const std::u16string_view Before = Word.LettersBefore(Ending, 2);
  if (Before == u"ан" || Before == u"ян") return true;
  const std::u16string_view Three = Word.LettersBefore(Ending, 3);
  return (Three == u"оль" || Three == u"уль") && Word.Vowels() <= 3;
}

// Genitive in "-и" of either sex. Nouns in "-а" after a velar or hushing consonant give it
// (Шишки → Шишка), and so do nouns in "-я" (Зозули → Зозуля, Гмыри → Гмыря, Берии → Берия,
// Свиньи → Свинья, and the Georgian Шенгелаи → Шенгелая). A Russian stem in "-я" rarely has another
// consonant before it, whereas the many Italian, Georgian, Japanese and Persian surnames in "-и"
// (Модильяни, Руставели, Верди, Такахаси, Низами) do not decline at all and already stand in the
// nominative; so does any word with a doubled consonant before its "-и" (Боттичелли, Мастроянни,
// Бертолуччи).
NominativeEdit GenitiveI(const WordEnd& Word, std::size_t Ending) {
  const char16_t C = Word.FromEnd(Ending + 1);
  const char16_t B = Word.FromEnd(Ending + 2);
  if (C == B) return {};
  if (CharInStr(C, kVelarsAndHushing)) return {1, u"а"};
  if (CharInStr(C, u"ьиа")) return {1, u"я"};
  if (C == u'л' && CharInStr(B, u"оуыюя")) return {1, u"я"};
  if (C == u'р' && CharInStr(B, u"ыу")) return {1, u"я"};
  return {};
}

// Dative in "-е" of either sex, of a noun in "-а" or "-я": Глинке → Глинка, Зозуле → Зозуля,
// Свинье → Свинья, Гмыре → Гмыря, and after a vowel always "-я" (Шенгелае → Шенгелая). A
// doubled consonant or a consonant before "л" (Гессе, Рабле) marks a French or German surname in
// "-е", which does not decline.
NominativeEdit DativeE(const WordEnd& Word, std::size_t Ending) {
  const char16_t C = Word.FromEnd(Ending + 1);
  const char16_t B = Word.FromEnd(Ending + 2);
  if (C == B || (C == u'л' && CharInStr(B, Consonants))) return {};
  if (CharInStr(C, u"ьл") || IsVowel(C) || Word.LettersBefore(Ending, 2) == u"ыр") return {1, u"я"};
  return {1, u"а"};
}

// "-ю" after a velar, a hushing consonant, "ц" or "м" is no case ending: no Russian noun ends in
// "-кь", "-мь" or "-мя" among surnames. Such a word (Камю) stands in the nominative.
constexpr std::u16string_view kNoSoftEndingAfter = u"гкхжшчщцм";

// ---- Men ---------------------------------------------------------------------------------------

// Genitive Пушка, Новика of Пушок, Новик: "ка" of a word of three syllables or more, or after
// "п", came from "ок", or from a plain "к" after a vowel.
bool LongWordOrAfterP(const WordEnd& Word, std::size_t Ending) {
  return Word.Vowels() > 2 || Word.FromEnd(Ending + 1) == u'п';
}
NominativeEdit GenitiveKa(const WordEnd& Word, std::size_t Ending) {
  return {2, IsVowel(Word.FromEnd(Ending + 1)) ? u"к" : u"ок"};
}
bool ThirdFromEndIsZhOrSh(const WordEnd& Word, std::size_t) {
  return CharInStr(Word.FromEnd(3), u"жш");
}

// Dative Пушку of Пушок: a two-syllable word keeps its "к" (Волку → Волк) unless "ку" follows
// a hushing consonant.
NominativeEdit DativeKu(const WordEnd& Word, std::size_t Ending) {
  if (Word.Vowels() == 2 && !CharInStr(Word.FromEnd(Ending + 1), u"шж")) return {1, u""};
  return {2, u"ок"};
}
// A dative in "я" stands for a nominative in "ь"; after "и" the word is left as it is.
NominativeEdit DativeYa(const WordEnd& Word, std::size_t Ending) {
  if (Word.FromEnd(Ending + 1) == u'и') return {};
  return {1, u"ь"};
}

NominativeEdit InstrumentalKom(const WordEnd& Word, std::size_t) {
  if (Word.Vowels() > 2) return {3, u"ок"};
  return {2, u""};
}
NominativeEdit InstrumentalVym(const WordEnd& Word, std::size_t) {
  return {2, Word.Text() == u"левым" ? u"ый" : u""};
}
// Instrumental in -цом/-цем: Молодцом → Молодец (fleeting vowel), Кузнецом → Кузнец (the vowel
// before "ц" stayed), Шульцем → Шульц (a two-syllable word keeps its stem).
NominativeEdit InstrumentalTsom(const WordEnd& Word, std::size_t Ending) {
  if (HasNoFleetingVowel(Word, Ending)) return {2, u""};
  const bool TwoVowels = Word.Vowels() == 2;
  if (Word.LettersBefore(Ending, 2) == u"ль")
    return TwoVowels ? NominativeEdit{2, u""} : NominativeEdit{4, u"ец"};
  if (TwoVowels || IsVowel(Word.FromEnd(Ending + 1))) return {2, u""};
  return {3, u"ец"};
}
NominativeEdit InstrumentalYm(const WordEnd& Word, std::size_t) {
  return {2, Word.Length() == 6 && Word.StartsWith(u"лесн") ? u"ой" : u"ый"};
}
NominativeEdit InstrumentalIm(const WordEnd& Word, std::size_t Ending) {
  return {2, Word.LettersBefore(Ending + 1, 3) == u"руц" ? u"ой" : u"ий"};
}
NominativeEdit InstrumentalEm(const WordEnd& Word, std::size_t Ending) {
  if (Word.LettersBefore(Ending, 2) == u"дз") return {2, u"ь"};
  return {2, IsVowel(Word.FromEnd(Ending + 1)) ? u"й" : u""};
}
NominativeEdit InstrumentalEj(const WordEnd& Word, std::size_t Ending) {
  const bool HushingAfterVowel =
      CharInStr(Word.FromEnd(Ending + 1), kHushingAndZh) && IsVowel(Word.FromEnd(Ending + 2));
  return {2, HushingAfterVowel ? u"а" : u"я"};
}
// Prepositional "-аве", "-аме", "-яме": Georgian and Japanese surnames in "-ава", "-ама", "-яма"
// (Окуджаве, Куросаве, Обаме, Накаяме) decline like nouns in "-а", while Russian surnames hardly
// ever end in "-ав" or "-ам". Names in "-рам" and "-там" (Абрам, Рустам, Мандельштам) keep their
// consonant.
bool NounInA(const WordEnd& Word, std::size_t Ending) {
  return !(Word.EndsWith(u"аме") && CharInStr(Word.FromEnd(Ending + 1), u"рт"));
}
NominativeEdit PrepositionalOm(const WordEnd& Word, std::size_t Ending) {
  const char16_t Before = Word.FromEnd(Ending + 1);
  if (CharInStr(Before, Velars)) return {2, u"ий"};
  if (CharInStr(Before, u"вд")) return {2, u"ой"};
  return {2, u"ый"};
}

constexpr NominativeRow kManGenitive[] = {
    {.Endings = u"ого", .Edit = RestoreAdjectiveEnding},
    {.Endings = u"его", .Remove = 3, .Append = u"ий"},
    {.Endings = u"кка", .Remove = 1},
    {.Endings = u"ея оя яя", .Remove = 1, .Append = u"й"},
    {.Endings = u"ца", .Edit = RestoreFleetingVowel},
    {.Endings = u"ка", .Guard = LongWordOrAfterP, .Edit = GenitiveKa},
    {.Endings = u"а", .Guard = ThirdFromEndIsZhOrSh, .Remove = 2, .Append = u"ок"},
    {.Endings = u"а", .Remove = 1},
    {.Endings = u"я", .Remove = 1, .Append = u"ь", .AppendAfter = {Vowels, u"й"}},
    {.Endings = u"и", .Edit = GenitiveI},
    {.Endings = u"ы", .Remove = 1, .Append = u"а"},
};

constexpr NominativeRow kManDative[] = {
    {.Endings = u"ому", .Edit = RestoreAdjectiveEnding},
    {.Endings = u"ему", .After = u"чщцшнж", .Remove = 3, .Append = u"ий"},
    {.Endings = u"ыне", .Remove = 1, .Append = u"а"},
    {.Endings = u"ею аю ою", .Remove = 1, .Append = u"й"},
    {.Endings = u"ку", .After = u"тнсдрблшчфпж", .Edit = DativeKu},
    {.Endings = u"цу", .Edit = RestoreFleetingVowel},
    {.Endings = u"ю", .After = kNoSoftEndingAfter},
    {.Endings = u"ю", .Remove = 1, .Append = u"й", .AppendAfter = {Consonants, u"ь"}},
    {.Endings = u"я", .Edit = DativeYa},
    {.Endings = u"у", .After = Consonants, .Remove = 1},
    {.Endings = u"ии", .Remove = 1, .Append = u"я"},
    {.Endings = u"е", .Edit = DativeE},
};

constexpr NominativeRow kManAccusative[] = {
    {.Endings = u"нцем", .Remove = 2},
    {.Endings = u"ого", .Edit = RestoreAdjectiveEnding},
    {.Endings = u"его", .Remove = 3, .Append = u"ий"},
    {.Endings = u"ца", .Edit = RestoreFleetingVowel},
    {.Endings = u"у", .Remove = 1, .Append = u"а"},
    {.Endings = u"ю", .After = kNoSoftEndingAfter},
    {.Endings = u"ю", .Remove = 1, .Append = u"я"},
    {.Endings = u"а", .Remove = 1},
    {.Endings = u"я", .Remove = 1, .Append = u"й"},
};

constexpr NominativeRow kManInstrumental[] = {
    {.Endings = u"йцем йцом", .Remove = 4, .Append = u"ец"},
    {.Endings = u"вцом бцом", .Remove = 3, .Append = u"ец"},
    {.Endings = u"шком", .Remove = 3, .Append = u"ок"},
    {.Endings = u"ыным иным вком", .Remove = 2},
    {.Endings = u"ивым явым", .Remove = 1, .Append = u"й"},
    {.Endings = u"отем етем утем ызем азем язем ютем", .Remove = 2, .Append = u"ь"},
    {.Endings = u"ком", .After = Consonants, .Edit = InstrumentalKom},
    {.Endings = u"вым", .Edit = InstrumentalVym},
    {.Endings = u"лем нем рем дем сем", .Remove = 2, .Append = u"ь"},
    {.Endings = u"цом цем", .Edit = InstrumentalTsom},
    {.Endings = u"ым", .Edit = InstrumentalYm},
    {.Endings = u"им", .Edit = InstrumentalIm},
    {.Endings = u"ем", .Edit = InstrumentalEm},
    {.Endings = u"ом", .Remove = 2},
    {.Endings = u"ей", .Edit = InstrumentalEj},
    {.Endings = u"ой", .Remove = 2, .Append = u"а"},
};

constexpr NominativeRow kManPrepositional[] = {
    {.Endings = u"еле аре але зде ыре", .Remove = 1, .Append = u"ь"},
    {.Endings = u"це", .Edit = RestoreFleetingVowel},
    {.Endings = u"ке", .After = u"нстдб", .Remove = 2, .Append = u"ок"},
    {.Endings = u"аве аме яме", .Guard = NounInA, .Remove = 1, .Append = u"а"},
    {.Endings = u"ом", .Edit = PrepositionalOm},
    {.Endings = u"ем", .Remove = 2, .Append = u"ий"},
    // A soft sign stays before "е" only in nouns in "-ья" (Свинье); Гоголь gives Гоголе.
    {.Endings = u"ии ье", .Remove = 1, .Append = u"я"},
    {.Endings = u"е", .Remove = 1, .AppendAfter = {u"аеоиуэ", u"й"}},
};

// ---- Women -------------------------------------------------------------------------------------

// Genitive and dative in -ой: Ивановой, Птицыной → -а (possessive surnames), Толстой → Толстая.
// A word of one syllable (Цой) is not a woman's declined surname and stays.
NominativeEdit WomanObliqueOj(const WordEnd& Word, std::size_t Ending) {
  static constexpr std::u16string_view kPossessiveStems[] = {u"ов", u"ев", u"ёв", u"ин"};
  if (Word.Vowels() <= 1) return {};
  const bool Possessive = Word.LettersBefore(Ending, 3) == u"цын" ||
                          IsListed(Word.LettersBefore(Ending, 2), kPossessiveStems);
  return {2, Possessive ? u"а" : u"ая"};
}
// Genitive and dative in -ей of adjectival surnames: Свежей → Свежая, Синей → Синяя.
NominativeEdit WomanObliqueEj(const WordEnd& Word, std::size_t Ending) {
  const char16_t Before = Word.FromEnd(Ending + 1);
  if (CharInStr(Before, kHushingAndZh)) return {2, u"ая"};
  if (Before == u'н') return {2, u"яя"};
  return {};
}
bool LongerThanThreeLetters(const WordEnd& Word, std::size_t) {
  return Word.Length() > 3;
}
bool AfterNonVowel(const WordEnd& Word, std::size_t Ending) {
  const char16_t Before = Word.FromEnd(Ending + 1);
  return Before != 0 && !IsVowel(Before);
}

// Instrumental in -ой: adjectival stems (Вишневской, Толстой, Белой) take "ая", the others "а".
NominativeEdit WomanInstrumentalOj(const WordEnd& Word, std::size_t Ending) {
  static constexpr std::u16string_view kAdjectivalStems[] = {
      u"ск", u"цк", u"сн", u"ст", u"чн", u"жн", u"рн", u"тн", u"шн", u"нн",
      u"ьк", u"ян", u"рх", u"бл", u"ат", u"дн", u"ьн", u"гл", u"бн"};
  static constexpr std::u16string_view kShortAdjectives[] = {u"бел", u"лев", u"дик"};
  if (Word.Vowels() <= 1) return {};
  const bool ShortAdjective =
      Word.Length() == 5 && IsListed(Word.Text().substr(0, 3), kShortAdjectives);
  const bool Adjectival = IsListed(Word.LettersBefore(Ending, 2), kAdjectivalStems);
  return {2, Adjectival || ShortAdjective ? u"ая" : u"а"};
}
// Instrumental in -ей: Свежей → Свежая, Синей → Синяя, and after the soft stems listed → -я.
NominativeEdit WomanInstrumentalEj(const WordEnd& Word, std::size_t Ending) {
  static constexpr std::u16string_view kSoftStems[] = {u"ал", u"ан", u"ол", u"ер", u"ир", u"ул",
                                                       u"др", u"ен", u"дь", u"ин", u"он", u"бн",
                                                       u"ел", u"ун", u"пл", u"бь"};
  const char16_t Before = Word.FromEnd(Ending + 1);
  std::u16string_view Result;
  if (CharInStr(Before, kHushingAndZh)) Result = u"ая";
  if (Before == u'н') Result = u"яя";
  if (Result == u"ая" && CharInStr(Word.FromEnd(Ending + 2), VowelsNoO)) Result = u"а";
  if (IsListed(Word.LettersBefore(Ending, 2), kSoftStems)) Result = u"я";
  if (Result.empty()) return {};
  return {2, Result};
}

constexpr NominativeRow kWomanGenitive[] = {
    {.Endings = u"ой", .Edit = WomanObliqueOj},
    {.Endings = u"ей", .Edit = WomanObliqueEj},
    {.Endings = u"ы", .Remove = 1, .Append = u"а"},
    {.Endings = u"и", .Edit = GenitiveI},
};

constexpr NominativeRow kWomanDative[] = {
    {.Endings = u"ой", .Edit = WomanObliqueOj},
    {.Endings = u"ей", .Edit = WomanObliqueEj},
    {.Endings = u"ии", .Remove = 1, .Append = u"я"},
    {.Endings = u"е", .Guard = LongerThanThreeLetters, .Edit = DativeE},
};

constexpr NominativeRow kWomanAccusative[] = {
    {.Endings = u"ую", .Remove = 2, .Append = u"ая"},
    {.Endings = u"юю", .Remove = 2, .Append = u"яя"},
    {.Endings = u"у", .Guard = AfterNonVowel, .Remove = 1, .Append = u"а"},
    {.Endings = u"ю", .After = kNoSoftEndingAfter},
    {.Endings = u"ию аю", .Remove = 1, .Append = u"я"},
    {.Endings = u"ю", .Guard = AfterNonVowel, .Remove = 1, .Append = u"я"},
};

constexpr NominativeRow kWomanInstrumental[] = {
    {.Endings = u"ией аей ьей ырей", .Remove = 2, .Append = u"я"},
    {.Endings = u"ой", .Edit = WomanInstrumentalOj},
    {.Endings = u"ей", .Edit = WomanInstrumentalEj},
};

// The tables by case number. The nominative (and 0, no case found) has none; a woman's surname in
// the prepositional is left as written.
constexpr std::array<NominativeTable, 7> kManTables = {
    NominativeTable{}, NominativeTable{}, kManGenitive,     kManDative,
    kManAccusative,    kManInstrumental,  kManPrepositional};
constexpr std::array<NominativeTable, 7> kWomanTables = {
    NominativeTable{}, NominativeTable{},  kWomanGenitive,   kWomanDative,
    kWomanAccusative,  kWomanInstrumental, NominativeTable{}};

// A man's surname in -ец stressed before its last vowel takes -цем instead of -цом in the
// instrumental (Кравцем). Reading such a form as -цом sends it through the fleeting-vowel rows;
// the dictionary's stress of the rebuilt nominative tells which it is.
std::u16string ReadStressedInstrumental(const CallContext& Context, std::u16string Word) {
  if (!Word.ends_with(u"цем")) return Word;
  std::u16string Nominative = Word.substr(0, Word.size() - 3) + u"ец";
  if (Context.Dic().AccentInfo(Nominative) == 2) Word.replace(Word.size() - 2, 2, u"ом");
  return Word;
}

std::u16string NominativeLastName(const CallContext& Context, std::u16string_view LastName,
                                  int Case, bool FirstPart, Sex PersonSex) {
  // Each part of a hyphenated surname (Римского-Корсакова) is rebuilt on its own.
  if (const std::size_t Hyphen = LastName.find(u'-'); Hyphen != std::u16string_view::npos) {
    return NominativeLastName(Context, Trim(LastName.substr(0, Hyphen)), Case, true, PersonSex) +
           u"-" +
           NominativeLastName(Context, Trim(LastName.substr(Hyphen + 1)), Case, false, PersonSex);
  }
  std::u16string Word = LowerCase(LastName);
  const ExceptionDictionary& Dic = Context.Dic();
  // Surnames that do not decline already stand in the nominative. The Lithuanian "-ене" is a
  // married woman's ending; a man's "-ене" is the prepositional of "-ен" (Дюмулене, Ибсене).
  const bool MansEne = PersonSex == Sex::Male && Word.ends_with(u"ене");
  const bool Undeclined = (HasForeignEnding(Word) && !MansEne) ||
                          (FirstPart && Dic.Present(Word, Section::FirstPartLastName)) ||
                          Dic.Present(Word, Section::LastName) ||
                          (PersonSex == Sex::Female && Dic.Present(Word, Section::LastNameW));
  if (Undeclined || !IsInRange(2, 6, Case)) return CapitalizeName(Word);
  if (PersonSex == Sex::Male && Case == kInstrumental)
    Word = ReadStressedInstrumental(Context, std::move(Word));
  const auto& Tables = PersonSex == Sex::Male ? kManTables : kWomanTables;
  return CapitalizeName(RebuildByTable(Tables[Case], Word));
}

}  // namespace

bool HasForeignEnding(std::u16string_view Word) {
  static constexpr std::u16string_view kEndings[] = {u"швили", u"иани", u"иади", u"иаде", u"аджи",
                                                     u"кури",  u"айте", u"еске", u"дзе",  u"ене",
                                                     u"иди",   u"ари",  u"иа",   u"ау",   u"уа"};
  if (Word.size() <= 2) return true;
  return std::ranges::any_of(kEndings,
                             [Word](std::u16string_view Ending) { return Word.ends_with(Ending); });
}

NominativeEdit RestoreAdjectiveEnding(const WordEnd& Word, std::size_t Ending) {
  const char16_t C = Word.FromEnd(Ending + 1);  // the last letter of the stem
  const char16_t B = Word.FromEnd(Ending + 2);
  const std::u16string_view T = Word.LettersBefore(Ending + 1, 3);
  const int VowelsInWord = Word.Vowels();
  std::u16string_view Result = CharInStr(C, Velars) ? u"ий" : u"ый";
  if (CharInStr(C, Velars)) {
    if (B == u'а' || ((T == u"руц" || T == u"онс") && VowelsInWord == 3)) Result = u"ой";
  } else if (CharInStr(C, u"бн")) {
    if (CharInStr(B, u"иус")) Result = u"ой";
    if (T == u"лес" && VowelsInWord > 3) Result = u"ый";
    if (T == u"рас" && VowelsInWord == 3) Result = u"ый";
  } else if (CharInStr(C, u"твд")) {
    Result = CharInStr(B, u"аися") ? u"ый" : u"ой";
  }
  return {3, Result};
}

NominativeEdit RestoreFleetingVowel(const WordEnd& Word, std::size_t Ending) {
  const char16_t C = Word.FromEnd(Ending + 1);  // the letter before "ц"
  const char16_t B = Word.FromEnd(Ending + 2);
  if (IsVowel(C) || HasNoFleetingVowel(Word, Ending)) return {1, u""};
  if (Word.Vowels() != 2) return {CharInStr(C, u"ьй") ? 3 : 2, u"ец"};
  if (CharInStr(C, u"бв") || Word.LettersBefore(Ending, 2) == u"яр") return {2, u"ец"};
  if (CharInStr(C, u"йь"))
    return CharInStr(B, u"уо") ? NominativeEdit{1, u""} : NominativeEdit{3, u"ец"};
  return {1, u""};
}

std::u16string NominativeLastNameM(const CallContext& Context, std::u16string_view LastName,
                                   int Case, bool FirstPart) {
  return NominativeLastName(Context, LastName, Case, FirstPart, Sex::Male);
}

std::u16string NominativeLastNameW(const CallContext& Context, std::u16string_view LastName,
                                   int Case, bool FirstPart) {
  return NominativeLastName(Context, LastName, Case, FirstPart, Sex::Female);
}

}  // namespace nuvar::detail
