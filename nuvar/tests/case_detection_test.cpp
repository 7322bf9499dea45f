#include "case_detection.h"

#include <gtest/gtest.h>

#include "grammar.h"
#include "name_parsing.h"
#include "name_test_support.h"

namespace nuvar::detail {
namespace {

TEST(DetectCase, ReadsTheCaseOfAFullName) {
  struct Row {
    std::u16string_view FIO;
    int Case;
    std::u16string_view Sex;
  };
  const Row Rows[] = {
      {u"Иванов Иван Иванович", 1, SexMale},
      {u"Иванова Ивана Ивановича", 2, SexMale},  // "-а" of the first name leaves the genitive
      {u"Иванова Фому Ивановича", 4, SexMale},   // "-у" after a consonant: accusative
      {u"Ильина Илью Ильича", 4, SexMale},
      {u"Фомина Фомы Ильича", 2, SexMale},
      {u"Глинку Ивана Петровича", 4, SexMale},  // the surname settles what the first name left
      {u"ИВАНОВА ФОМУ ИВАНОВИЧА", 4, SexMale},
      {u"Иванову Ивану Ивановичу", 3, SexMale},
      {u"Ивановым Иваном Ивановичем", 5, SexMale},
      {u"Иванове Иване Ивановиче", 6, SexMale},
      {u"Иванова Анна Петровна", 1, SexFemale},
      {u"Ивановой Анны Петровны", 2, SexFemale},
      {u"Ивановой Анне Петровне", 3, SexFemale},  // the dative is preferred to the prepositional
      {u"Иванову Анну Петровну", 4, SexFemale},
      {u"Ивановой Анной Петровной", 5, SexFemale},
      // A Turkic patronymic tells the sex only; the first name tells the case.
      {u"Мамедова Эльдара Гусейн оглы", 2, SexMale},
      {u"Мамедову Эльдару Гусейн оглы", 3, SexMale},
      {u"Мамедовой Лейле Гусейн кызы", 3, SexFemale},
      // No patronymic: the third word is read as a man's first name.
      {u"Ким Ен Сону", 3, u""},
      {u"Ким Ен Сон", 0, u""},
      {u"Иванова Ивана", 0, u""},
      {u"", 0, u""},
  };
  for (const Row& R : Rows) {
    CallContext Context = testing::ContextWithoutDictionary();
    const TFIO Parts = SplitFIO(R.FIO);
    std::u16string Sex = u"x";
    EXPECT_EQ(DetectCase(Context, Parts.LastName, Parts.FirstName, Parts.MiddleName, Sex), R.Case)
        << testing::U8(R.FIO);
    EXPECT_EQ(testing::U8(Sex), testing::U8(R.Sex)) << testing::U8(R.FIO);
  }
}

// One ending per row, with the man's and the woman's reading: case and alternative.
struct EndingReading {
  std::u16string_view Word;
  int ManCase, ManAlternative;
  int WomanCase, WomanAlternative;
};

void ExpectReadings(int (*Reader)(CallContext&, std::u16string_view, std::u16string_view),
                    std::initializer_list<EndingReading> Readings) {
  for (const EndingReading& R : Readings) {
    const std::string Trace = testing::U8(R.Word);
    CallContext Context = testing::ContextWithoutDictionary();
    Context.AlternativeCase = 9;  // every reading starts afresh
    EXPECT_EQ(Reader(Context, R.Word, SexMale), R.ManCase) << "man, " << Trace;
    EXPECT_EQ(Context.AlternativeCase, R.ManAlternative) << "man, " << Trace;
    Context.AlternativeCase = 9;
    EXPECT_EQ(Reader(Context, R.Word, SexFemale), R.WomanCase) << "woman, " << Trace;
    EXPECT_EQ(Context.AlternativeCase, R.WomanAlternative) << "woman, " << Trace;
  }
}

TEST(CaseByMiddleName, ReadsThePatronymicsLastLetter) {
  ExpectReadings(CaseByMiddleName, {
                                       {u"Иванович", 1, 0, 1, 0},
                                       {u"Ивановны", 2, 0, 2, 0},
                                       {u"Ивановной", 5, 0, 5, 0},
                                       {u"Ивановичем", 5, 0, 5, 0},
                                       {u"ИВАНОВИЧУ", 3, 0, 4, 0},
                                       {u"Ивановне", 6, 0, 3, 6},
                                       {u"Ивановича", 2, 4, 1, 0},
                                       {u"Гусейн оглы", 0, 0, 0, 0},
                                       {u"Гусейн КЫЗЫ", 0, 0, 0, 0},
                                       {u"Петров", 0, 0, 0, 0},
                                       {u"", 0, 0, 0, 0},
                                   });
}

TEST(CaseByFirstName, ReadsTheFirstNamesLastLetter) {
  ExpectReadings(CaseByFirstName, {
                                      {u"Анна", 2, 4, 1, 0},
                                      {u"Илья", 2, 4, 1, 0},
                                      {u"Анны", 2, 0, 2, 0},
                                      {u"Василии", 6, 0, 2, 3},
                                      {u"Луки", 2, 0, 2, 3},
                                      {u"Ивану", 3, 4, 4, 0},
                                      {u"Игорю", 3, 4, 4, 0},
                                      {u"Любовью", 3, 4, 5, 0},
                                      {u"Анне", 3, 6, 3, 6},
                                      {u"Иваном", 5, 0, 0, 0},
                                      {u"Фомой", 5, 0, 5, 0},
                                      {u"Сергеем", 5, 0, 0, 0},
                                      {u"Андрей", 5, 0, 5, 0},
                                      {u"Юрий", 1, 0, 5, 0},
                                      {u"Игорь", 1, 0, 1, 4},
                                      {u"Иван", 0, 0, 0, 0},
                                      {u"", 0, 0, 0, 0},
                                  });
}

TEST(ResolveGenitiveAccusative, SettlesAMansGenitiveOrAccusative) {
  struct Row {
    std::u16string_view Word;
    int CaseIn, AlternativeIn;
    int CaseOut, AlternativeOut;
  };
  const Row Rows[] = {
      {u"Фому", 2, 4, 4, 0}, {u"ФОМУ", 2, 4, 4, 0},  {u"Илью", 2, 4, 4, 0}, {u"Фомы", 2, 4, 2, 0},
      {u"Ильи", 2, 4, 2, 0}, {u"Ивана", 2, 4, 2, 4}, {u"Шоу", 2, 4, 2, 4},  {u"у", 2, 4, 2, 4},
      {u"", 2, 4, 2, 4},     {u"Фому", 3, 4, 3, 4},  {u"Фому", 2, 6, 2, 6}, {u"Фому", 2, 0, 2, 0},
  };
  for (const Row& R : Rows) {
    CallContext Context = testing::ContextWithoutDictionary();
    Context.AlternativeCase = R.AlternativeIn;
    EXPECT_EQ(ResolveGenitiveAccusative(Context, R.Word, R.CaseIn), R.CaseOut)
        << "row " << (&R - Rows);
    EXPECT_EQ(Context.AlternativeCase, R.AlternativeOut) << "row " << (&R - Rows);
  }
}

}  // namespace
}  // namespace nuvar::detail
