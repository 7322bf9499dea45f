#include "first_names.h"

#include <gtest/gtest.h>

#include "name_test_support.h"

namespace nuvar::detail {
namespace {

using namespace testing;

struct NameCase {
  std::string_view Nominative;
  Forms Oblique;  // genitive, dative, accusative, instrumental, prepositional
};

TEST(MensFirstNames, DeclineByTheirClass) {
  CallContext Context = ContextWithoutDictionary();
  for (const NameCase& C : {
           NameCase{"Иван", {"Ивана", "Ивану", "Ивана", "Иваном", "Иване"}},
           {"Игорь", {"Игоря", "Игорю", "Игоря", "Игорем", "Игоре"}},
           {"Василий", {"Василия", "Василию", "Василия", "Василием", "Василии"}},
           // One syllable: the и is stressed and the prepositional is the common -е.
           {"Пий", {"Пия", "Пию", "Пия", "Пием", "Пие"}},
           {"Андрей", {"Андрея", "Андрею", "Андрея", "Андреем", "Андрее"}},
           {"Фома", {"Фомы", "Фоме", "Фому", "Фомой", "Фоме"}},
           {"Лука", {"Луки", "Луке", "Луку", "Лукой", "Луке"}},
           {"Миша", {"Миши", "Мише", "Мишу", "Мишей", "Мише"}},
           {"Илья", {"Ильи", "Илье", "Илью", "Ильей", "Илье"}},
           {"Пётр", {"Петра", "Петру", "Петра", "Петром", "Петре"}},
           {"Лев", {"Льва", "Льву", "Льва", "Львом", "Льве"}},
           {"Павел", {"Павла", "Павлу", "Павла", "Павлом", "Павле"}},
           {"Лукаш", {"Лукаша", "Лукашу", "Лукаша", "Лукашем", "Лукаше"}},
           {"Жан-Поль", {"Жан-Поля", "Жан-Полю", "Жан-Поля", "Жан-Полем", "Жан-Поле"}},
           {"иван", {"Ивана", "Ивану", "Ивана", "Иваном", "Иване"}},
           {"Али", {"Али", "Али", "Али", "Али", "Али"}},
           {"Данило", {"Данило", "Данило", "Данило", "Данило", "Данило"}},
           {"И.", {"И.", "И.", "И.", "И.", "И."}},
           {"John", {"John", "John", "John", "John", "John"}},
       }) {
    SCOPED_TRACE(C.Nominative);
    EXPECT_EQ(ObliqueForms(Context, C.Nominative, DeclineFirstNameM), C.Oblique);
  }
  EXPECT_EQ(U8(DeclineFirstNameM(Context, u"пётр", 1)), "Пётр");
  // The first part of a man's double name stays, as the French Жан- does.
  EXPECT_EQ(U8(DeclineFirstNameM(Context, u"Жан-Жак", 5)), "Жан-Жаком");
  EXPECT_EQ(U8(DeclineFirstNameM(Context, u"", 2)), "");
}

TEST(WomensFirstNames, DeclineByTheirClass) {
  CallContext Context = ContextWithoutDictionary();
  for (const NameCase& C : {
           NameCase{"Анна", {"Анны", "Анне", "Анну", "Анной", "Анне"}},
           {"Ольга", {"Ольги", "Ольге", "Ольгу", "Ольгой", "Ольге"}},
           {"Маша", {"Маши", "Маше", "Машу", "Машей", "Маше"}},
           {"Мария", {"Марии", "Марии", "Марию", "Марией", "Марии"}},
           {"Татьяна", {"Татьяны", "Татьяне", "Татьяну", "Татьяной", "Татьяне"}},
           // A woman's double name declines in every part that declines alone.
           {"Ольга-Мария",
            {"Ольги-Марии", "Ольге-Марии", "Ольгу-Марию", "Ольгой-Марией", "Ольге-Марии"}},
           {"Мари-Луиза", {"Мари-Луизы", "Мари-Луизе", "Мари-Луизу", "Мари-Луизой", "Мари-Луизе"}},
           {"анна-", {"Анны-", "Анне-", "Анну-", "Анной-", "Анне-"}},
           {"Любовь", {"Любови", "Любови", "Любовь", "Любовью", "Любови"}},
           {"Кармен", {"Кармен", "Кармен", "Кармен", "Кармен", "Кармен"}},
           {"Нелли", {"Нелли", "Нелли", "Нелли", "Нелли", "Нелли"}},
           {"Мари", {"Мари", "Мари", "Мари", "Мари", "Мари"}},
           {"Ю.", {"Ю.", "Ю.", "Ю.", "Ю.", "Ю."}},
       }) {
    SCOPED_TRACE(C.Nominative);
    EXPECT_EQ(ObliqueForms(Context, C.Nominative, DeclineFirstNameW), C.Oblique);
  }
}

TEST(FirstNames, NamesInIaAndDiminutivesWithAFleetingVowel) {
  CallContext Context = ContextWithoutDictionary();
  struct Case {
    std::string_view Name;
    bool Male;
    Forms Oblique;
  };
  for (const Case& C : {
           // A vowel before the -а: the name stays as written, -иа included.
           Case{"Мариа", false, {"Мариа", "Мариа", "Мариа", "Мариа", "Мариа"}},
           {"Лиа", false, {"Лиа", "Лиа", "Лиа", "Лиа", "Лиа"}},
           {"Андреа", false, {"Андреа", "Андреа", "Андреа", "Андреа", "Андреа"}},
           // -ия takes -и however short the stem: Ия and Лия are stressed on the и, as Мария is.
           {"Ия", false, {"Ии", "Ии", "Ию", "Ией", "Ии"}},
           {"Лия", false, {"Лии", "Лии", "Лию", "Лией", "Лии"}},
           {"Гия", true, {"Гии", "Гии", "Гию", "Гией", "Гии"}},
           {"Игорёк", true, {"Игорька", "Игорьку", "Игорька", "Игорьком", "Игорьке"}},
           {"Санёк", true, {"Санька", "Саньку", "Санька", "Саньком", "Саньке"}},
           {"Сашок", true, {"Сашка", "Сашку", "Сашка", "Сашком", "Сашке"}},
           {"Олежек", true, {"Олежка", "Олежку", "Олежка", "Олежком", "Олежке"}},
           // Not diminutives: the vowel stays.
           {"Марек", true, {"Марека", "Мареку", "Марека", "Мареком", "Мареке"}},
           {"Франтишек",
            true,
            {"Франтишека", "Франтишеку", "Франтишека", "Франтишеком", "Франтишеке"}},
           {"Лешек", true, {"Лешека", "Лешеку", "Лешека", "Лешеком", "Лешеке"}},
           {"Гекчек", true, {"Гекчека", "Гекчеку", "Гекчека", "Гекчеком", "Гекчеке"}},
           {"Аршок", true, {"Аршока", "Аршоку", "Аршока", "Аршоком", "Аршоке"}},
       }) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(ObliqueForms(Context, C.Name, C.Male ? DeclineFirstNameM : DeclineFirstNameW),
              C.Oblique);
  }
}

TEST(FirstNames, FollowTheExceptionsDictionary) {
  CallContext Context = ContextWithDictionary("first_names",
                                              "[FirstNameM]\n"
                                              "*ия\n"
                                              "абдулла\n"
                                              "\n"
                                              "[FirstNameW]\n"
                                              "айгуль\n"
                                              "\n"
                                              "[FirstNameParallelForms]\n"
                                              "данило=данила\n"
                                              "\n"
                                              "[Accent]\n"
                                              "ли\"я\n");
  struct Case {
    std::string_view Name;
    bool Male;
    Forms Oblique;
  };
  for (const Case& C : {
           Case{"Данило", true, {"Данилы", "Даниле", "Данилу", "Данилой", "Даниле"}},
           {"Абдулла", true, {"Абдулла", "Абдулла", "Абдулла", "Абдулла", "Абдулла"}},
           {"Илия", true, {"Илия", "Илия", "Илия", "Илия", "Илия"}},
           {"Айгуль", false, {"Айгуль", "Айгуль", "Айгуль", "Айгуль", "Айгуль"}},
           {"Любовь", false, {"Любови", "Любови", "Любовь", "Любовью", "Любови"}},
           // The dictionary stresses the final -я: -е as in Зоя.
           {"Лия", false, {"Лии", "Лие", "Лию", "Лией", "Лие"}},
           {"Лилия", false, {"Лилии", "Лилии", "Лилию", "Лилией", "Лилии"}},
       }) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(ObliqueForms(Context, C.Name, C.Male ? DeclineFirstNameM : DeclineFirstNameW),
              C.Oblique);
  }
  // The parallel form is only what is declined: the nominative stays as written.
  EXPECT_EQ(U8(DeclineFirstNameM(Context, u"данило", 1)), "Данило");
}

}  // namespace
}  // namespace nuvar::detail
