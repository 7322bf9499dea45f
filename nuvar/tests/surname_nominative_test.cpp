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
                {u"Стрельца", u"Стрелец"},    {u"Огурца", u"Огурец"},    {u"Шульца", u"Шулец"},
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
  ExpectMen(kInstrumental,
            {
                {u"Корейцем", u"Кореец"}, {u"Кравцом", u"Кравец"},   {u"Пушком", u"Пушок"},
                {u"Пушкиным", u"Пушкин"}, {u"Гринцем", u"Гринц"},    {u"Красивым", u"Красивый"},
                {u"Князем", u"Князь"},    {u"Молотком", u"Молоток"}, {u"Ивановым", u"Иванов"},
                {u"Левым", u"Левый"},     {u"Гоголем", u"Гоголь"},   {u"Оленем", u"Олень"},
                {u"Кузнецом", u"Кузнец"}, {u"Молодцом", u"Молодец"}, {u"Шульцем", u"Шульц"},
                {u"Грозным", u"Грозный"}, {u"Лесным", u"Лесной"},    {u"Друцким", u"Друцкой"},
                {u"Горьким", u"Горький"}, {u"Гаем", u"Гай"},         {u"Лукашем", u"Лукаш"},
                {u"Шином", u"Шин"},       {u"Зозулей", u"Зозуля"},   {u"Кашей", u"Каша"},
                {u"Глинкой", u"Глинка"},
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

TEST(SurnameNominative, DictionaryKeepsUndeclinedSurnamesAndTellsStress) {
  const CallContext Plain = testing::ContextWithoutDictionary();
  const CallContext Listed = testing::ContextWithDictionary("surname_nominative",
                                                            "[LastName]\nдюма\n\n"
                                                            "[LastNameW]\nбруни\n\n"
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
      {false, kGenitive, u"Бруни", u"Бруня", u"Бруни"},
      // The women's list does not hold men's surnames.
      {true, kGenitive, u"Бруни", u"Бруня", u"Бруня"},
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
