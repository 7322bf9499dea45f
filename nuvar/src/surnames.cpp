#include "surnames.h"

#include <array>

#include "dictionary.h"
#include "grammar.h"
#include "name_classes.h"
#include "text.h"

namespace nuvar::detail {

namespace {

// First parts of compound surnames that never decline before the hyphen: Бонч-Бруевича,
// Тер-Петросяна, Кара-Мурзы. Most are particles or titles of the East that are not surnames of
// their own: Абдул-Хакима, Мелик-Пашаева, Мир-Касимова, Шах-Назарова, Султан-Галиева.
constexpr std::array<std::u16string_view, 24> FirstPartPrefixes = {
    u"Бут",    u"Тер",   u"Аскер",  u"Кара",  u"Бонч",  u"Куй",   u"Абд",  u"Абдул",
    u"Абдель", u"Абу",   u"Ага",    u"Бек",   u"Гаджи", u"Мелик", u"Мир",  u"Мирза",
    u"Сеид",   u"Сейид", u"Султан", u"Хаджи", u"Хан",   u"Шах",   u"Шейх", u"Эмир"};

bool IsListedNonRussian(const NameWord& Name) {
  return Name.Listed(Section::BaseNonRussian);
}

// ---- Men's surnames ------------------------------------------------------------------------

// Толстой, Цой: the stress falls on -ой and the word declines as an adjective, except a
// one-syllable surname (Цоя, Цоем), the surnames in -рой (Герой: Героя) and the nouns the
// dictionary lists among the stems that are not Russian adjectives (Маккоя, Новикова-Прибоя).
bool IsNounInOj(const NameWord& Name) {
  return SyllableCount(Name.Word) == 1 || Name.BeforeFinal() == u'р' || IsListedNonRussian(Name);
}

// Adjectives write -им after a velar or hushing stem: Трубецким, Луговским.
void InstrumentalImAfterVelar(NameWord& Name) {
  if (CharInStr(Name.BeforeFinal(), u"гкхчщ")) Name.SetEnding(kInstrumental, u"им");
}

// Possessive surnames in -ов, -ев, -ин take the instrumental -ым (Ивановым); a one-syllable one
// declines as a noun (Шином, Львом) but Львов keeps -ым; so does a surname of a non-Russian
// stem (Дарвином). Лев loses its fleeting vowel: Льва.
void PossessiveAdjustments(NameWord& Name) {
  if (Name.Word == u"Лев") Name.Stem = u"Льв";
  if (SyllableCount(Name.Word) == 1) Name.SetEnding(kInstrumental, u"ом");
  if (Name.Word == u"Львов") Name.SetEnding(kInstrumental, u"ым");
  if (IsListedNonRussian(Name)) Name.SetEnding(kInstrumental, u"ом");
}

// The fleeting о of -ок: Сурок, Сурка. It stays after к (Кукок) and after a consonant cluster,
// in one-syllable words (Рок) and in the surnames the dictionary lists (Пушок may keep it).
void FleetingO(NameWord& Name) {
  if (SyllableCount(Name.Word) > 1 && !Name.Listed(Section::NonLeaveVocalic) &&
      Name.BeforeFinal() != u'к' && !CharInStr(Name.BeforeFinal(2), Consonants)) {
    Name.Stem = Name.Word.substr(0, Name.Word.size() - 2) + u"к";
  }
}

// Whether the letters before -ец hold a vowel: a surname like Швец, Жнец, Чтец has a stem of no
// syllable of its own and keeps its е in every case (Швеца, Жнеца).
bool StemHasVowel(const NameWord& Name) {
  return LowerCase(std::u16string_view(Name.Word).substr(0, Name.Word.size() - 2))
             .find_first_of(Vowels) != std::u16string::npos;
}

// Whether the е of -ец carries the stress, when the dictionary does not say. The agent and
// quality nouns on a stem of one syllable stress it (певец, борец, купец, мудрец, Кравец,
// Стрелец); the longer words that name a person by a place, a people or a trait mostly keep the
// stress on the stem (Ахтырец, украинец, владелец, богомолец), and -анец, -янец never take it
// (танец, испанец, самозванец). The short stems stressed before it (палец, немец) and the longer
// words stressed on it (огурец, молодец) are in the dictionary.
bool IsEcStressed(const NameWord& Name) {
  if (const int Stress = Name.Stress()) return Stress == 1;
  if (Name.EndsWith(u"анец") || Name.EndsWith(u"янец")) return false;
  return SyllableCount(Name.Word) <= 2;
}

// The fleeting е of -ец: Кравец, Кравца; Стрелец, Стрельца; Боец, Бойца; Палец, Пальца. Russian
// usage varies in the short stems (Кравеца is met too), and a name takes the common noun's
// pattern; the families that keep the vowel are listed in the dictionary. The е stays after two
// consonants (Кузнеца, Швеца), after a hushing letter or ц where the drop would leave a cluster
// no one can say (Лещеца, not Лещца), and in a stem without a vowel of its own; such a stem keeps
// its stress and takes -ем unless the dictionary puts the stress on the ending (Кузнецом).
// After ц the instrumental is -ом when stressed and -ем when not, so where a stressed е drops
// the stress moves onto the ending (Кравцом, Стрельцом, Бойцом) and where the е was unstressed
// the ending stays unstressed (Пальцем, Ахтырцем, Коломийцем).
void FleetingE(NameWord& Name) {
  const char16_t A = Name.BeforeFinal(1);
  const char16_t B = Name.BeforeFinal(2);
  const bool AIsVowel = CharInStr(A, Vowels);
  const bool Drops =
      Name.Word.size() > 3 && StemHasVowel(Name) && !CharInStr(A, u"жшчщц") &&
      (AIsVowel || (CharInStr(A, Consonants) && (CharInStr(B, Vowels) || B == u'й'))) &&
      !Name.Listed(Section::NonLeaveVocalic);
  if (!Drops) {
    if (Name.Stress() == 1) Name.SetEnding(kInstrumental, u"ом");
    return;
  }
  const std::u16string Base = Name.Word.substr(0, Name.Word.size() - 2);
  Name.SetEnding(kInstrumental, IsEcStressed(Name) ? u"ом" : u"ем");
  if (AIsVowel) {
    Name.Stem = Base + u"йц";
  } else if (A == u'л') {
    if (CharInStr(B, Vowels)) Name.Stem = Base + u"ьц";
  } else {
    Name.Stem = Base + u"ц";
  }
}

void SurnameInA(NameWord& Name) {
  SpellAAfterVelarOrHushing(Name, true);
}

// A surname keeps its stress on the stem, so after a hushing letter or ц its instrumental ending
// is the unstressed -ем: Кулишем, Шульцем, Стрижем, Борщем. The dictionary may put the stress on
// the ending (Кузнецом).
void InstrumentalEmAfterHushing(NameWord& Name) {
  if (CharInStr(Name.FromEnd(1), u"жшчщц") && Name.Stress() != 1)
    Name.SetEnding(kInstrumental, u"ем");
}

// The same for the nouns in -ич, -ач, which take -ем unless stressed on the ending.
void InstrumentalOmWhenStressed(NameWord& Name) {
  if (Name.Stress() == 1) Name.SetEnding(kInstrumental, u"ом");
}

// Georgian and Abkhaz surnames in a vowel and -я decline as nouns, a man's and a woman's alike:
// Шенгелая, Шенгелаи, Шенгелае; in -ия the dative and prepositional take -и as well (Берии,
// о Берии), as in every noun in -ия.
void VowelAndYa(NameWord& Name) {
  if (Name.BeforeFinal() == u'и') {
    Name.SetEnding(kDative, u"и");
    Name.SetEnding(kPrepositional, u"и");
  }
}

// A noun in -ий takes -ии in the prepositional, as Василий does: о Парубии. Those in -ей, -ай,
// -яй, -уй take -е (о Кочубее, о Гайдае).
void PrepositionalIiOfNounInIj(NameWord& Name) {
  if (Name.EndsWith(u"ий")) Name.SetEnding(kPrepositional, u"и");
}

// Men's surnames, first fitting row wins. The first two rows turn the Polish and
// short adjective forms into the full ones: Вишневски as Вишневский, Ланны as Ланный.
// clang-format off
constexpr NameClass MenSurnames[] = {
    // {final letters}, letter before them, condition, cut, {gen, dat, acc, instr, prep}, adjustment,
    // letters appended
    {{u"ски"},                            u"",                  nullptr,            0, {},                                     nullptr,                  u"й"},
    {{u"ны"},                             u"",                  nullptr,            0, {},                                     nullptr,                  u"й"},
    {{u"ый"},                             u"",                  nullptr,            2, {u"ого", u"ому", u"ого", u"ым", u"ом"}, nullptr},
    {{u"ой"},                             u"",                  IsNounInOj,         1, {u"я", u"ю", u"я", u"ем", u"е"},        nullptr},
    {{u"ой"},                             u"",                  nullptr,            2, {u"ого", u"ому", u"ого", u"ым", u"ом"}, InstrumentalImAfterVelar},
    {{u"ий", u"ей", u"ай", u"яй", u"уй"}, u"",                  IsListedNonRussian, 1, {u"я", u"ю", u"я", u"ем", u"е"},        PrepositionalIiOfNounInIj},
    {{u"ий"},                             Velars,               nullptr,            2, {u"ого", u"ому", u"ого", u"им", u"ом"}, nullptr},
    {{u"ий"},                             u"чщцшнж",            nullptr,            2, {u"его", u"ему", u"его", u"им", u"ем"}, nullptr},
    {{u"ий", u"ей", u"ай", u"яй", u"уй"}, u"",                  nullptr,            1, {u"я", u"ю", u"я", u"ем", u"е"},        PrepositionalIiOfNounInIj},
    {{u"эй", u"юй"},                      u"",                  nullptr,            1, {u"я", u"ю", u"я", u"ем", u"е"},        nullptr},
    {{u"ын", u"ин", u"ев", u"ёв", u"ов"}, u"",                  nullptr,            0, {u"а", u"у", u"а", u"ым", u"е"},        PossessiveAdjustments},
    {{u"ич", u"ач"},                      u"",                  nullptr,            0, {u"а", u"у", u"а", u"ем", u"е"},        InstrumentalOmWhenStressed},
    {{u"ок"},                             u"",                  nullptr,            0, {u"а", u"у", u"а", u"ом", u"е"},        FleetingO},
    {{u"ец"},                             u"",                  nullptr,            0, {u"а", u"у", u"а", u"ем", u"е"},        FleetingE},
    {{u"а"},                              Consonants,           nullptr,            1, {u"ы", u"е", u"у", u"ой", u"е"},        SurnameInA},
    {{u"я"},                              ConsonantsOrSoftSign, nullptr,            1, {u"и", u"е", u"ю", u"ей", u"е"},        nullptr},
    {{u"я"},                              u"аеиоуэю",           nullptr,            1, {u"и", u"е", u"ю", u"ей", u"е"},        VowelAndYa},
    {{u"ь"},                              u"",                  nullptr,            1, {u"я", u"ю", u"я", u"ем", u"е"},        nullptr},
    {{u""},                               Consonants,           nullptr,            0, {u"а", u"у", u"а", u"ом", u"е"},        InstrumentalEmAfterHushing},
    // Anything else stays as written.
};
// clang-format on

// ---- Women's surnames ----------------------------------------------------------------------

bool IsListedNounLike(const NameWord& Name) {
  return Name.Listed(Section::DependedLastNameW);
}

// Adjectives after a hushing letter are written with е: Горячей, Свежей.
void AdjectiveAfterHushing(NameWord& Name) {
  if (CharInStr(Name.BeforeFinal(), u"чщцшж")) {
    Name.SetOblique({u"ей", u"ей", u"ую", u"ей", u"ей"});
  }
}

// Women's surnames, first fitting row wins. The Polish short forms (Вишневска, Потоцка) first
// become the full adjective (Вишневская, Потоцкая). A possessive surname declines as an
// adjective (Ивановой) unless the dictionary lists it as a noun (Щербина: Щербины); so does a
// surname in -ая, which the dictionary may list as a Georgian noun (Шенгелая: Шенгелаи). No
// adjective ends in a vowel other than а or я before its -я, so the Georgian and Abkhaz
// surnames in -ия, -ея, -оя decline as nouns, as a man's do (Нино Берии, Марии Гулии).
// clang-format off
constexpr NameClass WomenSurnames[] = {
    // {final letters}, letter before them, condition, cut, {gen, dat, acc, instr, prep}, adjustment,
    // letters appended
    {{u"цына"},                        u"",                  nullptr,          1, {u"ой", u"ой", u"у", u"ой", u"ой"},  nullptr},
    {{u"ска"},                         u"ьв",                nullptr,          0, {},                                  nullptr,               u"я"},
    {{u"цка"},                         u"",                  nullptr,          0, {},                                  nullptr,               u"я"},
    {{u"ова", u"ева", u"ёва", u"ина"}, u"",                  IsListedNounLike, 1, {u"ы", u"е", u"у", u"ой", u"е"},     nullptr},
    {{u"ова", u"ева", u"ёва", u"ина"}, u"",                  nullptr,          1, {u"ой", u"ой", u"у", u"ой", u"ой"},  nullptr},
    {{u"ая"},                          u"",                  IsListedNounLike, 1, {u"и", u"е", u"ю", u"ей", u"е"},     nullptr},
    {{u"ая"},                          u"",                  nullptr,          2, {u"ой", u"ой", u"ую", u"ой", u"ой"}, AdjectiveAfterHushing},
    {{u"яя"},                          u"",                  nullptr,          2, {u"ей", u"ей", u"юю", u"ей", u"ей"}, nullptr},
    {{u"а"},                           Consonants,           nullptr,          1, {u"ы", u"е", u"у", u"ой", u"е"},     SurnameInA},
    {{u"я"},                           ConsonantsOrSoftSign, nullptr,          1, {u"и", u"е", u"ю", u"ей", u"е"},     nullptr},
    {{u"я"},                           u"еиоуэю",            nullptr,          1, {u"и", u"е", u"ю", u"ей", u"е"},     VowelAndYa},
    // Anything else stays as written.
};
// clang-format on

// ---- Both ----------------------------------------------------------------------------------

bool EndsWith(std::u16string_view Word, std::u16string_view Final) {
  return Word.ends_with(Final);
}

char16_t LastLetter(std::u16string_view Word) {
  return Word.empty() ? char16_t{0} : Word.back();
}

char16_t LetterFromEnd(std::u16string_view Word, size_t K) {
  return K >= 1 && K <= Word.size() ? Word[Word.size() - K] : char16_t{0};
}

// Черных, Седых, Долгих, Синих: old genitive plurals of adjectives that never decline. A Russian
// adjective has -их only after a velar, a hushing letter, н or ь; any other letter before -их
// marks a foreign (mostly German) stem that declines as a noun: Рериха, Дитриха, Эрлиха.
bool IsOldGenitivePlural(std::u16string_view Word) {
  if (EndsWith(Word, u"ых")) return true;
  return EndsWith(Word, u"их") && CharInStr(LetterFromEnd(Word, 3), u"гкхжшчщнь");
}

// Whether the first part of a double surname is no surname of its own. The first part declines
// when it is a surname itself (Петрова-Водкина, Немировича-Данченко, Мамина-Сибиряка,
// Римского-Корсакова) and stays as written when it is not (Бонч-Бруевича, Тер-Петросяна,
// Шолом-Алейхема, Лорис-Меликова). A Russian or other Slavic surname in a hard consonant shows
// itself by its suffix: the possessive -ов, -ев, -ин, -ын, the -ич of the patronymic, the nouns'
// -ец, -ок, -ук, -юк, -ак, -як, -ик. A bare stem in a hard consonant before the hyphen is a
// particle, a title or a given name, which do not decline there.
bool IsNoSurnameBeforeHyphen(std::u16string_view Word) {
  static constexpr std::u16string_view SurnameSuffixes[] = {
      u"ов", u"ев", u"ёв", u"ин", u"ын", u"ич", u"ец", u"ок", u"ук", u"юк", u"ак", u"як", u"ик"};
  const char16_t Last = LastLetter(Word);
  if (Last == u'й' || !CharInStr(Last, Consonants)) return false;
  const std::u16string Lower = LowerCase(Word);
  for (std::u16string_view Suffix : SurnameSuffixes)
    if (Lower.ends_with(Suffix)) return false;
  return true;
}

bool IsFirstNameIndeclinable(const ExceptionDictionary& Dic, std::u16string_view Word, bool Male) {
  const char16_t Last = LastLetter(Word);
  if (CharInStr(Last, u"иы")) return true;
  if (Male) return Dic.Present(Word, Section::FirstNameM);
  return CharInStr(Last, Consonants) || Dic.Present(Word, Section::FirstNameW);
}

bool IsSurnameIndeclinable(const ExceptionDictionary& Dic, std::u16string_view Word, bool Male,
                           bool FirstPart) {
  // A surname of two letters stays as written (Ли, Ма), except a man's in a consonant, which
  // declines as any other (Ана, Уса); before a hyphen such a word is a particle (Ал-Бируни).
  if (Word.size() <= 2 && (FirstPart || !(Male && CharInStr(LastLetter(Word), Consonants))))
    return true;
  if (FirstPart) {
    for (std::u16string_view Prefix : FirstPartPrefixes)
      if (Word == Prefix) return true;
    if (Dic.Present(Word, Section::FirstPartLastName) || IsNoSurnameBeforeHyphen(Word)) return true;
  }
  // Georgian surnames in -иа stay as they are (Гамсахурдиа); those in an unstressed -ия decline
  // for both sexes (Лаврентия Берии, Нино Берии).
  if (EndsWith(Word, u"иа")) return true;
  const char16_t Last = LastLetter(Word);
  if (Male) {
    if (Last == u'и' && !EndsWith(Word, u"ски")) return true;
    if (Last == u'ы' && LetterFromEnd(Word, 2) != u'н') return true;
    if (IsOldGenitivePlural(Word) && !Dic.Present(Word, Section::BaseNonRussian)) return true;
    return Dic.Present(Word, Section::LastName);
  }
  // A woman's surname ending in a consonant or a soft sign does not decline (Ким, Гоголь).
  if (CharInStr(Last, Consonants) || CharInStr(Last, u"ьиы")) return true;
  return Dic.Present(Word, Section::LastNameW) || Dic.Present(Word, Section::LastName);
}

// One surname without hyphens.
std::u16string DeclineSingleLastName(CallContext& Context, std::u16string_view LastName,
                                     int CaseNumber, bool FirstPart, bool Male) {
  NameWord Name{Context, CapitalizeName(LastName), {}};
  if (CaseNumber <= kNominative || CaseNumber > kPrepositional) return std::move(Name.Word);
  if (IsIndeclinable(Context, Name.Word, Male, true, FirstPart)) return std::move(Name.Word);
  const size_t WrittenLength = Name.Word.size();
  auto Declined = Male ? DeclineByClass(MenSurnames, Name, CaseNumber)
                       : DeclineByClass(WomenSurnames, Name, CaseNumber);
  if (Declined) return std::move(*Declined);
  Name.Word.resize(WrittenLength);
  return std::move(Name.Word);
}

// Whether the text is exactly two words separated by hyphens; stops at the third word, so a long
// chain of parts costs no more than its first three.
bool IsTwoWords(std::u16string_view Text) {
  int Words = 0;
  bool InWord = false;
  for (char16_t Ch : Text) {
    const bool Letter = Ch != u'-';
    if (Letter && !InWord && ++Words > 2) return false;
    InWord = Letter;
  }
  return Words == 2;
}

// Hyphenated surnames decline in every part but the fixed first parts: Римского-Корсакова,
// Бонч-Бруевича. A Turkic or Persian "son of" / "daughter of" compound (Мамед-оглы,
// Ахмед-заде) stays as it is.
std::u16string DeclineLastName(CallContext& Context, std::u16string_view LastName, int CaseNumber,
                               bool FirstPart, bool Male) {
  if (LastName.find(u'-') == std::u16string_view::npos)
    return DeclineSingleLastName(Context, LastName, CaseNumber, FirstPart, Male);
  const std::u16string_view TurkicTail = Male ? u"оглы" : u"кызы";
  std::u16string Result;
  std::u16string_view Rest = LastName;
  bool RestIsFirstPart = FirstPart;
  while (true) {
    const size_t Hyphen = Rest.find(u'-');
    if (Hyphen == std::u16string_view::npos) {
      Result += DeclineSingleLastName(Context, Rest, CaseNumber, RestIsFirstPart, Male);
      return Result;
    }
    const std::u16string_view Left = TrimView(Rest.substr(0, Hyphen));
    const std::u16string_view Right = TrimView(Rest.substr(Hyphen + 1));
    // Мамед-оглы, Ахмед-заде: the second word means "son of", and the whole stays as it is.
    const std::u16string Lower = LowerCase(Rest);
    if (IsTwoWords(Rest) && (Lower.find(TurkicTail) != std::u16string::npos ||
                             Lower.ends_with(u"-заде") || Lower.ends_with(u"- заде"))) {
      Result += CapitalizeWords(Left, u" ");
      Result += u'-';
      Result += Right;
      return Result;
    }
    Result += DeclineSingleLastName(Context, Left, CaseNumber, true, Male);
    Result += u'-';
    Rest = Right;
    RestIsFirstPart = false;
  }
}

}  // namespace

bool IsIndeclinable(const CallContext& Context, std::u16string_view Word, bool Male,
                    bool IsLastName, bool FirstPart) {
  if (Word.empty()) return true;
  if (CharInStr(LastLetter(Word), VowelsOUE)) return true;
  const ExceptionDictionary& Dic = Context.Dic();
  return IsLastName ? IsSurnameIndeclinable(Dic, Word, Male, FirstPart)
                    : IsFirstNameIndeclinable(Dic, Word, Male);
}

std::u16string DeclineLastNameM(CallContext& Context, std::u16string_view LastName, int CaseNumber,
                                bool FirstPart) {
  return DeclineLastName(Context, LastName, CaseNumber, FirstPart, true);
}

std::u16string DeclineLastNameW(CallContext& Context, std::u16string_view LastName, int CaseNumber,
                                bool FirstPart) {
  return DeclineLastName(Context, LastName, CaseNumber, FirstPart, false);
}

}  // namespace nuvar::detail
