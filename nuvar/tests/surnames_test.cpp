/*
 * Checks Russian surname declension through DeclineLastNameM and DeclineLastNameW, called directly
 * or through the Man and Woman wrappers. ObliqueForms collects the five oblique forms of each
 * nominative, so one table row compares them all at once. Each test builds its own CallContext.
 * Some contexts have no dictionary and pin the rules that follow from endings alone. Others take
 * an exceptions dictionary, given as text with bracketed sections of lower-case entries, and show
 * how listed words override those rules. Further tests cover words that stay as written,
 * capitalisation, hyphenated surnames, a very long hyphenated input and IsIndeclinable on its own.
 */
#include "surnames.h"

#include <gtest/gtest.h>

#include "name_test_support.h"

namespace nuvar::detail {
namespace {

using namespace testing;

// One table row: a nominative surname and the five forms that ObliqueForms is expected to return
// for it.
struct SurnameCase {
  std::string_view Nominative;
  Forms Oblique;  // genitive, dative, accusative, instrumental, prepositional
};

// Man and Woman share one signature, so either can be passed to ExpectDeclensions or picked by a
// conditional in Declined. Case is passed on unchanged: as the expected values below show, 1 gives
// the nominative, 2 the genitive, 3 the dative, 5 the instrumental and 6 the prepositional.
std::u16string Man(CallContext& C, std::u16string_view W, int Case) {
  return DeclineLastNameM(C, W, Case);
}
std::u16string Woman(CallContext& C, std::u16string_view W, int Case) {
  return DeclineLastNameW(C, W, Case);
}
// Converts the UTF-8 literal to UTF-16 for the decliner and converts the result back, so it can be
// compared with UTF-8 literals. Both branches of the conditional decay to the same function
// pointer type. Example: Declined(C, "Кара-Мурза", true, 5) yields "Кара-Мурзой".
std::string Declined(CallContext& C, std::string_view Surname, bool Male, int Case) {
  return U8((Male ? Man : Woman)(C, U16(Surname), Case));
}

// Decliner is any callable that takes a CallContext, a UTF-16 word and a case number, as Man and
// Woman do. The same Context is reused for every row, so all rows of one call share its
// dictionary.
template <class Decliner>
void ExpectDeclensions(CallContext& Context, const std::vector<SurnameCase>& Cases,
                       Decliner Decline) {
  for (const SurnameCase& C : Cases) {
    // Names the nominative in any failure message; EXPECT_EQ does not stop the loop, so every row
    // is checked even after one fails.
    SCOPED_TRACE(C.Nominative);
    EXPECT_EQ(ObliqueForms(Context, C.Nominative, Decline), C.Oblique);
  }
}

TEST(MensSurnames, DeclineByTheirClass) {
  CallContext Context = ContextWithoutDictionary();
  // Without a dictionary, Пушкин takes the adjectival -ым in the instrumental, while Шин takes -ом
  // and Цой and Герой decline as nouns unlike Толстой. Лев gives Льва and Сурок Сурка, but Швец
  // and Кузнец keep their е. Вишневски and Ланны take adjective endings (Вишневского, Ланного).
  ExpectDeclensions(
      Context,
      {
          {"Иванов", {"Иванова", "Иванову", "Иванова", "Ивановым", "Иванове"}},
          {"Пушкин", {"Пушкина", "Пушкину", "Пушкина", "Пушкиным", "Пушкине"}},
          {"Лев", {"Льва", "Льву", "Льва", "Львом", "Льве"}},
          {"Львов", {"Львова", "Львову", "Львова", "Львовым", "Львове"}},
          {"Шин", {"Шина", "Шину", "Шина", "Шином", "Шине"}},
          {"Белый", {"Белого", "Белому", "Белого", "Белым", "Белом"}},
          {"Толстой", {"Толстого", "Толстому", "Толстого", "Толстым", "Толстом"}},
          {"Трубецкой", {"Трубецкого", "Трубецкому", "Трубецкого", "Трубецким", "Трубецком"}},
          {"Цой", {"Цоя", "Цою", "Цоя", "Цоем", "Цое"}},
          {"Герой", {"Героя", "Герою", "Героя", "Героем", "Герое"}},
          {"Горький", {"Горького", "Горькому", "Горького", "Горьким", "Горьком"}},
          {"Синий", {"Синего", "Синему", "Синего", "Синим", "Синем"}},
          {"Гай", {"Гая", "Гаю", "Гая", "Гаем", "Гае"}},
          {"Лазарев", {"Лазарева", "Лазареву", "Лазарева", "Лазаревым", "Лазареве"}},
          {"Бабич", {"Бабича", "Бабичу", "Бабича", "Бабичем", "Бабиче"}},
          {"Сурок", {"Сурка", "Сурку", "Сурка", "Сурком", "Сурке"}},
          {"Кравец", {"Кравца", "Кравцу", "Кравца", "Кравцом", "Кравце"}},
          {"Палец", {"Пальца", "Пальцу", "Пальца", "Пальцом", "Пальце"}},
          {"Швец", {"Швеца", "Швецу", "Швеца", "Швецем", "Швеце"}},
          {"Боец", {"Бойца", "Бойцу", "Бойца", "Бойцом", "Бойце"}},
          {"Кузнец", {"Кузнеца", "Кузнецу", "Кузнеца", "Кузнецем", "Кузнеце"}},
          {"Глинка", {"Глинки", "Глинке", "Глинку", "Глинкой", "Глинке"}},
          {"Сковорода", {"Сковороды", "Сковороде", "Сковороду", "Сковородой", "Сковороде"}},
          {"Левша", {"Левши", "Левше", "Левшу", "Левшей", "Левше"}},
          {"Зозуля", {"Зозули", "Зозуле", "Зозулю", "Зозулей", "Зозуле"}},
          {"Гоголь", {"Гоголя", "Гоголю", "Гоголя", "Гоголем", "Гоголе"}},
          {"Блок", {"Блока", "Блоку", "Блока", "Блоком", "Блоке"}},
          {"Кулиш", {"Кулиша", "Кулишу", "Кулиша", "Кулишем", "Кулише"}},
          {"Вишневски", {"Вишневского", "Вишневскому", "Вишневского", "Вишневским", "Вишневском"}},
          {"Ланны", {"Ланного", "Ланному", "Ланного", "Ланным", "Ланном"}},
      },
      Man);
}

TEST(WomensSurnames, DeclineByTheirClass) {
  CallContext Context = ContextWithoutDictionary();
  // A woman's surname in -ова or -ина takes -ой in every oblique case except the accusative in -у.
  // One in -ая or -яя follows the adjective (Синяя gives Синей and Синюю). Глинка, Левша and
  // Зозуля decline as nouns, exactly as in the men's rows.
  ExpectDeclensions(
      Context,
      {
          {"Иванова", {"Ивановой", "Ивановой", "Иванову", "Ивановой", "Ивановой"}},
          {"Пушкина", {"Пушкиной", "Пушкиной", "Пушкину", "Пушкиной", "Пушкиной"}},
          {"Птицына", {"Птицыной", "Птицыной", "Птицыну", "Птицыной", "Птицыной"}},
          {"Толстая", {"Толстой", "Толстой", "Толстую", "Толстой", "Толстой"}},
          {"Горячая", {"Горячей", "Горячей", "Горячую", "Горячей", "Горячей"}},
          {"Синяя", {"Синей", "Синей", "Синюю", "Синей", "Синей"}},
          {"Вишневска", {"Вишневской", "Вишневской", "Вишневскую", "Вишневской", "Вишневской"}},
          {"Потоцка", {"Потоцкой", "Потоцкой", "Потоцкую", "Потоцкой", "Потоцкой"}},
          {"Глинка", {"Глинки", "Глинке", "Глинку", "Глинкой", "Глинке"}},
          {"Левша", {"Левши", "Левше", "Левшу", "Левшей", "Левше"}},
          {"Зозуля", {"Зозули", "Зозуле", "Зозулю", "Зозулей", "Зозуле"}},
      },
      Woman);
}

TEST(MensSurnames, GeorgianInVowelAndYaDeclineAsNouns) {
  CallContext Context = ContextWithoutDictionary();
  // Without a dictionary, a man's surname in -ия or -ая declines as a noun. Берия gives Берии in
  // the genitive, dative and prepositional. Цулая gives Цулаи in the genitive but Цулае in the
  // dative and prepositional.
  ExpectDeclensions(Context,
                    {
                        {"Берия", {"Берии", "Берии", "Берию", "Берией", "Берии"}},
                        {"Гулия", {"Гулии", "Гулии", "Гулию", "Гулией", "Гулии"}},
                        {"Данелия", {"Данелии", "Данелии", "Данелию", "Данелией", "Данелии"}},
                        {"Шенгелая", {"Шенгелаи", "Шенгелае", "Шенгелаю", "Шенгелаей", "Шенгелае"}},
                        {"Цулая", {"Цулаи", "Цулае", "Цулаю", "Цулаей", "Цулае"}},
                    },
                    Man);
}

// No adjective ends in -ия, -ея, -оя: a woman's surname in them is a noun and declines as a
// man's does. One in -ая may be an adjective (Белая), so only the listed ones are Georgian nouns.
TEST(WomensSurnames, GeorgianInVowelAndYaDeclineAsNouns) {
  // Only кецбая is listed under DependedLastNameW, so Кецбая declines as a noun while the unlisted
  // Белая keeps its adjective forms. Берия, Данелия and Гарсия need no entry, and Гамсахурдиа, in
  // -иа, stays as written in every case.
  CallContext Context = ContextWithDictionary("georgian-women", "[DependedLastNameW]\nкецбая\n");
  ExpectDeclensions(
      Context,
      {
          {"Берия", {"Берии", "Берии", "Берию", "Берией", "Берии"}},
          {"Данелия", {"Данелии", "Данелии", "Данелию", "Данелией", "Данелии"}},
          {"Гарсия", {"Гарсии", "Гарсии", "Гарсию", "Гарсией", "Гарсии"}},
          {"Кецбая", {"Кецбаи", "Кецбае", "Кецбаю", "Кецбаей", "Кецбае"}},
          {"Белая", {"Белой", "Белой", "Белую", "Белой", "Белой"}},
          {"Гамсахурдиа",
           {"Гамсахурдиа", "Гамсахурдиа", "Гамсахурдиа", "Гамсахурдиа", "Гамсахурдиа"}},
      },
      Woman);
}

// Nouns in a vowel and -й: one in -ий takes -ии in the prepositional, like Василий; the others
// take -е, whichever vowel it is.
TEST(MensSurnames, NounsInAVowelAndJ) {
  CallContext Context = ContextWithoutDictionary();
  // Горький keeps its adjective forms (Горьком in the prepositional), so the -ии of Парубий
  // applies only where the surname declines as a noun.
  ExpectDeclensions(
      Context,
      {
          {"Парубий", {"Парубия", "Парубию", "Парубия", "Парубием", "Парубии"}},
          {"Кочубей", {"Кочубея", "Кочубею", "Кочубея", "Кочубеем", "Кочубее"}},
          {"Гайдай", {"Гайдая", "Гайдаю", "Гайдая", "Гайдаем", "Гайдае"}},
          {"Хемингуэй", {"Хемингуэя", "Хемингуэю", "Хемингуэя", "Хемингуэем", "Хемингуэе"}},
          {"Горький", {"Горького", "Горькому", "Горького", "Горьким", "Горьком"}},
      },
      Man);
}

// A man's surname in a consonant declines whatever its origin; the foreign ones in -ф are no
// exception (a woman's stays as written, as every woman's surname in a consonant does).
TEST(MensSurnames, InFDeclineLikeAnyConsonant) {
  CallContext Context = ContextWithoutDictionary();
  ExpectDeclensions(
      Context,
      {
          {"Вольф", {"Вольфа", "Вольфу", "Вольфа", "Вольфом", "Вольфе"}},
          {"Гроф", {"Грофа", "Грофу", "Грофа", "Грофом", "Грофе"}},
          {"Шарф", {"Шарфа", "Шарфу", "Шарфа", "Шарфом", "Шарфе"}},
          {"Штейнгоф", {"Штейнгофа", "Штейнгофу", "Штейнгофа", "Штейнгофом", "Штейнгофе"}},
          {"Дорф", {"Дорфа", "Дорфу", "Дорфа", "Дорфом", "Дорфе"}},
      },
      Man);
  // The same context declines for a woman here, and Вольф stays as written in every case.
  ExpectDeclensions(Context, {{"Вольф", {"Вольф", "Вольф", "Вольф", "Вольф", "Вольф"}}}, Woman);
}

TEST(MensSurnames, InstrumentalAfterHushingIsUnstressed) {
  CallContext Context = ContextWithoutDictionary();
  // With no stress information, every instrumental after ж, щ, ч and ц here ends in -ем.
  ExpectDeclensions(Context,
                    {
                        {"Стриж", {"Стрижа", "Стрижу", "Стрижа", "Стрижем", "Стриже"}},
                        {"Борщ", {"Борща", "Борщу", "Борща", "Борщем", "Борще"}},
                        {"Сыч", {"Сыча", "Сычу", "Сыча", "Сычем", "Сыче"}},
                        {"Шульц", {"Шульца", "Шульцу", "Шульца", "Шульцем", "Шульце"}},
                        {"Ткач", {"Ткача", "Ткачу", "Ткача", "Ткачем", "Ткаче"}},
                    },
                    Man);
  // The dictionary may put the stress on the ending.
  CallContext Stressed = ContextWithDictionary("stressed-endings", "[Accent]\nкузн\"ец\nтк\"ач\n");
  // The entries кузн"ец and тк"ач mark the vowel after the quote mark as stressed, which turns the
  // instrumentals into Кузнецом and Ткачом. Without them, Ткач gives Ткачем just above, and Кузнец
  // gives Кузнецем in the first test.
  ExpectDeclensions(Stressed,
                    {
                        {"Кузнец", {"Кузнеца", "Кузнецу", "Кузнеца", "Кузнецом", "Кузнеце"}},
                        {"Ткач", {"Ткача", "Ткачу", "Ткача", "Ткачом", "Ткаче"}},
                    },
                    Man);
}

TEST(MensSurnames, FleetingEOfEcDropsInStemsOfAnyLength) {
  CallContext Context = ContextWithoutDictionary();
  // Жнец, Чтец and Лещец keep the е in every case, while Купец, Стрелец and Коломиец lose it.
  // Стрелец also gains a soft sign (Стрельца), and the instrumental follows the stress rule of the
  // next test: Купцом but Коломийцем.
  ExpectDeclensions(
      Context,
      {
          {"Жнец", {"Жнеца", "Жнецу", "Жнеца", "Жнецем", "Жнеце"}},
          {"Чтец", {"Чтеца", "Чтецу", "Чтеца", "Чтецем", "Чтеце"}},
          {"Лещец", {"Лещеца", "Лещецу", "Лещеца", "Лещецем", "Лещеце"}},
          // A stem of one syllable loses it as a longer one does; a vowel before it becomes й.
          {"Купец", {"Купца", "Купцу", "Купца", "Купцом", "Купце"}},
          {"Стрелец", {"Стрельца", "Стрельцу", "Стрельца", "Стрельцом", "Стрельце"}},
          {"Коломиец", {"Коломийца", "Коломийцу", "Коломийца", "Коломийцем", "Коломийце"}},
      },
      Man);
}

// After ц a stressed ending is -ом, an unstressed one -ем. A short stem stresses its -ец and
// the stress moves onto the ending when the е drops; a longer word keeps it on the stem, and
// -анец never takes it. The dictionary's stress overrides both.
TEST(MensSurnames, InstrumentalOfEcFollowsTheStress) {
  // Only палец and гребенец are listed. п"алец stresses the stem, turning the Пальцом of the
  // dictionary-free first test into Пальцем. гребен"ец stresses the ending and gives Гребенцом,
  // where the unlisted longer Ахтырец and Воронец take -ем and Ранец, in -анец, takes Ранцем.
  CallContext Context = ContextWithDictionary("stressed-ec", "[Accent]\nп\"алец\nгребен\"ец\n");
  ExpectDeclensions(Context,
                    {
                        {"Кравец", {"Кравца", "Кравцу", "Кравца", "Кравцом", "Кравце"}},
                        {"Ахтырец", {"Ахтырца", "Ахтырцу", "Ахтырца", "Ахтырцем", "Ахтырце"}},
                        {"Воронец", {"Воронца", "Воронцу", "Воронца", "Воронцем", "Воронце"}},
                        {"Бабаец", {"Бабайца", "Бабайцу", "Бабайца", "Бабайцем", "Бабайце"}},
                        {"Ранец", {"Ранца", "Ранцу", "Ранца", "Ранцем", "Ранце"}},
                        {"Палец", {"Пальца", "Пальцу", "Пальца", "Пальцем", "Пальце"}},
                        {"Гребенец", {"Гребенца", "Гребенцу", "Гребенца", "Гребенцом", "Гребенце"}},
                    },
                    Man);
}

TEST(MensSurnames, GermanInIchDeclineRussianOldPluralsDoNot) {
  CallContext Context = ContextWithoutDictionary();
  // Рерих and Эрлих decline as nouns, while Долгих and Крайних stay as written in every case, so
  // the ending -их alone does not decide.
  ExpectDeclensions(Context,
                    {
                        {"Рерих", {"Рериха", "Рериху", "Рериха", "Рерихом", "Рерихе"}},
                        {"Эрлих", {"Эрлиха", "Эрлиху", "Эрлиха", "Эрлихом", "Эрлихе"}},
                        {"Долгих", {"Долгих", "Долгих", "Долгих", "Долгих", "Долгих"}},
                        {"Крайних", {"Крайних", "Крайних", "Крайних", "Крайних", "Крайних"}},
                    },
                    Man);
}

TEST(WomensSurnames, GeorgianInAyaListedAsNounsDeclineAsNouns) {
  // With шенгелая listed for women, Шенгелая takes the same noun forms a man's Шенгелая gets
  // without any entry, while the unlisted Белая stays an adjective.
  CallContext Context = ContextWithDictionary("georgian-aya", "[DependedLastNameW]\nшенгелая\n");
  ExpectDeclensions(Context,
                    {
                        {"Шенгелая", {"Шенгелаи", "Шенгелае", "Шенгелаю", "Шенгелаей", "Шенгелае"}},
                        {"Белая", {"Белой", "Белой", "Белую", "Белой", "Белой"}},
                    },
                    Woman);
}

TEST(Surnames, ThatDoNotDeclineStayAsWritten) {
  CallContext Context = ContextWithoutDictionary();
  // Male chooses between DeclineLastNameM and DeclineLastNameW through Declined.
  struct Case {
    std::string_view Surname;
    bool Male;
  };
  // The rows cover old plurals in -ых and -их, words ending in a vowel, and women's surnames
  // ending in a consonant (Пиаф, Ким, Смит, the woman's Гоголь). They also cover names of one or
  // two letters, Latin letters, a digit and the empty string.
  for (const Case& C : {Case{"Черных", true},  // old genitive plurals
                        {"Седых", true},
                        {"Долгих", true},
                        {"Синих", true},
                        {"Польских", true},
                        {"Шоу", true},
                        {"Гюго", true},
                        {"Шевченко", true},
                        {"Руставели", true},
                        {"Гамсахурдиа", true},
                        {"Пиаф", false},
                        {"Ли", true},
                        {"Ю", false},
                        {"Ким", false},
                        {"Гоголь", false},
                        {"Гюльбахары", true},
                        {"Смит", false},
                        {"Smith", true},
                        {"Иванов2", true},
                        {"", true}}) {
    SCOPED_TRACE(C.Surname);
    // Case 1 is included, so the nominative must also come back exactly as written, capitalisation
    // included.
    for (int Case = 1; Case <= 6; ++Case) {
      EXPECT_EQ(Declined(Context, C.Surname, C.Male, Case), C.Surname);
    }
  }
}

TEST(Surnames, ComeBackCapitalised) {
  CallContext Context = ContextWithoutDictionary();
  // All-capital and all-lower-case input come back with a capital first letter and the rest in
  // lower case, in each part of a hyphenated name. The indeclinable ЧЕРНЫХ is normalised the same
  // way.
  EXPECT_EQ(U8(DeclineLastNameM(Context, u"ИВАНОВ", 1)), "Иванов");
  EXPECT_EQ(U8(DeclineLastNameM(Context, u"иванов", 2)), "Иванова");
  EXPECT_EQ(U8(DeclineLastNameM(Context, u"римский-корсаков", 1)), "Римский-Корсаков");
  EXPECT_EQ(U8(DeclineLastNameW(Context, u"ЧЕРНЫХ", 3)), "Черных");
}

TEST(Surnames, HyphenatedDeclineInEachPartButFixedFirstParts) {
  CallContext Context = ContextWithoutDictionary();
  // CaseNumber goes to Declined unchanged, so 2 asks for the genitive and 5 for the instrumental.
  struct Case {
    std::string_view Surname;
    bool Male;
    int CaseNumber;
    std::string_view Expected;
  };
  // Each part is declined on its own, and the result keeps one hyphen between parts. Spaces around
  // a hyphen are dropped and the next part is capitalised, as in Салтыков - щедрин. -оглы, -заде
  // and -кызы stay as written together with the part just before them, even in capitals
  // (мамед-ОГЛЫ). A trailing hyphen survives: Иванов- gives Иванова-.
  for (const Case& C : {
           // Бонч, Тер and Кара stay fixed before the hyphen while only the last part declines.
           // Кравец-Иванов shows a first part with a surname suffix declining too, as Кравцу.
           Case{"Римский-Корсаков", true, 2, "Римского-Корсакова"},
           {"Петров-Водкин", true, 5, "Петровым-Водкиным"},
           {"Бонч-Бруевич", true, 2, "Бонч-Бруевича"},
           {"Тер-Петросян", true, 3, "Тер-Петросяну"},
           {"Кара-Мурза", true, 5, "Кара-Мурзой"},
           {"Иванова-Петрова", false, 2, "Ивановой-Петровой"},
           {"Салтыков - щедрин", true, 2, "Салтыкова-Щедрина"},
           {"Мамед-оглы", true, 2, "Мамед-оглы"},
           // A first part that is a particle or a title is no surname of its own.
           {"Абдул-Хамидов", true, 2, "Абдул-Хамидова"},
           {"Мелик-Пашаев", true, 5, "Мелик-Пашаевым"},
           {"Шах-Назарова", false, 3, "Шах-Назаровой"},
           {"Султан-Галиев", true, 6, "Султан-Галиеве"},
           {"Ал-Бируни", true, 2, "Ал-Бируни"},
           {"Ас-Саид", true, 5, "Ас-Саидом"},
           {"Ахмед-заде", true, 2, "Ахмед-заде"},
           {"мамед-ОГЛЫ", true, 5, "Мамед-ОГЛЫ"},
           {"Алиева-кызы", false, 3, "Алиева-кызы"},
           {"Алиев-Мамед-оглы", true, 2, "Алиева-Мамед-оглы"},
           // A bare stem before the hyphen, without a surname's suffix, is no surname either.
           {"Грум-Гржимайло", true, 5, "Грум-Гржимайло"},
           {"Гасан-Джалалов", true, 2, "Гасан-Джалалова"},
           {"Лебедев-Кумач", true, 2, "Лебедева-Кумача"},
           {"Кравец-Иванов", true, 3, "Кравцу-Иванову"},
           {"Иванов-", true, 2, "Иванова-"},
       }) {
    SCOPED_TRACE(C.Surname);
    EXPECT_EQ(Declined(Context, C.Surname, C.Male, C.CaseNumber), C.Expected);
  }
}

// 5000 copies of Петров- followed by Иванов make 5001 parts and 35006 UTF-16 units. Only the two
// ends of the result are checked, so the test requires that the whole input is processed and that
// the call finishes.
TEST(Surnames, ManyHyphensNeitherOverflowNorHang) {
  CallContext Context = ContextWithoutDictionary();
  std::u16string Long;
  for (int I = 0; I < 5000; ++I) Long += u"Петров-";
  Long += u"Иванов";
  const std::u16string Declined = DeclineLastNameM(Context, Long, 2);
  EXPECT_TRUE(Declined.starts_with(u"Петрова-Петрова-"));
  EXPECT_TRUE(Declined.ends_with(u"-Иванова"));
}

// The dictionary decides what the endings alone cannot.
TEST(Surnames, FollowTheExceptionsDictionary) {
  // As the rows show: [LastName] leaves ковач as written for a man, [LastNameW] leaves зима as
  // written for a woman only, [DependedLastNameW] makes сорокина decline as a noun and
  // [FirstPartLastName] fixes сулейман as a first part. [BaseNonRussian] gives noun endings where
  // adjective ones would apply, [NonLeaveVocalic] keeps the fleeting vowel and [Accent] marks the
  // stressed vowel with a quote mark.
  CallContext Context = ContextWithDictionary("surnames",
                                              "[LastName]\n"
                                              "дюбуа\n"
                                              "*енко\n"
                                              "ковач\n"
                                              "\n"
                                              "[LastNameW]\n"
                                              "ковальчик\n"
                                              "зима\n"
                                              "\n"
                                              "[DependedLastNameW]\n"
                                              "сорокина\n"
                                              "\n"
                                              "[FirstPartLastName]\n"
                                              "сулейман\n"
                                              "\n"
                                              "[BaseNonRussian]\n"
                                              "дитрих\n"
                                              "дарвин\n"
                                              "гуммилей\n"
                                              "маккой\n"
                                              "\n"
                                              "[NonLeaveVocalic]\n"
                                              "кравец\n"
                                              "пушок\n"
                                              "\n"
                                              "[Accent]\n"
                                              "п\"алец\n"
                                              "левш\"а\n");
  // Oblique lists the five forms in the same order as SurnameCase.
  struct Case {
    std::string_view Surname;
    bool Male;
    Forms Oblique;
  };
  for (const Case& C : {
           // Дарвин gives Дарвином and Маккой Маккоя: noun forms where Пушкин and Толстой take
           // adjective ones. Кравец and Пушок keep their vowel, so Кравец gives Кравеца instead of
           // the dictionary-free Кравца. левш"а turns the dictionary-free instrumental Левшей into
           // Левшой.
           Case{"Дитрих", true, {"Дитриха", "Дитриху", "Дитриха", "Дитрихом", "Дитрихе"}},
           {"Дарвин", true, {"Дарвина", "Дарвину", "Дарвина", "Дарвином", "Дарвине"}},
           {"Гуммилей", true, {"Гуммилея", "Гуммилею", "Гуммилея", "Гуммилеем", "Гуммилее"}},
           {"Маккой", true, {"Маккоя", "Маккою", "Маккоя", "Маккоем", "Маккое"}},
           {"Кравец", true, {"Кравеца", "Кравецу", "Кравеца", "Кравецем", "Кравеце"}},
           {"Пушок", true, {"Пушока", "Пушоку", "Пушока", "Пушоком", "Пушоке"}},
           {"Палец", true, {"Пальца", "Пальцу", "Пальца", "Пальцем", "Пальце"}},
           {"Левша", true, {"Левши", "Левше", "Левшу", "Левшой", "Левше"}},
           {"Сорокина", false, {"Сорокины", "Сорокине", "Сорокину", "Сорокиной", "Сорокине"}},
           {"Ковач", true, {"Ковач", "Ковач", "Ковач", "Ковач", "Ковач"}},
           {"Зима", false, {"Зима", "Зима", "Зима", "Зима", "Зима"}},
           {"Зима", true, {"Зимы", "Зиме", "Зиму", "Зимой", "Зиме"}},
           {"Дюбуа", false, {"Дюбуа", "Дюбуа", "Дюбуа", "Дюбуа", "Дюбуа"}},
           {"Ковальчик",
            true,
            {"Ковальчика", "Ковальчику", "Ковальчика", "Ковальчиком", "Ковальчике"}},
       }) {
    SCOPED_TRACE(C.Surname);
    // Each row picks its decliner by its own Male flag, so the same word, such as Зима, is checked
    // for both sexes against one context.
    EXPECT_EQ(ObliqueForms(Context, C.Surname, C.Male ? Man : Woman), C.Oblique);
  }
  // Listed under FirstPartLastName, Сулейман stays fixed before a hyphen but declines like any
  // surname when it comes last, as in Иванова-Сулеймана.
  EXPECT_EQ(U8(DeclineLastNameM(Context, u"Сулейман-Заде", 2)), "Сулейман-Заде");
  EXPECT_EQ(U8(DeclineLastNameM(Context, u"Сулейман-Иванов", 2)), "Сулейман-Иванова");
  EXPECT_EQ(U8(DeclineLastNameM(Context, u"Иванов-Сулейман", 2)), "Иванова-Сулеймана");
}

TEST(IsIndeclinable, TellsSurnamesFromFirstNames) {
  CallContext Context = ContextWithoutDictionary();
  struct Case {
    std::string_view Word;
    // IsLastName tells a surname from a first name; FirstPart marks a word that stands before a
    // hyphen.
    bool Male, IsLastName, FirstPart, Expected;
  };
  // The empty word counts as indeclinable. Бут declines as a whole surname but not as a first
  // part, and Ан declines for a man but not for a woman. Кармен and Нелли stay fixed as women's
  // names, while Мария and Иван decline.
  for (const Case& C : {
           Case{"", true, true, false, true},
           Case{"Нелли", false, false, false, true},
           Case{"Кармен", false, false, false, true},
           Case{"Кармен", false, true, false, true},
           Case{"Иван", true, false, false, false},
           Case{"Ли", true, true, false, true},
           // A man's surname of two letters in a consonant declines as any other (Ана, Уса).
           Case{"Ан", true, true, false, false},
           Case{"Ус", true, true, false, false},
           Case{"Ан", false, true, false, true},
           Case{"Ал", true, true, true, true},  // before a hyphen: a particle
           Case{"Ли", true, false, false, true},
           Case{"Бут", true, true, true, true},
           Case{"Бут", true, true, false, false},
           Case{"Мария", false, false, false, false},
           Case{"Мария", false, true, false, false},
           Case{"Вишневски", true, true, false, false},
           Case{"Ланны", true, true, false, false},
       }) {
    SCOPED_TRACE(C.Word);
    // U16 converts the UTF-8 literal, because IsIndeclinable takes the word as UTF-16.
    EXPECT_EQ(IsIndeclinable(Context, U16(C.Word), C.Male, C.IsLastName, C.FirstPart), C.Expected);
  }
}

}  // namespace
}  // namespace nuvar::detail
