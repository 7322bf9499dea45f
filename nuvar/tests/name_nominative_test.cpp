#include "name_nominative.h"

#include <gtest/gtest.h>

#include "grammar.h"
#include "name_test_support.h"

namespace nuvar::detail {
namespace {

// A word in a case and the nominative a reader expects back.
struct Form {
  int Case;
  std::u16string_view Oblique;
  std::u16string_view Nominative;
};

template <class Rebuild>
void ExpectForms(Rebuild&& Nominative, std::initializer_list<Form> Forms) {
  for (const Form& F : Forms)
    EXPECT_EQ(testing::U8(Nominative(F.Oblique, F.Case)), testing::U8(F.Nominative))
        << "case " << F.Case << ", row " << (&F - Forms.begin());
}

TEST(NominativeFirstNameM, RebuildsEveryCase) {
  const CallContext Context = testing::ContextWithoutDictionary();
  ExpectForms([&](auto W, int C) { return NominativeFirstNameM(Context, W, C); },
              {
                  {1, u"ИВАН", u"Иван"},     {0, u"Ивана", u"Ивана"},   {2, u"Игоря", u"Игорь"},
                  {2, u"Сергея", u"Сергей"}, {2, u"Ильи", u"Илья"},     {2, u"Луки", u"Лука"},
                  {2, u"Али", u"Али"},       {2, u"Ивана", u"Иван"},    {2, u"Фомы", u"Фома"},
                  {3, u"Игорю", u"Игорь"},   {3, u"Сергею", u"Сергей"}, {3, u"Илье", u"Илья"},
                  {3, u"Фоме", u"Фома"},     {3, u"Ивану", u"Иван"},    {4, u"Игоря", u"Игорь"},
                  {4, u"Сергея", u"Сергей"}, {4, u"Ивана", u"Иван"},    {4, u"Фому", u"Фома"},
                  {4, u"Илью", u"Илья"},     {5, u"Игорем", u"Игорь"},  {5, u"Сергеем", u"Сергей"},
                  {5, u"Лукашем", u"Лукаш"}, {5, u"Иваном", u"Иван"},   {5, u"Фомой", u"Фома"},
                  {5, u"Ильей", u"Илья"},    {6, u"Игоре", u"Игорь"},   {6, u"Василии", u"Василий"},
                  {6, u"Иване", u"Иван"},    {6, u"Сергее", u"Сергей"}, {6, u"Илье", u"Илья"},
              });
}

// Spelling and the endings the names can take tell more than the last letter: no я is written
// after a hushing letter, and a prepositional -и comes only from a name in -ий.
TEST(NominativeFirstNames, ReadTheLettersBeforeTheEnding) {
  const CallContext Context = testing::ContextWithoutDictionary();
  ExpectForms([&](auto W, int C) { return NominativeFirstNameM(Context, W, C); },
              {
                  {5, u"Мишей", u"Миша"},
                  {5, u"Абрашей", u"Абраша"},
                  {6, u"Али", u"Али"},
                  {6, u"Абди", u"Абди"},
                  {6, u"Борьке", u"Борька"},
                  {6, u"Марке", u"Марк"},
              });
  ExpectForms([&](auto W, int C) { return NominativeFirstNameW(Context, W, C); },
              {
                  {5, u"Машей", u"Маша"},
                  {5, u"Ольгой", u"Ольга"},
                  {5, u"Юлией", u"Юлия"},
                  {3, u"Майе", u"Майя"},
              });
}

TEST(NominativeFirstNameM, LevAndPavelGetTheirVowelBack) {
  const CallContext Context = testing::ContextWithoutDictionary();
  ExpectForms([&](auto W, int C) { return NominativeFirstNameM(Context, W, C); },
              {
                  {2, u"Льва", u"Лев"},
                  {5, u"ЛЬВОМ", u"Лев"},
                  {6, u"Льве", u"Лев"},
                  {3, u"Павлу", u"Павел"},
                  {5, u"Павлом", u"Павел"},
                  {1, u"Павла", u"Павла"},
              });
}

TEST(NominativeFirstNameW, RebuildsEveryCase) {
  const CallContext Context = testing::ContextWithoutDictionary();
  ExpectForms(
      [&](auto W, int C) { return NominativeFirstNameW(Context, W, C); },
      {
          {1, u"АННА", u"Анна"},       {2, u"Анны", u"Анна"},       {2, u"Любови", u"Любовь"},
          {2, u"Натальи", u"Наталья"}, {2, u"Марии", u"Мария"},     {2, u"Ольги", u"Ольга"},
          {2, u"Луи", u"Луи"},         {3, u"Анне", u"Анна"},       {3, u"Зое", u"Зоя"},
          {3, u"Наталье", u"Наталья"}, {3, u"Зульфие", u"Зульфия"}, {3, u"Марии", u"Мария"},
          {3, u"Любови", u"Любовь"},   {4, u"Анну", u"Анна"},       {4, u"Марию", u"Мария"},
          {4, u"Любовь", u"Любовь"},   {5, u"Анной", u"Анна"},      {5, u"Марией", u"Мария"},
          {5, u"Любовью", u"Любовь"},  {6, u"Анне", u"Анне"},
      });
}

TEST(NominativeFirstNameW, NamesInIAreNominatives) {
  const CallContext Context = testing::ContextWithoutDictionary();
  for (int Case = 2; Case <= 3; ++Case)
    ExpectForms([&](auto W, int C) { return NominativeFirstNameW(Context, W, C); },
                {{Case, u"Нелли", u"Нелли"},
                 {Case, u"НЭЛЛИ", u"Нэлли"},
                 {Case, u"Лали", u"Лали"},
                 {Case, u"тели", u"Тели"}});
}

TEST(NominativeMiddleName, RebuildsEveryCase) {
  ExpectForms(NominativeMiddleNameM, {
                                         {1, u"иванович", u"Иванович"},
                                         {2, u"Ивановича", u"Иванович"},
                                         {3, u"Ивановичу", u"Иванович"},
                                         {4, u"Ивановича", u"Иванович"},
                                         {5, u"Ивановичем", u"Иванович"},
                                         {6, u"Ивановиче", u"Иванович"},
                                         {2, u"Ильича", u"Ильич"},
                                         {2, u"", u""},
                                     });
  ExpectForms(NominativeMiddleNameW, {
                                         {1, u"ПЕТРОВНА", u"Петровна"},
                                         {2, u"Петровны", u"Петровна"},
                                         {3, u"Петровне", u"Петровна"},
                                         {4, u"Петровну", u"Петровна"},
                                         {5, u"Петровной", u"Петровна"},
                                         {6, u"Петровне", u"Петровна"},
                                         {2, u"", u""},
                                     });
}

TEST(NominativeMiddleName, TurkicPatronymicsAreOnlyCapitalized) {
  for (int Case = 1; Case <= 6; ++Case) {
    EXPECT_EQ(NominativeMiddleNameM(u"гусейн ОГЛЫ", Case), u"Гусейн Оглы");
    EXPECT_EQ(NominativeMiddleNameW(u"Гусейн кызы", Case), u"Гусейн Кызы");
  }
}

TEST(NominativeSyllabicName, RebuildsTheLastWord) {
  ExpectForms(NominativeSyllabicName, {
                                          {3, u"Сону", u"Сон"},
                                          {2, u"Сону", u"Сону"},
                                          {2, u"Кима", u"Ким"},
                                          {2, u"Ки", u"Ки"},
                                          {2, u"Суя", u"Суй"},
                                          {3, u"Каю", u"Кай"},
                                          {3, u"Миню", u"Минь"},
                                          {4, u"Каю", u"Каю"},
                                          {5, u"Сонгом", u"Сонг"},
                                          {5, u"Хаем", u"Хай"},
                                          {5, u"Минем", u"Минь"},
                                          {6, u"Хае", u"Хай"},
                                          {6, u"Сонге", u"Сонг"},
                                          {6, u"СОН", u"Сон"},
                                          {2, u"", u""},
                                      });
}

TEST(NominativeFirstName, DictionaryListsUndeclinedFirstNames) {
  const CallContext Plain = testing::ContextWithoutDictionary();
  const CallContext Listed = testing::ContextWithDictionary(
      "first_name_nominative", "[FirstNameM]\nлюка\n\n[FirstNameW]\nмэри\n");
  EXPECT_EQ(testing::U8(NominativeFirstNameM(Plain, u"Люка", 2)), "Люк");
  EXPECT_EQ(testing::U8(NominativeFirstNameM(Listed, u"ЛЮКА", 2)), "Люка");
  EXPECT_EQ(testing::U8(NominativeFirstNameW(Plain, u"Мэри", 2)), "Мэря");
  EXPECT_EQ(testing::U8(NominativeFirstNameW(Listed, u"Мэри", 2)), "Мэри");
  // The men's list does not hold women's names.
  EXPECT_EQ(testing::U8(NominativeFirstNameW(Listed, u"Люку", 4)), "Люка");
}

}  // namespace
}  // namespace nuvar::detail
