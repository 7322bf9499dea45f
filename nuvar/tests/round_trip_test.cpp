// Declining a full name and rebuilding its nominative gives the name back, wherever the
// nominative rules cover the form the declension produced.
//
// The nominative rules read only the last letters of a form, so some forms come back otherwise;
// those are listed below with the rule that decides each. A change in either direction shows:
// a new failure is not in the list, and a listed form that starts to come back right must leave
// the list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "full_names.h"
#include "grammar.h"
#include "name_test_support.h"
#include "nominative.h"
#include "text.h"

namespace nuvar::detail {
namespace {

using testing::U16;
using testing::U8;

// The names of the declension tests, each in a full name whose other words decline regularly.
struct Person {
  std::string_view LastName, FirstName, MiddleName;
  Sex PersonSex;
};

std::vector<Person> People() {
  std::vector<Person> Result;
  for (std::string_view LastName :
       {"Иванов", "Пушкин", "Львов", "Шин", "Белый", "Толстой", "Трубецкой", "Цой", "Герой",
        "Горький", "Синий", "Гай", "Лазарев", "Бабич", "Сурок", "Кравец", "Палец", "Швец", "Боец",
        "Кузнец", "Глинка", "Сковорода", "Левша", "Зозуля", "Гоголь", "Блок", "Кулиш", "Черных",
        "Шевченко", "Руставели", "Гамсахурдиа", "Римский-Корсаков",
        // Surnames that do not decline, though they look as if they did.
        "Модильяни", "Боттичелли", "Верди", "Такахаси", "Гессе", "Камю", "Шоу",
        // No fleeting vowel before "ц".
        "Шульц", "Берггольц", "Алексаньянц",
        // Nouns in "-а" and "-я" of other origins, and "-ен".
        "Обама", "Окуджава", "Гмыря", "Дюмулен", "Кекконен"})
    Result.push_back({LastName, "Иван", "Иванович", Sex::Male});
  for (std::string_view FirstName : {"Игорь", "Василий", "Андрей", "Фома", "Лука", "Миша", "Илья",
                                     "Пётр", "Лев", "Павел", "Лукаш", "Жан-Поль", "Али"})
    Result.push_back({"Иванов", FirstName, "Иванович", Sex::Male});
  for (std::string_view MiddleName : {"Ильич", "Кузьмич", "Фомич", "Лукич", "Ахмед оглы"})
    Result.push_back({"Иванов", "Иван", MiddleName, Sex::Male});
  for (std::string_view LastName :
       {"Иванова", "Пушкина", "Птицына", "Толстая",     "Горячая",   "Синяя", "Глинка",
        "Левша",   "Зозуля",  "Черных",  "Ким",         "Модильяни", "Верди", "Гессе",
        "Камю",    "Обама",   "Гмыря",   "Паулаускене", "Берия",     "Гулия"})
    Result.push_back({LastName, "Анна", "Петровна", Sex::Female});
  for (std::string_view FirstName :
       {"Ольга", "Маша", "Мария", "Татьяна", "Любовь", "Кармен", "Нелли", "Мари", "Анна-Мария"})
    Result.push_back({"Иванова", FirstName, "Петровна", Sex::Female});
  for (std::string_view MiddleName : {"Ильинична", "Лейла кызы"})
    Result.push_back({"Иванова", "Анна", MiddleName, Sex::Female});
  return Result;
}

// A form the rules rebuild otherwise: the nominative, the case, and what comes back.
struct KnownMiss {
  std::string_view Nominative;
  int Case;
  std::string_view Rebuilt;
};

// clang-format off
const std::vector<KnownMiss> KnownMisses = {
    // A Turkic patronymic comes back capitalised word by word.
    {"Иванов Иван Ахмед оглы", 1, "Иванов Иван Ахмед Оглы"},
    {"Иванов Иван Ахмед оглы", 2, "Иванов Иван Ахмед Оглы"},
    {"Иванов Иван Ахмед оглы", 3, "Иванов Иван Ахмед Оглы"},
    {"Иванов Иван Ахмед оглы", 4, "Иванов Иван Ахмед Оглы"},
    {"Иванов Иван Ахмед оглы", 5, "Иванов Иван Ахмед Оглы"},
    {"Иванова Анна Лейла кызы", 1, "Иванова Анна Лейла Кызы"},
    {"Иванова Анна Лейла кызы", 2, "Иванова Анна Лейла Кызы"},
    {"Иванова Анна Лейла кызы", 3, "Иванова Анна Лейла Кызы"},
    {"Иванова Анна Лейла кызы", 4, "Иванова Анна Лейла Кызы"},
    {"Иванова Анна Лейла кызы", 5, "Иванова Анна Лейла Кызы"},
    {"Иванова Анна Лейла кызы", 6, "Иванова Анна Лейла Кызы"},
    // A first name in "-е" reads as a dative, also for a man; a woman's patronymic in "-е" too.
    {"Иванов Иван Ахмед оглы", 6, "Иванова Ивана Ахмед Оглы"},
    {"Иванова Мари Петровна", 6, "Иванова Маря Петровна"},
    // An undeclined woman's first name in "-и" reads as an oblique form: the genitive or dative
    // "-и" of "-я".
    {"Иванова Мари Петровна", 2, "Иванова Маря Петровна"},
    {"Иванова Мари Петровна", 3, "Иванова Маря Петровна"},
    // A man's prepositional "-е" after a doubled consonant is read as that of a German surname
    // in a consonant (Гесс → Гессе), not as the undeclined Гессе.
    {"Гессе Иван Иванович", 6, "Гесс Иван Иванович"},
    // A man's prepositional "-е" after a consonant stands for a bare stem: only Игорь and the
    // surname endings -еле, -але, -аре, -зде, -ыре get their soft sign back, and nouns in
    // "-а"/"-я" lose theirs, except "-ава", "-ама", "-яма" (Окуджава, Обама).
    {"Гмыря Иван Иванович", 6, "Гмырь Иван Иванович"},
    {"Гоголь Иван Иванович", 6, "Гогол Иван Иванович"},
    {"Иванов Жан-Поль Иванович", 6, "Иванов Жан-Пол Иванович"},
    {"Зозуля Иван Иванович", 6, "Зозул Иван Иванович"},
    {"Сковорода Иван Иванович", 6, "Сковород Иван Иванович"},
    {"Левша Иван Иванович", 6, "Левш Иван Иванович"},
    {"Иванов Лука Иванович", 6, "Иванов Лук Иванович"},
    {"Иванов Фома Иванович", 6, "Иванов Фом Иванович"},
    {"Иванов Миша Иванович", 6, "Иванов Миш Иванович"},
    // A man's prepositional "-ке" after н, с, т, д, б stands for a fleeting-vowel "-ок".
    {"Глинка Иван Иванович", 6, "Глинок Иван Иванович"},
    // A man's surname's instrumental "-ей" stands for "-я", unless a hushing consonant after a
    // vowel precedes it.
    {"Левша Иван Иванович", 5, "Левшя Иван Иванович"},
    // A woman's instrumental "-ей": after a hushing consonant "-ая", but "-а" when a vowel comes
    // before it; after the soft stems (-ин-, -ал- ...) "-я".
    {"Левша Анна Петровна", 5, "Левшая Анна Петровна"},
    {"Горячая Анна Петровна", 5, "Горяча Анна Петровна"},
    {"Синяя Анна Петровна", 5, "Синя Анна Петровна"},
    // Fleeting vowels in two-syllable words: -ка, -ку, -ке, -ком keep a bare "к" (Волка →
    // Волк); -йца, -йцу, -йце after "о" keep "йц"; -льцом keeps "льц" (Шульцем → Шульц).
    {"Сурок Иван Иванович", 2, "Сурк Иван Иванович"},
    {"Сурок Иван Иванович", 3, "Сурк Иван Иванович"},
    {"Сурок Иван Иванович", 4, "Сурк Иван Иванович"},
    {"Сурок Иван Иванович", 5, "Сурк Иван Иванович"},
    {"Сурок Иван Иванович", 6, "Сурк Иван Иванович"},
    {"Боец Иван Иванович", 2, "Бойц Иван Иванович"},
    {"Боец Иван Иванович", 3, "Бойц Иван Иванович"},
    {"Боец Иван Иванович", 4, "Бойц Иван Иванович"},
    {"Боец Иван Иванович", 6, "Бойц Иван Иванович"},
    {"Палец Иван Иванович", 5, "Пальц Иван Иванович"},
    // Adjectival surnames: "-ой" comes back after т only when none of а, и, с, я precedes it,
    // after к only after "а" and in Друцкой and Донской; the instrumental "-ым"/"-им" and the
    // prepositional "-ом" give "-ой" only for Лесной, Друцкой and after в or д.
    {"Толстой Иван Иванович", 2, "Толстый Иван Иванович"},
    {"Толстой Иван Иванович", 3, "Толстый Иван Иванович"},
    {"Толстой Иван Иванович", 4, "Толстый Иван Иванович"},
    {"Толстой Иван Иванович", 5, "Толстый Иван Иванович"},
    {"Толстой Иван Иванович", 6, "Толстый Иван Иванович"},
    {"Трубецкой Иван Иванович", 2, "Трубецкий Иван Иванович"},
    {"Трубецкой Иван Иванович", 3, "Трубецкий Иван Иванович"},
    {"Трубецкой Иван Иванович", 4, "Трубецкий Иван Иванович"},
    {"Трубецкой Иван Иванович", 5, "Трубецкий Иван Иванович"},
    {"Трубецкой Иван Иванович", 6, "Трубецкий Иван Иванович"},
    // The declension writes "е" for "ё" in Пётр; the nominative cannot know it was there.
    {"Иванов Пётр Иванович", 2, "Иванов Петр Иванович"},
    {"Иванов Пётр Иванович", 3, "Иванов Петр Иванович"},
    {"Иванов Пётр Иванович", 4, "Иванов Петр Иванович"},
    {"Иванов Пётр Иванович", 5, "Иванов Петр Иванович"},
    {"Иванов Пётр Иванович", 6, "Иванов Петр Иванович"},
};
// clang-format on

std::string Describe(std::string_view Nominative, int Case, std::string_view Rebuilt) {
  return "{\"" + std::string(Nominative) + "\", " + std::to_string(Case) + ", \"" +
         std::string(Rebuilt) + "\"},";
}

TEST(RoundTrip, DeclinedNamesComeBackToTheNominative) {
  std::set<std::string> Misses;
  for (const Person& P : People()) {
    CallContext Context = testing::ContextWithoutDictionary();
    const std::u16string Nominative =
        DeclineFIO(Context, U16(P.LastName), U16(P.FirstName), U16(P.MiddleName), P.PersonSex, 1);
    for (int Case = 1; Case <= 6; ++Case) {
      const std::u16string Declined = DeclineFIO(Context, U16(P.LastName), U16(P.FirstName),
                                                 U16(P.MiddleName), P.PersonSex, Case);
      const std::u16string Rebuilt = NominativeFIO(Context, Declined);
      if (Rebuilt != Nominative) Misses.insert(Describe(U8(Nominative), Case, U8(Rebuilt)));
    }
  }
  std::set<std::string> Known;
  for (const KnownMiss& K : KnownMisses) Known.insert(Describe(K.Nominative, K.Case, K.Rebuilt));
  for (const std::string& Miss : Misses)
    EXPECT_TRUE(Known.contains(Miss)) << "rebuilt otherwise, not listed as known: " << Miss;
  for (const std::string& Listed : Known)
    EXPECT_TRUE(Misses.contains(Listed)) << "listed as known but now rebuilt right: " << Listed;
}

// French and German surnames in "-е" read like oblique forms of nouns in "-а" (Рабле, Шнитке);
// the shipped dictionary lists them, and they come back as they stand in every case.
TEST(RoundTrip, SurnamesTheDictionaryKeepsComeBackUnchanged) {
  CallContext Context(
      std::make_shared<const ExceptionDictionary>(U16(NUVAR_SOURCE_DICT), DictionarySettings{}));
  const std::pair<std::string_view, std::string_view> Rests[] = {{"Иван", "Иванович"},
                                                                 {"Анна", "Петровна"}};
  for (std::string_view LastName :
       {"Рабле", "Бомарше", "Бизе", "Моне", "Доде", "Гейне", "Шнитке"}) {
    for (const auto& [FirstName, MiddleName] : Rests) {
      const Sex PersonSex = FirstName == "Иван" ? Sex::Male : Sex::Female;
      for (int Case = 1; Case <= 6; ++Case) {
        const std::u16string Declined =
            DeclineFIO(Context, U16(LastName), U16(FirstName), U16(MiddleName), PersonSex, Case);
        const std::string Rebuilt = U8(NominativeFIO(Context, Declined));
        EXPECT_EQ(Rebuilt.substr(0, Rebuilt.find(' ')), LastName) << U8(Declined);
      }
    }
  }
}

}  // namespace
}  // namespace nuvar::detail
