#include "surname_nominative.h"

#include <gtest/gtest.h>

#include "grammar.h"
#include "name_test_support.h"

namespace nuvar::detail {
namespace {

// An oblique form of a surname and the nominative a reader expects back.
struct Form {
  std::u16string_view Oblique;
  std::u16string_view Nominative;
};

void ExpectMen(int Case, std::initializer_list<Form> Forms) {
  const CallContext Context = testing::ContextWithoutDictionary();
  for (const Form& F : Forms)
    EXPECT_EQ(testing::U8(NominativeLastNameM(Context, F.Oblique, Case, false)),
              testing::U8(F.Nominative))
        << "case " << Case;
}

void ExpectWomen(int Case, std::initializer_list<Form> Forms) {
  const CallContext Context = testing::ContextWithoutDictionary();
  for (const Form& F : Forms)
    EXPECT_EQ(testing::U8(NominativeLastNameW(Context, F.Oblique, Case, false)),
              testing::U8(F.Nominative))
        << "case " << Case;
}

TEST(MenSurnameNominative, Genitive) {
  ExpectMen(kGenitive,
            {
                {u"Крутого", u"Крутой"},      {u"Толстого", u"Толстый"}, {u"Грозного", u"Грозный"},
                {u"Лесного", u"Лесной"},      {u"Горького", u"Горький"}, {u"Друцкого", u"Друцкой"},
                {u"Донского", u"Донской"},    {u"Синего", u"Синий"},     {u"Сикка", u"Сикк"},
                {u"Матвея", u"Матвей"},       {u"Ноя", u"Ной"},          {u"Кравца", u"Кравец"},
                {u"Стрельца", u"Стрелец"},    {u"Огурца", u"Огурец"},    {u"Шульца", u"Шульц"},
                {u"Швеца", u"Швец"},          {u"Новика", u"Новик"},     {u"Цыпка", u"Цыпок"},
                {u"Пушка", u"Пушок"},         {u"Иванова", u"Иванов"},   {u"Гая", u"Гай"},
                {u"Гоголя", u"Гоголь"},       {u"Шишки", u"Шишка"},      {u"Зозули", u"Зозуля"},
                {u"Сковороды", u"Сковорода"},
            });
}

TEST(MenSurnameNominative, Dative) {
  ExpectMen(kDative, {
                         {u"Крутому", u"Крутой"},
                         {u"Толстому", u"Толстый"},
                         {u"Синему", u"Синий"},
                         {u"Ходыне", u"Ходына"},
                         {u"Матвею", u"Матвей"},
                         {u"Гаю", u"Гай"},
                         {u"Пушку", u"Пушок"},
                         {u"Волку", u"Волк"},
                         {u"Кравцу", u"Кравец"},
                         {u"Гоголю", u"Гоголь"},
                         {u"Гоголя", u"Гоголь"},
                         {u"Вия", u"Вия"},
                         {u"Иванову", u"Иванов"},
                         {u"Глинке", u"Глинка"},
                         {u"Зозуле", u"Зозуля"},
                     });
}

TEST(MenSurnameNominative, Accusative) {
  ExpectMen(kAccusative, {
                             {u"Гринцем", u"Гринц"},
                             {u"Крутого", u"Крутой"},
                             {u"Синего", u"Синий"},
                             {u"Кравца", u"Кравец"},
                             {u"Глинку", u"Глинка"},
                             {u"Зозулю", u"Зозуля"},
                             {u"Иванова", u"Иванов"},
                             {u"Гая", u"Гай"},
                         });
}

TEST(MenSurnameNominative, Instrumental) {
  ExpectMen(kInstrumental, {
                               {u"Корейцем", u"Кореец"},  {u"Кравцом", u"Кравец"},
                               {u"Пушком", u"Пушок"},     {u"Пушкиным", u"Пушкин"},
                               {u"Гринцем", u"Гринц"},    {u"Красивым", u"Красивый"},
                               {u"Князем", u"Князь"},     {u"Молотком", u"Молоток"},
                               {u"Ивановым", u"Иванов"},  {u"Левым", u"Левый"},
                               {u"Гоголем", u"Гоголь"},   {u"Оленем", u"Олень"},
                               {u"Кузнецом", u"Кузнец"},  {u"Молодцом", u"Молодец"},
                               {u"Шульцем", u"Шульц"},    {u"Грозным", u"Грозный"},
                               {u"Лесным", u"Лесной"},    {u"Друцким", u"Друцкой"},
                               {u"Горьким", u"Горький"},  {u"Гаем", u"Гай"},
                               {u"Лукашем", u"Лукаш"},    {u"Шином", u"Шин"},
                               {u"Зозулей", u"Зозуля"},   {u"Кашей", u"Каша"},
                               {u"Глинкой", u"Глинка"},   {u"Бойцом", u"Боец"},
                               {u"Воронцем", u"Воронец"}, {u"Алексаньянцем", u"Алексаньянц"},
                           });
}

TEST(MenSurnameNominative, Prepositional) {
  ExpectMen(kPrepositional, {
                                {u"Шмеле", u"Шмель"},
                                {u"Кравце", u"Кравец"},
                                {u"Молотке", u"Молоток"},
                                {u"Грозном", u"Грозный"},
                                {u"Горьком", u"Горький"},
                                {u"Молодом", u"Молодой"},
                                {u"Синем", u"Синий"},
                                {u"Иванове", u"Иванов"},
                                {u"Гае", u"Гай"},
                            });
}

TEST(WomenSurnameNominative, GenitiveAndDative) {
  for (int Case : {2, 3})
    ExpectWomen(Case, {
                          {u"Ивановой", u"Иванова"},
                          {u"Птицыной", u"Птицына"},
                          {u"Толстой", u"Толстая"},
                          {u"Цой", u"Цой"},
                          {u"Свежей", u"Свежая"},
                          {u"Синей", u"Синяя"},
                          {u"Малей", u"Малей"},
                      });
  ExpectWomen(kGenitive, {
                             {u"Глинки", u"Глинка"},
                             {u"Зозули", u"Зозуля"},
                             {u"Сковороды", u"Сковорода"},
                         });
  ExpectWomen(kDative, {
                           {u"Глинке", u"Глинка"},
                           {u"Зозуле", u"Зозуля"},
                           {u"Гое", u"Гое"},
                       });
}

TEST(WomenSurnameNominative, Accusative) {
  ExpectWomen(kAccusative, {
                               {u"Толстую", u"Толстая"},
                               {u"Синюю", u"Синяя"},
                               {u"Глинку", u"Глинка"},
                               {u"Зозулю", u"Зозуля"},
                               {u"Малою", u"Малою"},
                           });
}

TEST(WomenSurnameNominative, Instrumental) {
  ExpectWomen(kInstrumental, {
                                 {u"Ивановой", u"Иванова"},
                                 {u"Вишневской", u"Вишневская"},
                                 {u"Толстой", u"Толстая"},
                                 {u"Белой", u"Белая"},
                                 {u"Глинкой", u"Глинка"},
                                 {u"Цой", u"Цой"},
                                 {u"Меньшей", u"Меньшая"},
                                 {u"Крайней", u"Крайняя"},
                                 {u"Кашей", u"Каша"},
                                 {u"Зозулей", u"Зозуля"},
                                 {u"Грей", u"Грей"},
                             });
}

TEST(WomenSurnameNominative, PrepositionalIsLeftAsWritten) {
  ExpectWomen(kPrepositional, {{u"Ивановой", u"Ивановой"}, {u"ГЛИНКЕ", u"Глинке"}});
}

// The tables read only the last letters, so some forms come back other than a reader would
// rebuild them. Each pins the rule that decides it.
TEST(SurnameNominative, FormsTheEndingRulesReadOtherwise) {
  // A two-syllable word in -ком keeps its "к" (Волком → Волк).
  ExpectMen(kInstrumental, {{u"Сурком", u"Сурк"}});
  // A two-syllable word in -льцом keeps its stem (Шульцем → Шульц).
  ExpectMen(kInstrumental, {{u"Стрельцом", u"Стрельц"}});
  // Only -еле, -але, -аре, -ене, -зде, -ыре stand for a soft sign; -оле just loses its "е".
  ExpectMen(kPrepositional, {{u"Гоголе", u"Гогол"}});
  // A woman's instrumental -ей after a soft stem ("-ин-", "-ал-" ...) takes "я".
  ExpectWomen(kInstrumental, {{u"Синей", u"Синя"}});
  // A hushing consonant after a vowel takes "а" (Кашей → Каша).
  ExpectWomen(kInstrumental, {{u"Рыжей", u"Рыжа"}});
}

TEST(SurnameNominative, NominativeAndUnknownCaseOnlyCapitalize) {
  for (int Case : {0, 1}) {
    ExpectMen(Case, {{u"ИВАНОВА", u"Иванова"}, {u"римского-корсакова", u"Римского-Корсакова"}});
    ExpectWomen(Case, {{u"ивановой", u"Ивановой"}});
  }
}

TEST(SurnameNominative, HyphenatedPartsAreRebuiltOneByOne) {
  ExpectMen(kGenitive, {{u"Римского-Корсакова", u"Римский-Корсаков"},
                        {u"Петрова - Водкина", u"Петров-Водкин"},
                        {u"Иванова-Петрова-Сидорова", u"Иванов-Петров-Сидоров"}});
  ExpectWomen(kInstrumental, {{u"Ивановой-Вишневской", u"Иванова-Вишневская"}});
  ExpectMen(kGenitive, {{u"-", u"-"}, {u"", u""}});
}

TEST(SurnameNominative, ForeignEndingsStandInTheNominative) {
  const std::pair<std::u16string_view, bool> Words[] = {
      {u"джугашвили", true},
      {u"мачавариани", true},
      {u"ставиади", true},
      {u"гогиаде", true},
      {u"караджи", true},
      {u"цинцкури", true},
      {u"паулаускайте", true},
      {u"попеске", true},
      {u"шеварднадзе", true},
      {u"гедене", true},
      {u"пириди", true},
      {u"гудари", true},
      {u"гамсахурдиа", true},
      {u"нау", true},
      {u"тодуа", true},
      {u"ли", true},
      {u"", true},
      {u"пицхелаури", false},
      {u"иванова", false},
      {u"дзеты", false},
  };
  for (const auto& [Word, Foreign] : Words)
    EXPECT_EQ(HasForeignEnding(Word), Foreign) << testing::U8(Word);
  // Such a surname stays in every case and for either sex.
  for (int Case = kGenitive; Case <= kPrepositional; ++Case) {
    ExpectMen(Case, {{u"ШЕВАРДНАДЗЕ", u"Шеварднадзе"}, {u"Гамсахурдиа", u"Гамсахурдиа"}});
    ExpectWomen(Case, {{u"Джугашвили", u"Джугашвили"}, {u"Ли", u"Ли"}});
  }
}

// A surname in case Case, of a man or a woman, and its nominative.
struct SexedForm {
  bool Man;
  int Case;
  std::u16string_view Oblique;
  std::u16string_view Nominative;
};

template <std::size_t N>
void ExpectForms(const SexedForm (&Forms)[N]) {
  const CallContext Context = testing::ContextWithoutDictionary();
  for (const SexedForm& F : Forms) {
    const auto Rebuild = F.Man ? NominativeLastNameM : NominativeLastNameW;
    EXPECT_EQ(testing::U8(Rebuild(Context, F.Oblique, F.Case, false)), testing::U8(F.Nominative))
        << (F.Man ? "man" : "woman") << ", case " << F.Case;
  }
}

// Italian, Georgian, Japanese, German and French surnames in a vowel do not decline, and where
// their ending cannot be a case ending of a Russian noun they stay; the Russian nouns whose
// forms end alike still come back.
TEST(SurnameNominative, UndeclinedVowelEndingsStayWhereNoNounCouldEndSo) {
  const SexedForm Forms[] = {
      // Genitive "-и": only nouns in "-ка", "-ша" ... and in "-ля", "-ря", "-ия", "-ья" give it.
      {true, kGenitive, u"Модильяни", u"Модильяни"},
      {true, kGenitive, u"Руставели", u"Руставели"},
      {true, kGenitive, u"Верди", u"Верди"},
      {true, kGenitive, u"Такахаси", u"Такахаси"},
      {true, kGenitive, u"Низами", u"Низами"},
      {false, kGenitive, u"Боттичелли", u"Боттичелли"},
      {false, kGenitive, u"Бертолуччи", u"Бертолуччи"},
      {true, kGenitive, u"Зозули", u"Зозуля"},
      {true, kGenitive, u"Гмыри", u"Гмыря"},
      {true, kGenitive, u"Берии", u"Берия"},
      {false, kGenitive, u"Свиньи", u"Свинья"},
      {false, kGenitive, u"Шишки", u"Шишка"},
      // Dative "-е" after a doubled consonant or a consonant and "л".
      {true, kDative, u"Гессе", u"Гессе"},
      {false, kDative, u"Гессе", u"Гессе"},
      {true, kDative, u"Рабле", u"Рабле"},
      {false, kDative, u"Рабле", u"Рабле"},
      {true, kDative, u"Свинье", u"Свинья"},
      // Dative "-у" after a vowel, "-ю" after "м": no stem of a declined noun ends so.
      {true, kDative, u"Шоу", u"Шоу"},
      {true, kDative, u"Камю", u"Камю"},
      {true, kAccusative, u"Камю", u"Камю"},
      {false, kAccusative, u"Камю", u"Камю"},
      {true, kDative, u"Гоголю", u"Гоголь"},
      {false, kAccusative, u"Зозулю", u"Зозуля"},
  };
  ExpectForms(Forms);
}

// Armenian surnames in "-анц"/"-янц" and German ones in "-ольц"/"-ульц" never had an "е" before
// "ц"; Russian nouns in "-ец" lose theirs in every case but the nominative.
TEST(SurnameNominative, FleetingVowelComesBackOnlyWhereItWas) {
  const SexedForm Forms[] = {
      {true, kGenitive, u"Алексаньянца", u"Алексаньянц"},
      {true, kDative, u"Алексаньянцу", u"Алексаньянц"},
      {true, kPrepositional, u"Алексаньянце", u"Алексаньянц"},
      {true, kGenitive, u"Берггольца", u"Берггольц"},
      {true, kAccusative, u"Берггольца", u"Берггольц"},
      {true, kInstrumental, u"Берггольцем", u"Берггольц"},
      {true, kPrepositional, u"Шульце", u"Шульц"},
      {true, kGenitive, u"Штольца", u"Штольц"},
      {true, kGenitive, u"Стрельца", u"Стрелец"},
      {true, kGenitive, u"Богомольца", u"Богомолец"},
      {true, kInstrumental, u"Богомольцем", u"Богомолец"},
      {true, kGenitive, u"Пальца", u"Палец"},
      {true, kGenitive, u"Огурца", u"Огурец"},
      {true, kInstrumental, u"Огурцом", u"Огурец"},
  };
  ExpectForms(Forms);
}

// Nouns in "-а" and "-я" that a reader knows by their ending, in the cases where their forms
// could be taken for those of other words.
TEST(SurnameNominative, NounsInAAndYaOfOtherOrigins) {
  const SexedForm Forms[] = {
      // A man's prepositional in "-аве", "-аме", "-яме": Georgian and Japanese nouns in "-а".
      {true, kPrepositional, u"Обаме", u"Обама"},
      {true, kPrepositional, u"Окуджаве", u"Окуджава"},
      {true, kPrepositional, u"Накаяме", u"Накаяма"},
      {true, kPrepositional, u"Мандельштаме", u"Мандельштам"},
      {true, kPrepositional, u"Абраме", u"Абрам"},
      {true, kPrepositional, u"Иванове", u"Иванов"},
      // Nouns in "-ыря" and "-ия", for both sexes.
      {true, kDative, u"Гмыре", u"Гмыря"},
      {false, kDative, u"Гмыре", u"Гмыря"},
      {false, kInstrumental, u"Гмырей", u"Гмыря"},
      {false, kDative, u"Берии", u"Берия"},
      {false, kAccusative, u"Берию", u"Берия"},
      {false, kInstrumental, u"Берией", u"Берия"},
      {true, kDative, u"Берии", u"Берия"},
      {true, kPrepositional, u"Берии", u"Берия"},
      {false, kDative, u"Сковороде", u"Сковорода"},
      {true, kPrepositional, u"Свинье", u"Свинья"},
      {false, kInstrumental, u"Свиньей", u"Свинья"},
      // Georgian nouns in "-ая", for both sexes; a man's prepositional "-ае" is read as that of
      // the commoner "-ай" (Гайдае).
      {true, kGenitive, u"Шенгелаи", u"Шенгелая"},
      {true, kDative, u"Шенгелае", u"Шенгелая"},
      {false, kGenitive, u"Шенгелаи", u"Шенгелая"},
      {false, kDative, u"Шенгелае", u"Шенгелая"},
      {false, kAccusative, u"Шенгелаю", u"Шенгелая"},
      {false, kInstrumental, u"Шенгелаей", u"Шенгелая"},
      {true, kPrepositional, u"Гайдае", u"Гайдай"},
      // Nouns in a vowel and "-й" other than "-ай", "-ей", "-ой", "-ий".
      {true, kPrepositional, u"Хемингуэе", u"Хемингуэй"},
  };
  ExpectForms(Forms);
}

// The Lithuanian "-ене" belongs to married women (Паулаускене); a man's "-ене" is the
// prepositional of a surname in "-ен".
TEST(SurnameNominative, MansEneIsAPrepositional) {
  const SexedForm Forms[] = {
      {true, kPrepositional, u"Дюмулене", u"Дюмулен"},
      {true, kPrepositional, u"Ибсене", u"Ибсен"},
      {true, kPrepositional, u"Кекконене", u"Кекконен"},
      {false, kDative, u"Паулаускене", u"Паулаускене"},
      {false, kGenitive, u"Паулаускене", u"Паулаускене"},
  };
  ExpectForms(Forms);
}

TEST(SurnameNominative, DictionaryKeepsUndeclinedSurnamesAndTellsStress) {
  const CallContext Plain = testing::ContextWithoutDictionary();
  const CallContext Listed = testing::ContextWithDictionary("surname_nominative",
                                                            "[LastName]\nдюма\n\n"
                                                            "[LastNameW]\nпаоли\n\n"
                                                            "[FirstPartLastName]\nкара\n\n"
                                                            "[Accent]\nкр\"авец\n");
  struct Row {
    bool Man;
    int Case;
    std::u16string_view Oblique;
    std::u16string_view WithoutDictionary, WithDictionary;
  };
  const Row Rows[] = {
      {true, kGenitive, u"Дюма", u"Дюм", u"Дюма"},
      // Паоли reads as the genitive of a noun in "-оля" (Доли → Доля).
      {false, kGenitive, u"Паоли", u"Паоля", u"Паоли"},
      // The women's list does not hold men's surnames.
      {true, kGenitive, u"Паоли", u"Паоля", u"Паоля"},
      // A listed first part stays only before a hyphen.
      {true, kGenitive, u"Кара-Мурзы", u"Кар-Мурза", u"Кара-Мурза"},
      {true, kGenitive, u"Кара", u"Кар", u"Кар"},
      // Кра́вец, stressed before its last vowel, has the instrumental Кравцем.
      {true, kInstrumental, u"Кравцем", u"Кравц", u"Кравец"},
  };
  for (const Row& R : Rows) {
    const auto Rebuild = R.Man ? NominativeLastNameM : NominativeLastNameW;
    EXPECT_EQ(testing::U8(Rebuild(Plain, R.Oblique, R.Case, false)),
              testing::U8(R.WithoutDictionary));
    EXPECT_EQ(testing::U8(Rebuild(Listed, R.Oblique, R.Case, false)),
              testing::U8(R.WithDictionary));
  }
}

}  // namespace
}  // namespace nuvar::detail
