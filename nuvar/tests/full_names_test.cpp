#include "full_names.h"

#include <gtest/gtest.h>

#include "errors.h"
#include "grammar.h"
#include "name_parsing.h"
#include "name_test_support.h"
#include "nuvarw.h"

namespace nuvar::detail {
namespace {

using namespace testing;

struct FIOCase {
  std::string_view LastName, FirstName, MiddleName, Sex;
  int CaseNumber;
  std::string_view Expected;
};

TEST(DeclineFIO, DeclinesEachPartForTheSex) {
  CallContext Context = ContextWithoutDictionary();
  for (const FIOCase& C : {
           FIOCase{"иванов", "иван", "иванович", "м", 2, "Иванова Ивана Ивановича"},
           {"иванов", "иван", "иванович", "м", 5, "Ивановым Иваном Ивановичем"},
           {"иванов", "иван", "иванович", "м", 1, "Иванов Иван Иванович"},
           {"Иванова", "Анна", "Петровна", "ж", 3, "Ивановой Анне Петровне"},
           {"Иванова", "Анна", "Петровна", "Ж", 3, "Ивановой Анне Петровне"},
           {"  Петров ", "\tПётр", " Петрович  ", "м", 6, "Петрове Петре Петровиче"},
           // Sex read from the patronymic; without one the name stays as it is.
           {"Иванов", "Иван", "Иванович", "", 2, "Иванова Ивана Ивановича"},
           {"Иванова", "Анна", "Петровна", " ", 4, "Иванову Анну Петровну"},
           {"иванов", "иван", "", "", 2, "Иванов Иван"},
           {"Иванов", "Иван", "И.", "", 2, "Иванов Иван И."},
           {"Петров", "Иван", "Сидор", "", 2, "Петров Иван Сидор"},  // sex not told
           // A patronymic that contradicts the sex leaves the name undeclined.
           {"Иванова", "Анна", "Петровна", "м", 2, "Иванова Анна Петровна"},
           {"Иванов", "Иван", "Иванович", "ж", 2, "Иванов Иван Иванович"},
           // Initials run together.
           {"Иванов", "И.", "И.", "м", 2, "Иванова И.И."},
           {"Иванова", "а.", "п.", "ж", 5, "Ивановой А.П."},
           // A full stop after a patronymic (end of a sentence) comes back after the name.
           {"Иванов", "Иван", "Иванович.", "м", 2, "Иванова Ивана Ивановича."},
           {"Иванов", "Иван", "Иванович.", "", 3, "Иванову Ивану Ивановичу."},
           // Turkic patronymic: only the surname and first name decline.
           {"Мамедов", "Эльдар", "Гусейн оглы", "", 2, "Мамедова Эльдара Гусейн оглы"},
           {"Алиева", "Лейла", "Ахмед кызы", "", 5, "Алиевой Лейлой Ахмед кызы"},
           // Missing parts.
           {"Иванов", "", "Иванович", "м", 2, "Иванова Ивановича"},
           {"", "Иван", "Иванович", "м", 2, "Ивана Ивановича"},
           {"", "", "", "м", 2, ""},
           {"", "", "", "", 2, ""},
           {"Иванов", "", "", "м", 2, "Иванова"},
           // A patronymic that is really a first name declines as one.
           {"Петрова", "Анна", "Мария", "ж", 2, "Петровой Анны Марии"},
       }) {
    SCOPED_TRACE(std::string(C.LastName) + "|" + std::string(C.FirstName) + "|" +
                 std::string(C.MiddleName) + "|" + std::string(C.Sex));
    EXPECT_EQ(U8(DeclineFIO(Context, U16(C.LastName), U16(C.FirstName), U16(C.MiddleName),
                            SexFromLetter(U16(C.Sex)), C.CaseNumber)),
              C.Expected);
  }
}

TEST(DeclineFIO, SyllabicNamesDeclineOnlyTheirLastWordForMen) {
  CallContext Context = ContextWithoutDictionary();
  for (const FIOCase& C : {
           FIOCase{"ким", "ен", "сон", "м", 2, "Ким Ен Сона"},
           {"Ким", "Ен", "Сон", "м", 5, "Ким Ен Соном"},
           {"Пак", "Тон", "Ки", "м", 2, "Пак Тон Ки"},  // ends in a vowel
           {"Ким", "Ен", "Сон", "ж", 2, "Ким Ен Сон"},  // a woman's syllabic name
           {"Ким", "Ен", "Сон", "", 2, "Ким Ен Сон"},   // sex cannot be told
           {"Ким", "Ен", "Сон.", "м", 2, "Ким Ен Сона."},
       }) {
    SCOPED_TRACE(std::string(C.LastName) + " " + std::string(C.MiddleName));
    EXPECT_EQ(U8(DeclineFIO(Context, U16(C.LastName), U16(C.FirstName), U16(C.MiddleName),
                            SexFromLetter(U16(C.Sex)), C.CaseNumber)),
              C.Expected);
  }
}

// A full name in one string, its sex and case, and what a driver makes of it.
struct OneStringCase {
  std::string_view Text, Sex;
  int CaseNumber;
  std::string_view Expected;
};

using OneStringDriver = std::u16string (*)(CallContext&, std::u16string_view, Sex, int);

void ExpectDeclensions(CallContext& Context, OneStringDriver Driver,
                       std::initializer_list<OneStringCase> Cases) {
  for (const OneStringCase& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(U8(Driver(Context, U16(C.Text), SexFromLetter(U16(C.Sex)), C.CaseNumber)),
              C.Expected);
  }
}

TEST(DeclineFIOString, SplitsTheNameFirst) {
  CallContext Context = ContextWithoutDictionary();
  ExpectDeclensions(Context, DeclineFIOString,
                    {
                        {"Иванов Иван Иванович", "м", 2, "Иванова Ивана Ивановича"},
                        {"  Иванов\t Иван  Иванович ", "", 3, "Иванову Ивану Ивановичу"},
                        {"Иванов И. И.", "м", 2, "Иванова И.И."},
                        {"Иванов И.И.", "м", 2, "Иванова И.И."},
                        {"Иванов И.Иванович", "м", 5, "Ивановым И. Ивановичем"},
                        {"Мамедов Эльдар Гусейн оглы", "", 2, "Мамедова Эльдара Гусейн оглы"},
                        {"Иванов Иван И.", "", 2, "Иванов Иван И."},
                        // Two syllabic words are taken as first name and patronymic.
                        {"Ким Сон", "м", 2, "Ким Сона"},
                        {"Иванов Иван", "м", 2, "Иванова Ивана"},
                        {"", "м", 2, ""},
                    });
}

TEST(DeclineIF, DeclinesFirstNamesAndSurname) {
  CallContext Context = ContextWithoutDictionary();
  ExpectDeclensions(Context, DeclineIFString,
                    {
                        {"Иван Петров", "м", 2, "Ивана Петрова"},
                        {"И.П.Петров", "м", 2, "И.П. Петрова"},
                        {"И. П. Петров", "м", 2, "И.П. Петрова"},
                        {"Иван И. Петров", "м", 2, "Ивана И. Петрова"},
                        {"Петров", "м", 2, "Петрова"},
                        {"Анна Мария Петрова", "ж", 5, "Анной Марией Петровой"},
                        {"анна петрова", "", 5, "Анна Петрова"},
                        {"", "м", 2, ""},
                    });
  EXPECT_EQ(U8(DeclineIF(Context, u" Иван ", u" Петров ", Sex::Male, 3)), "Ивану Петрову");
  EXPECT_EQ(U8(SpaceAfterPoints(u" И.П. ")), "И. П. ");
}

TEST(FullNameDrivers, RejectACaseOutsideOneToSix) {
  CallContext Context = ContextWithoutDictionary();
  for (int Case : {0, 7, -1}) {
    SCOPED_TRACE(Case);
    for (auto Call : {
             +[](CallContext&C, int N) { DeclineFIO(C, u"Иванов", u"Иван", u"", Sex::Male, N); },
             +[](CallContext&C, int N) { DeclineFIOString(C, u"Иванов", Sex::Female, N); },
             +[](CallContext&C, int N) { DeclineIF(C, u"Иван", u"Иванов", Sex::Male, N); },
             +[](CallContext&C, int N) { DeclineIFString(C, u"Иван Иванов", Sex::Unknown, N); },
         }) {
      try {
        Call(Context, Case);
        ADD_FAILURE() << "no error";
      } catch (const DeclensionError& Error) {
        EXPECT_EQ(Error.Code(), ResultCode::InvalidCase);
      }
    }
  }
  try {
    DeclineFIO(Context, u"Иванов", u"Иван", u"", Sex::Unknown, 7);
    ADD_FAILURE() << "no error";
  } catch (const DeclensionError& Error) {
    EXPECT_EQ(U8(Error.Message()), "Недопустимое значение падежа (7)");
  }
}

// Names of thousands of characters, words, hyphens and points come back in linear time.
TEST(FullNameDrivers, HandleVeryLongNames) {
  CallContext Context = ContextWithoutDictionary();
  std::u16string Words, Hyphens, Points;
  for (int I = 0; I < 3000; ++I) {
    Words += u"Иван ";
    Hyphens += u"Петров-";
    Points += u"И.";
  }
  const std::u16string Declined = DeclineIFString(Context, Words + u"Петров", Sex::Male, 2);
  EXPECT_TRUE(Declined.starts_with(u"Ивана Ивана ") && Declined.ends_with(u"Ивана Петрова"));
  EXPECT_TRUE(
      DeclineFIO(Context, Hyphens, Words, Points, Sex::Unknown, 5).starts_with(u"Петров-Петров"));
  EXPECT_TRUE(DeclineFIO(Context, Hyphens, u"Иван", u"Иванович", Sex::Male, 5)
                  .ends_with(u"- Иваном Ивановичем"));
  EXPECT_TRUE(DeclineIF(Context, Points, u"Петрова", Sex::Female, 3).ends_with(u"И. Петровой"));
  EXPECT_FALSE(DeclineFIOString(Context, Words + Hyphens + Points, Sex::Unknown, 4).empty());
}

// The exports' answers are in the table of interface calls (exports_test.cpp); the sex flag's
// width is the C interface's own.
TEST(FullNameExports, OnlyTheLowByteOfTheSexCounts) {
  constexpr int32_t Capacity = 100;
  char16_t Buffer[Capacity + 1];
  int32_t Length = Capacity;
  // 0x100 is a woman.
  ASSERT_EQ(GetFIONuvar(u"Иванова", u"Анна", u"Петровна", 0x100, 3, Buffer, &Length), NUVAR_OK);
  EXPECT_EQ(U8(std::u16string_view(Buffer, Length)), "Ивановой Анне Петровне");
}

TEST(FullNameExports, NullTextReadsAsEmpty) {
  char16_t Buffer[11];
  int32_t Length = 10;
  ASSERT_EQ(GetIFNuvarFS(nullptr, 0, 2, Buffer, &Length), NUVAR_OK);
  EXPECT_EQ(Length, 0);
}

// The shipped dictionary is Windows-1251 text: a name entry read in another encoding would
// simply never match.
TEST(ShippedDictionary, ItsNameEntriesTakeEffect) {
  CallContext Context(
      std::make_shared<const ExceptionDictionary>(U16(NUVAR_SOURCE_DICT), DictionarySettings{}));
  for (const FIOCase& C : {
           FIOCase{"Рерих", "Николай", "Константинович", "м", 5,
                   "Рерихом Николаем Константиновичем"},
           {"Щербина", "Анна", "Петровна", "ж", 3, "Щербине Анне Петровне"},
           {"Левша", "Иван", "Петрович", "м", 5, "Левшой Иваном Петровичем"},
           {"Коцюбинский", "Михайло", "Михайлович", "м", 2, "Коцюбинского Михайла Михайловича"},
           {"Дюма", "Александр", "Александрович", "м", 2, "Дюма Александра Александровича"},
           {"Аль-Фараби", "Абу", "", "м", 2, "Аль-Фараби Абу"},
       }) {
    SCOPED_TRACE(C.LastName);
    EXPECT_EQ(U8(DeclineFIO(Context, U16(C.LastName), U16(C.FirstName), U16(C.MiddleName),
                            SexFromLetter(U16(C.Sex)), C.CaseNumber)),
              C.Expected);
  }
}

}  // namespace
}  // namespace nuvar::detail
