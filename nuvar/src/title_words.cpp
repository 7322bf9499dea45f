#include "title_words.h"

#include <algorithm>
#include <array>
#include <span>

#include "call_context.h"
#include "dictionary.h"
#include "grammar.h"
#include "text.h"

namespace nuvar::detail {
namespace {

// ---- Adjective endings ---------------------------------------------------------------------
//
// Whether a word is a full adjective or participle, told by its ending. The first row whose
// ending the lower-cased word has decides. Nouns in "-ние", "-тие", "-ций" look like the
// adjectives in "-ние", "-ний" and are told apart here; the rest is left to "NonAdjective".
struct AdjectiveEnding {
  std::u16string_view Ending;
  bool Adjective;
};

constexpr AdjectiveEnding AdjectiveEndings[] = {
    // Plural reflexive participles: «обучающиеся».
    {u"иеся", true},
    // Plural adjectives and participles against nouns in "-ие": «ведущие», «высшие», «средние»
    // and «ранние» against «отделение», «развитие», «знание».
    {u"щие", true},
    {u"шие", true},
    {u"тие", false},
    {u"яние", false},
    {u"нние", true},
    {u"ение", false},
    {u"ание", false},
    {u"ние", true},
    {u"ские", true},
    {u"кие", true},
    {u"ие", false},
    // Masculine adjectives in "-ий" against nouns: «старший», «рабочий», «средний», «русский»
    // against «гений», «состояний», «собраний», «Василий».
    {u"щий", true},
    {u"ший", true},
    {u"чий", true},
    {u"ций", false},
    {u"ытий", false},
    {u"яний", false},
    {u"оний", false},
    {u"нний", true},
    {u"ений", false},
    {u"аний", false},
    {u"ний", true},
    {u"илий", false},
    {u"ский", true},
    {u"кий", true},
    {u"жий", true},
    {u"ий", false},
    // The other full adjective endings.
    {u"ый", true},
    {u"ой", true},
    {u"ее", true},
    {u"ое", true},
    {u"ые", true},
    {u"ая", true},
    {u"яя", true},
};

// Adjectives whose ending alone does not tell them (at most nine letters, see IsAdjective).
constexpr std::u16string_view AdjectiveWords[] = {u"прочие", u"третий", u"божье", u"охотничье"};

bool HasAdjectiveEnding(std::u16string_view W) {
  for (const AdjectiveEnding& Row : AdjectiveEndings) {
    if (W.ends_with(Row.Ending)) return Row.Adjective;
  }
  return false;
}

// Numeral words by their endings: сто, двадцать, сорок, пятьдесят, триста, четыреста, пятьсот,
// тысяча (and so also words like «место»).
constexpr std::u16string_view NumeralEndings[] = {u"сто",    u"дцать", u"сорок",     u"ьдесят",
                                                  u"триста", u"ьсот",  u"четыреста", u"тысяча"};

int DigitValue(char16_t Ch, int Base) {
  int Value = -1;
  if (Ch >= u'0' && Ch <= u'9') Value = Ch - u'0';
  if (Ch >= u'a' && Ch <= u'f') Value = Ch - u'a' + 10;
  if (Ch >= u'A' && Ch <= u'F') Value = Ch - u'A' + 10;
  return Value < Base ? Value : -1;
}

// ---- One word on its way through the ending rules ------------------------------------------

struct WordForm {
  WordForm(CallContext& Context, std::u16string_view Word, std::u16string_view W, int CaseNumber,
           bool IsAppointment)
      : Context(Context), Word(Word), W(W), CaseNumber(CaseNumber), IsAppointment(IsAppointment) {}

  CallContext& Context;
  std::u16string_view Word;  // as passed, without blanks after it: stems are cut from it
  std::u16string_view W;     // trimmed and lower-cased: every ending test looks at it
  int CaseNumber;
  bool IsAppointment;

  std::u16string Stem;
  std::u16string_view Suffix;  // written after the ending: the reflexive "ся"
  bool IsHead = false;
  std::optional<bool> Adjective;  // IsAdjective(W), asked at most once

  CaseEndingTable& Endings() { return Context.CaseEndings; }
  bool IsDepartment() const { return !IsAppointment; }
  bool IsAdjectiveWord() {
    if (!Adjective) Adjective = IsAdjective(Context, W);
    return *Adjective;
  }
  // The letter K letters before the end of W (1 is the last letter); 0 when there is none.
  char16_t LetterFromEnd(size_t K) const { return W.size() >= K ? W[W.size() - K] : u'\0'; }
  void CutStem(size_t Letters, std::u16string_view Added = {}) {
    Stem.assign(Word.substr(0, Word.size() - Letters));
    Stem += Added;
  }
};

// Capitals, digits and signs: characters that upper-casing leaves as they are.
bool EqualsItsCapital(char16_t Ch) {
  if ((Ch >= u'а' && Ch <= u'я') || (Ch >= u'a' && Ch <= u'z') || Ch == u'ё') return false;
  if (Ch < 0x80 || (Ch >= u'А' && Ch <= u'Я')) return true;
  return Ch == UpperChar(Ch);
}

bool IsVowel(char16_t Ch) {
  return Ch != u'\0' && CharInStr(Ch, Vowels);
}
bool IsOneOf(char16_t Ch, std::u16string_view Letters) {
  return Ch != u'\0' && CharInStr(Ch, Letters);
}

// ---- Adjustments of single rows ------------------------------------------------------------

// «старший», «рядовой» after г к х and the hushing letters: the instrumental is "им", not "ым".
void InstrumentalImAfterVelarOrHushing(WordForm& F) {
  if (IsOneOf(F.LetterFromEnd(3), u"гкхчщцшж")) F.Endings().Set(kInstrumental, u"им");
}

// «высокое»: after г к х the neuter instrumental is "им".
void InstrumentalImAfterVelar(WordForm& F) {
  if (IsOneOf(F.LetterFromEnd(3), Velars)) F.Endings().Set(kInstrumental, u"им");
}

// «технический» declines hard after г к х; «третий» keeps its soft sign: «третьего».
void AdjectiveInIy(WordForm& F) {
  if (IsOneOf(F.LetterFromEnd(3), Velars)) {
    SetCaseEndings(F.Endings(), u"ий", u"ого", u"ому", u"ого", u"им", u"ом");
  }
  if (F.W == u"третий") F.Stem += u'ь';
}

// A noun in "-ий" after a hushing letter («рабочий» listed as a noun) declines like an adjective.
void NounInIyAfterHushing(WordForm& F) {
  if (IsOneOf(F.LetterFromEnd(3), u"чщцшж")) {
    F.CutStem(2);
    SetCaseEndings(F.Endings(), u"ий", u"его", u"ему", u"его", u"им", u"ем");
  }
}

// The fleeting о of "-ок": «стрелок», «стрелка». A department keeps it in the accusative, which
// equals the nominative, and in a word of one syllable («блок», «блока»).
void FleetingOInOk(WordForm& F) {
  const bool KeepsO = F.IsDepartment() && (F.CaseNumber == kAccusative || SyllableCount(F.W) <= 1);
  if (KeepsO) {
    F.Stem.assign(F.Word);
  } else {
    F.CutStem(2, u"к");
  }
}

// Nouns in "-ец": the е drops or turns into й or ь, depending on the letters before it
// («боец» бойца, «владелец» владельца, «продавец» продавца, «отец» отца), or stays when the
// drop would leave a cluster («кузнец» кузнеца).
void NounInEts(WordForm& F) {
  const char16_t C1 = F.LetterFromEnd(3);
  const char16_t C2 = F.LetterFromEnd(4);
  F.Stem.assign(F.Word);
  if (IsOneOf(C1, u"аеиоу")) {
    F.CutStem(2, u"йц");
    F.Endings().Set(kInstrumental, u"ем");
  } else if (C1 == u'л') {
    if (IsVowel(C2)) {
      F.CutStem(2, u"ьц");
    } else {
      F.Endings().Set(kInstrumental, C2 == u'й' ? u"ом" : u"ем");
    }
  } else if (C1 == u'д' || C1 == u'н') {
    if (IsVowel(C2) && SyllableCount(F.W) > 2) F.CutStem(2, u"ц");
  } else if (C1 == u'п') {
    if (F.W.size() <= 3) {
      F.Endings().Set(kInstrumental, u"ем");
    } else if (IsVowel(C2)) {
      F.CutStem(2, u"ц");
      F.Endings().Set(kInstrumental, u"ем");
    }
  } else {
    F.CutStem(2, u"ц");
  }
  // A department word in the accusative keeps the nominative form whole («образец»).
  if (F.IsDepartment() && F.CaseNumber == kAccusative) F.Stem.assign(F.Word);
}

// «вновь» is an adverb, not a noun in "-ь": it stays as it is and still ends the declension.
void AdverbVnov(WordForm& F) {
  if (F.W == u"вновь") {
    F.Stem.assign(F.Word);
    ClearCaseEndings(F.Endings());
  }
}

// Reflexive participles keep their "ся" after the ending: «обучающегося».
void KeepReflexiveSuffix(WordForm& F) {
  F.Suffix = F.Word.substr(F.Word.size() - 2);
}

// A plural listed with a trailing hyphen has a genitive without ending: «силы-» gives «сил»,
// as in «Вооружённых сил».
void PluralGenitiveWithoutEnding(WordForm& F) {
  const std::u16string Marked = std::u16string(F.W) + u"-";
  if (F.Context.Dic().Present(Marked, Section::Plural)) F.Endings().Set(kGenitive, u"");
}

// After г к х and the hushing letters the genitive is "и" («санитарки»); after the hushing
// letters and ц the instrumental is "ей".
void FeminineAfterVelarOrHushing(WordForm& F) {
  const char16_t Before = F.LetterFromEnd(2);
  if (IsOneOf(Before, u"гкхчщжш")) F.Endings().Set(kGenitive, u"и");
  if (IsOneOf(Before, u"чщцшж")) F.Endings().Set(kInstrumental, u"ей");
}

// «заведующая», «дежурная»: an unstressed "-ая" after a hushing letter declines soft
// («заведующей»); a stress recorded in "Accent" («большая») keeps "ой".
void FeminineAdjectiveAfterHushing(WordForm& F) {
  if (IsOneOf(F.LetterFromEnd(3), u"чщцшж") && F.Context.Dic().AccentInfo(F.W) == 0) {
    SetCaseEndings(F.Endings(), u"ая", u"ей", u"ей", u"ую", u"ей", u"ей");
  }
}

// ---- The rule tables -----------------------------------------------------------------------

enum class When : uint8_t {
  Always,
  Adjective,
  NotAdjective,
  JobTitle,
  DepartmentAdjective,
  DepartmentNotAdjective,
  ConsonantBefore,  // the letter before the ending is a consonant
  ExactlyYasli,     // the word as written is «ясли» (all lower case)
  ListedPlural,     // the word, or the word with a trailing hyphen, is in "Plural"
};

enum class Head : uint8_t { No, Yes, UnlessAdjective };

using EndingsByCase = std::array<std::u16string_view, 6>;

// One row: the word ends with Ending and the condition holds; Cut letters are taken off the
// word to form the stem and the ending of the requested case (nominative first) is added.
// A row with no endings leaves the word as it is.
struct WordRule {
  std::u16string_view Ending;
  When Condition;
  int Cut;
  EndingsByCase Endings;
  Head IsHead;
  // A department is a thing: its accusative is the nominative.
  bool InanimateForDepartment;
  void (*Adjust)(WordForm&) = nullptr;
};

constexpr EndingsByCase Unchanged{};

// Words ending with a consonant or a soft sign.
constexpr WordRule ConsonantRules[] = {
    {u"ый",
     When::Always,
     2,
     {u"ый", u"ого", u"ому", u"ого", u"ым", u"ом"},
     Head::UnlessAdjective,
     true,
     InstrumentalImAfterVelarOrHushing},
    {u"ой",
     When::Always,
     2,
     {u"ой", u"ого", u"ому", u"ого", u"ым", u"ом"},
     Head::UnlessAdjective,
     true,
     InstrumentalImAfterVelarOrHushing},
    {u"ий",
     When::Adjective,
     2,
     {u"ий", u"его", u"ему", u"его", u"им", u"ем"},
     Head::No,
     true,
     AdjectiveInIy},
    {u"ий",
     When::Always,
     1,
     {u"й", u"я", u"ю", u"й", u"ем", u"и"},
     Head::Yes,
     true,
     NounInIyAfterHushing},
    {u"ок", When::Always, 0, {u"", u"а", u"у", u"а", u"ом", u"е"}, Head::Yes, true, FleetingOInOk},
    {u"ец", When::Always, 0, {u"", u"а", u"у", u"а", u"ом", u"е"}, Head::Yes, true, NounInEts},
    {u"ть", When::Always, 1, {u"ь", u"и", u"и", u"ь", u"ью", u"и"}, Head::Yes, true},
    {u"й", When::Always, 1, {u"й", u"я", u"ю", u"й", u"ем", u"е"}, Head::Yes, true},
    {u"ь", When::Always, 1, {u"ь", u"я", u"ю", u"я", u"ем", u"е"}, Head::Yes, true, AdverbVnov},
    {u"", When::Always, 0, {u"", u"а", u"у", u"а", u"ом", u"е"}, Head::Yes, true},
};

// Words ending with a vowel or anything else.
constexpr WordRule VowelRules[] = {
    {u"ство", When::Always, 1, {u"о", u"а", u"у", u"а", u"ом", u"е"}, Head::Yes, true},
    {u"иеся",
     When::Always,
     3,
     {u"е", u"х", u"м", u"е", u"ми", u"х"},
     Head::No,
     false,
     KeepReflexiveSuffix},
    {u"ийся",
     When::Always,
     4,
     {u"ий", u"его", u"ему", u"его", u"им", u"ем"},
     Head::Yes,
     false,
     KeepReflexiveSuffix},
    {u"аяся",
     When::Always,
     4,
     {u"ая", u"ей", u"ей", u"ую", u"ей", u"ей"},
     Head::Yes,
     false,
     KeepReflexiveSuffix},
    // Nouns used only in the plural, listed in the dictionary.
    {u"ии", When::ListedPlural, 2, {u"ии", u"ий", u"иям", u"ии", u"иями", u"иях"}, Head::Yes, true},
    {u"ия", When::ListedPlural, 2, {u"ия", u"ий", u"иям", u"ия", u"иями", u"иях"}, Head::Yes, true},
    {u"ие", When::ListedPlural, 1, {u"е", u"х", u"м", u"х", u"ми", u"х"}, Head::Yes, true},
    {u"ли", When::ListedPlural, 1, {u"и", u"ей", u"ям", u"ей", u"ями", u"ях"}, Head::Yes, true},
    {u"ы",
     When::ListedPlural,
     1,
     {u"ы", u"ов", u"ам", u"ов", u"ами", u"ах"},
     Head::Yes,
     true,
     PluralGenitiveWithoutEnding},
    {u"", When::ListedPlural, 0, Unchanged, Head::Yes, true},
    // Neuter adjectives: the accusative of a neuter word is its nominative.
    {u"ое",
     When::Always,
     2,
     {u"ое", u"ого", u"ому", u"ое", u"ым", u"ом"},
     Head::No,
     true,
     InstrumentalImAfterVelar},
    {u"ее", When::Always, 2, {u"ее", u"его", u"ему", u"ее", u"им", u"ем"}, Head::No, true},
    // «отделение», «управление» against the plural adjectives «старшие».
    {u"ие", When::NotAdjective, 1, {u"е", u"я", u"ю", u"е", u"ем", u"и"}, Head::Yes, true},
    {u"ие", When::Always, 1, {u"е", u"х", u"м", u"х", u"ми", u"х"}, Head::No, true},
    {u"ые", When::Always, 1, {u"е", u"х", u"м", u"х", u"ми", u"х"}, Head::No, true},
    // "-ье" is left alone in a title; in a department name it is a noun («Подмосковье») or an
    // adjective («охотничье»).
    {u"ье", When::JobTitle, 0, Unchanged, Head::Yes, false},
    {u"ье",
     When::DepartmentNotAdjective,
     1,
     {u"е", u"я", u"ю", u"е", u"ем", u"е"},
     Head::Yes,
     false},
    {u"ье",
     When::DepartmentAdjective,
     1,
     {u"е", u"его", u"ему", u"е", u"им", u"ем"},
     Head::No,
     false},
    {u"ще", When::Always, 1, {u"е", u"а", u"у", u"е", u"ем", u"е"}, Head::Yes, false},
    {u"ои", When::Always, 1, {u"и", u"ев", u"ям", u"и", u"ями", u"ях"}, Head::Yes, false},
    {u"а",
     When::ConsonantBefore,
     1,
     {u"а", u"ы", u"е", u"у", u"ой", u"е"},
     Head::Yes,
     false,
     FeminineAfterVelarOrHushing},
    {u"ая",
     When::Always,
     2,
     {u"ая", u"ой", u"ой", u"ую", u"ой", u"ой"},
     Head::UnlessAdjective,
     false,
     FeminineAdjectiveAfterHushing},
    {u"яя", When::Always, 2, {u"яя", u"ей", u"ей", u"юю", u"ей", u"ей"}, Head::No, false},
    {u"ия", When::Always, 1, {u"я", u"и", u"и", u"ю", u"ей", u"и"}, Head::Yes, false},
    {u"я", When::Always, 1, {u"я", u"и", u"е", u"ю", u"ей", u"е"}, Head::Yes, false},
    // Indeclinable nouns in "-о": «бюро».
    {u"о", When::Always, 0, Unchanged, Head::Yes, false},
    {u"и", When::ExactlyYasli, 1, {u"и", u"ей", u"ям", u"и", u"ями", u"ях"}, Head::Yes, false},
    {u"", When::Always, 0, Unchanged, Head::No, false},
};

constexpr bool CutsAtMost(std::span<const WordRule> Rules, size_t Letters) {
  for (const WordRule& Rule : Rules) {
    if (Rule.Cut < 0 || static_cast<size_t>(Rule.Cut) > Letters) return false;
  }
  return true;
}
// The adjustments cut two letters at most.
static_assert(CutsAtMost(ConsonantRules, MaxLettersCut) && CutsAtMost(VowelRules, MaxLettersCut));

bool Holds(When Condition, WordForm& F) {
  switch (Condition) {
    case When::Always:
      return true;
    case When::Adjective:
      return F.IsAdjectiveWord();
    case When::NotAdjective:
      return !F.IsAdjectiveWord();
    case When::JobTitle:
      return F.IsAppointment;
    case When::DepartmentAdjective:
      return F.IsDepartment() && F.IsAdjectiveWord();
    case When::DepartmentNotAdjective:
      return F.IsDepartment() && !F.IsAdjectiveWord();
    case When::ConsonantBefore:
      return IsOneOf(F.LetterFromEnd(2), Consonants);
    case When::ExactlyYasli:
      return F.Word == u"ясли";
    case When::ListedPlural:
      return IsPluralWord(F.Context, F.W) ||
             F.Context.Dic().Present(std::u16string(F.W) + u"-", Section::Plural);
  }
  return false;
}

const WordRule& FindRule(std::span<const WordRule> Rules, WordForm& F) {
  for (const WordRule& Rule : Rules) {
    if (F.W.ends_with(Rule.Ending) && Holds(Rule.Condition, F)) return Rule;
  }
  return Rules.back();  // the last row of each table takes any word
}

std::u16string ApplyRule(const WordRule& Rule, WordForm& F) {
  const EndingsByCase& E = Rule.Endings;
  F.CutStem(Rule.Cut);
  SetCaseEndings(F.Endings(), E[0], E[1], E[2], E[3], E[4], E[5]);
  F.IsHead =
      Rule.IsHead == Head::Yes || (Rule.IsHead == Head::UnlessAdjective && !F.IsAdjectiveWord());
  if (Rule.Adjust) Rule.Adjust(F);
  if (Rule.InanimateForDepartment && F.IsDepartment()) {
    F.Endings().Set(kAccusative, F.Endings()[kNominative]);
  }
  F.Stem += F.Endings()[F.CaseNumber];
  F.Stem += F.Suffix;
  return std::move(F.Stem);
}

size_t LongestPointAbbreviation(const CallContext& Context) {
  size_t Longest = 0;
  for (const std::u16string& Entry : Context.Dic().SectionList(Section::PointAbbreviation).Entries)
    Longest = std::max(Longest, Entry.size());
  return Longest;
}

bool EndsWithConsonantOrSoftSign(std::u16string_view W) {
  return W.back() == u'ь' || CharInStr(W.back(), Consonants);
}

}  // namespace

bool IsAdjective(const CallContext& Context, std::u16string_view Word) {
  // Only the end of the word is tested (the longest listed word has nine letters): lower-case
  // that much on the stack.
  constexpr size_t Tested = 9;
  std::array<char16_t, Tested> Tail;
  const std::u16string_view End = Word.substr(Word.size() - std::min(Word.size(), Tested));
  std::transform(End.begin(), End.end(), Tail.begin(), LowerChar);
  const std::u16string_view W(Tail.data(), End.size());
  // Every listed word and ending ends in е, й or я: most nouns stop here.
  if (W.empty() || (W.back() != u'е' && W.back() != u'й' && W.back() != u'я')) return false;
  const bool Listed =
      Word.size() <= Tested && std::find(std::begin(AdjectiveWords), std::end(AdjectiveWords), W) !=
                                   std::end(AdjectiveWords);
  return (Listed || HasAdjectiveEnding(W)) && !Context.Dic().Present(Word, Section::NonAdjective);
}

bool IsAbbreviation(std::u16string_view Word, int MinCount) {
  int Capitals = 0;
  int VowelLetters = 0;
  int ConsonantLetters = 0;
  for (char16_t Ch : Word) {
    if (CharInStr(Ch, NameDelimsComma)) break;
    if (EqualsItsCapital(Ch)) {
      // Capitals, digits and signs all equal their capital forms.
      if (++Capitals >= MinCount) break;
    } else if (VowelLetters == 0 || ConsonantLetters == 0) {
      // Once both a vowel and a consonant are seen, only capitals can still make it one.
      if (IsVowel(Ch)) {
        ++VowelLetters;
      } else if (IsOneOf(Ch, Consonants)) {
        ++ConsonantLetters;
      }
    }
  }
  const int Length = static_cast<int>(Word.size());
  if ((VowelLetters == Length || ConsonantLetters == Length) && Length >= MinCount) return true;
  return Capitals >= MinCount;
}

std::optional<int32_t> ParseInteger(std::u16string_view Text) {
  size_t I = 0;
  while (I < Text.size() && Text[I] == u' ') ++I;
  bool Negative = false;
  if (I < Text.size() && (Text[I] == u'-' || Text[I] == u'+')) {
    Negative = Text[I] == u'-';
    ++I;
  }
  int Base = 10;
  if (I < Text.size() && (Text[I] == u'$' || Text[I] == u'x' || Text[I] == u'X')) {
    Base = 16;
    ++I;
  } else if (I + 1 < Text.size() && Text[I] == u'0' &&
             (Text[I + 1] == u'x' || Text[I + 1] == u'X')) {
    Base = 16;
    I += 2;
  }
  if (I == Text.size()) return std::nullopt;
  // Hexadecimal numbers fill all 32 bits (so $FFFFFFFF is -1); decimal ones keep their sign.
  const uint64_t Limit = Base == 16 ? 0xFFFFFFFFu : (Negative ? 2147483648u : 2147483647u);
  uint64_t Value = 0;
  for (; I < Text.size(); ++I) {
    const int Digit = DigitValue(Text[I], Base);
    if (Digit < 0) return std::nullopt;
    Value = Value * Base + Digit;
    if (Value > Limit) return std::nullopt;
  }
  const uint32_t Bits = static_cast<uint32_t>(Value);
  return static_cast<int32_t>(Negative ? 0u - Bits : Bits);
}

bool IsNumeral(std::u16string_view Word) {
  if (ParseInteger(Word)) return true;
  for (std::u16string_view Ending : NumeralEndings) {
    if (Word.ends_with(Ending)) return true;
  }
  return false;
}

bool IsPointAbbreviation(const CallContext& Context, std::u16string_view Word) {
  return Context.Dic().Present(Word, Section::PointAbbreviation);
}

bool IsPluralWord(const CallContext& Context, std::u16string_view Word) {
  return Context.Dic().Present(Word, Section::Plural);
}

DeclinedWord DeclineWord(CallContext& Context, std::u16string_view Word, int CaseNumber,
                         bool IsAppointment, bool InCompound) {
  // The word as it stands, for the many ways a word stays unchanged.
  auto Unchanged = [&](bool IsHead) { return DeclinedWord{std::u16string(Word), IsHead}; };
  if (CaseNumber == kNominative) return Unchanged(false);

  // Blanks or tabs after the word stay after the declined word: the stem is cut from the word
  // itself.
  size_t CoreLength = Word.size();
  while (CoreLength > 0 && Word[CoreLength - 1] <= u' ') --CoreLength;
  const std::u16string_view Core = Word.substr(0, CoreLength);
  const std::u16string_view Trailing = Word.substr(CoreLength);
  const std::u16string W = LowerCase(TrimView(Core));

  if (IsNumeral(W)) return Unchanged(false);
  if (IsAbbreviation(Word, 2) || IsPointAbbreviation(Context, W) ||
      (InCompound && Context.Dic().Present(W, Section::NonDeclBeforeHyphen))) {
    return Unchanged(true);
  }
  // Words of one or two letters («и», «по», «на») are never declined; a dotted one («и.») may be
  // part of an abbreviation.
  if (W.empty() || (W.size() <= 2 && W.back() != u'.')) return Unchanged(false);

  if (W.back() != u'.') Context.DottedAbbrev.clear();
  ClearCaseEndings(Context.CaseEndings);

  if (W.back() == u'.') {
    // A dotted abbreviation stays as written. Several dotted words together («и. о.») may make
    // one abbreviation of the dictionary; it ends the declined part.
    Context.DottedAbbrev += W;
    // The run only grows until a word without a full stop: once it is longer than every entry
    // it cannot match any more, and a long run of dots is not looked up again and again.
    if (Context.DottedAbbrev.size() <= LongestPointAbbreviation(Context) &&
        IsPointAbbreviation(Context, Context.DottedAbbrev)) {
      Context.DottedAbbrev.clear();
      return Unchanged(true);
    }
    return Unchanged(false);
  }

  if (W.back() == u',') {
    // «Директор, главный бухгалтер»: the phrase goes on after its first comma, and a later
    // comma word ends it the way the word before the first comma would have.
    const DeclinedWord Inner = DeclineWord(Context, Core.substr(0, Core.size() - 1), CaseNumber,
                                           IsAppointment, InCompound);
    ClearCaseEndings(Context.CaseEndings);
    DeclinedWord Result{Inner.Word + u"," + std::u16string(Trailing), false};
    if (!Context.CommaSeen) {
      Context.CommaHead = Inner.IsHead;
      Context.CommaSeen = true;
      Result.IsHead = false;
    } else {
      Result.IsHead = Context.CommaHead;
    }
    return Result;
  }

  WordForm Form(Context, Core, W, CaseNumber, IsAppointment);
  const std::span<const WordRule> Rules = EndsWithConsonantOrSoftSign(W)
                                              ? std::span<const WordRule>(ConsonantRules)
                                              : std::span<const WordRule>(VowelRules);
  DeclinedWord Result{ApplyRule(FindRule(Rules, Form), Form), false};
  Result.Word += Trailing;
  Result.IsHead = Form.IsHead;
  return Result;
}

}  // namespace nuvar::detail
