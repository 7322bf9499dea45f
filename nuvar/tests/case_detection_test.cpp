/*
 * Tests of case detection for full names and for single name parts, each checking both the
 * returned case and the alternative left in Context.AlternativeCase. DetectCase gets its three
 * parts from SplitFIO, and the per-word readers are called directly. Every row builds a fresh
 * context without a dictionary, so the results come from ending rules alone and nothing carries
 * over between rows. In the expected values, 0 stands for a case that could not be read.
 */
#include "case_detection.h"

#include <gtest/gtest.h>

#include "grammar.h"
#include "name_parsing.h"
#include "name_test_support.h"

namespace nuvar::detail {
namespace {

// Rows mix the six cases with unreadable input: a name of two words, an empty string, and «Ким Ен
// Сон», whose third word has no readable ending, all expect case 0 with Sex::Unknown.
TEST(DetectCase, ReadsTheCaseOfAFullName) {
  struct Row {
    std::u16string_view FIO;
    int Case;
    Sex PatronymicSex;
  };
  const Row Rows[] = {
      {u"Иванов Иван Иванович", 1, Sex::Male},
      {u"Иванова Ивана Ивановича", 2, Sex::Male},  // "-а" of the first name leaves the genitive
      {u"Иванова Фому Ивановича", 4, Sex::Male},   // "-у" after a consonant: accusative
      {u"Ильина Илью Ильича", 4, Sex::Male},
      {u"Фомина Фомы Ильича", 2, Sex::Male},
      {u"Глинку Ивана Петровича", 4, Sex::Male},  // the surname settles what the first name left
      {u"ИВАНОВА ФОМУ ИВАНОВИЧА", 4, Sex::Male},
      {u"Иванову Ивану Ивановичу", 3, Sex::Male},
      {u"Ивановым Иваном Ивановичем", 5, Sex::Male},
      {u"Иванове Иване Ивановиче", 6, Sex::Male},
      {u"Иванова Анна Петровна", 1, Sex::Female},
      {u"Ивановой Анны Петровны", 2, Sex::Female},
      {u"Ивановой Анне Петровне", 3, Sex::Female},  // the dative is preferred to the prepositional
      {u"Иванову Анну Петровну", 4, Sex::Female},
      {u"Ивановой Анной Петровной", 5, Sex::Female},
      // A Turkic patronymic tells the sex only; the first name tells the case.
      {u"Мамедова Эльдара Гусейн оглы", 2, Sex::Male},
      {u"Мамедову Эльдару Гусейн оглы", 3, Sex::Male},
      {u"Мамедовой Лейле Гусейн кызы", 3, Sex::Female},
      // No patronymic: the third word is read as a man's first name.
      {u"Ким Ен Сону", 3, Sex::Unknown},
      {u"Ким Ен Сон", 0, Sex::Unknown},
      {u"Иванова Ивана", 0, Sex::Unknown},
      {u"", 0, Sex::Unknown},
  };
  for (const Row& R : Rows) {
    // A new context per row keeps the previous row's AlternativeCase from steering the next
    // reading.
    CallContext Context = testing::ContextWithoutDictionary();
    const FullNameParts Parts = SplitFIO(R.FIO);
    // Start from a sex the call must overwrite.
    Sex Told = R.PatronymicSex == Sex::Male ? Sex::Female : Sex::Male;
    // The trace prints the full name as UTF-8 so a failing row can be identified.
    EXPECT_EQ(DetectCase(Context, Parts.LastName, Parts.FirstName, Parts.MiddleName, Told), R.Case)
        << testing::U8(R.FIO);
    EXPECT_EQ(Told, R.PatronymicSex) << testing::U8(R.FIO);
  }
}

// One ending per row, with the man's and the woman's reading: case and alternative.
struct EndingReading {
  std::u16string_view Word;
  int ManCase, ManAlternative;
  int WomanCase, WomanAlternative;
};

// Each word is read twice, once as a man's and once as a woman's. AlternativeCase is set to 9,
// outside 0..6, before each call, so an expected 0 proves that the reader cleared the field rather
// than leaving it untouched.
void ExpectReadings(int (*Reader)(CallContext&, std::u16string_view, Sex),
                    std::initializer_list<EndingReading> Readings) {
  for (const EndingReading& R : Readings) {
    const std::string Trace = testing::U8(R.Word);
    CallContext Context = testing::ContextWithoutDictionary();
    Context.AlternativeCase = 9;  // every reading starts afresh
    EXPECT_EQ(Reader(Context, R.Word, Sex::Male), R.ManCase) << "man, " << Trace;
    EXPECT_EQ(Context.AlternativeCase, R.ManAlternative) << "man, " << Trace;
    Context.AlternativeCase = 9;
    EXPECT_EQ(Reader(Context, R.Word, Sex::Female), R.WomanCase) << "woman, " << Trace;
    EXPECT_EQ(Context.AlternativeCase, R.WomanAlternative) << "woman, " << Trace;
  }
}

// The same ending can read differently by sex: «Ивановне» is 6 for a man but 3 with alternative 6
// for a woman, «ИВАНОВИЧУ» in capitals is 3 or 4, and Turkic patronymics ending in «оглы»/«кызы»
// give 0 for both.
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

// Most ambiguity shows here: «Анна» reads as a man's genitive with accusative alternative but a
// woman's nominative, «Иваном» and «Сергеем» are 0 for a woman, and «Игорь» is 1 for both with
// alternative 4 only for a woman.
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

// Only the pair 2 with alternative 4 is resolved: an ending «у»/«ю» gives 4 and «ы»/«и» gives 2,
// both clearing the alternative. «Ивана», «Шоу», a lone «у» and an empty word keep 2/4, and inputs
// 3/4, 2/6 and 2/0 pass through unchanged.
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
