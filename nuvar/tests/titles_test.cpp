/*
 * Tests phrase-level declension: DeclineAppointment for titles, DeclinePhrase with the
 * title-or-department flag, and the helpers SpacePunctuation, TrimAroundChar, the ordinal-number
 * functions and MergeHyphenAbbreviation. ExpectTitles runs a list of phrases through one shared
 * context in order, so state left by one phrase would show up in the next. Each test picks an
 * empty dictionary, a few written sections, or the shipped dictionary, depending on the rules it
 * needs.
 */
#include "titles.h"

#include <gtest/gtest.h>

#include "call_context.h"
#include "errors.h"
#include "title_test_support.h"

namespace nuvar::detail {
namespace {

using testing::DictionaryContext;
using testing::EmptyDictionaryContext;
using testing::ShippedDictionaryContext;

struct PhraseCase {
  std::u16string_view Phrase;
  int CaseNumber;
  std::u16string_view Expected;
};

// Cases run in list order on the same Context, and each failure prints the phrase and case number.
void ExpectTitles(CallContext& Context, std::initializer_list<PhraseCase> Cases) {
  for (const PhraseCase& C : Cases) {
    EXPECT_EQ(DeclineAppointment(Context, C.Phrase, C.CaseNumber), C.Expected)
        << ::testing::PrintToString(std::u16string(C.Phrase)) << " case " << C.CaseNumber;
  }
}

// Words up to and including the head noun are declined and the rest is kept. "Вновь назначенный
// директор" stays whole, a bracketed word before the head is left as written (Старшего (ведущий)
// инспектор), and case 1 returns the phrase unchanged.
TEST(DeclineAppointment, DeclinesUpToTheHeadNounAndKeepsTheTail) {
  CallContext Context = EmptyDictionaryContext();
  ExpectTitles(
      Context,
      {
          {u"Главный специалист отдела кадров", 2, u"Главного специалиста отдела кадров"},
          {u"Главный специалист отдела кадров", 5, u"Главным специалистом отдела кадров"},
          {u"Заместитель директора по учебной работе", 3,
           u"Заместителю директора по учебной работе"},
          {u"Учитель русского языка и литературы", 2, u"Учителя русского языка и литературы"},
          {u"Вновь назначенный директор", 2, u"Вновь назначенный директор"},
          {u"Вновь назначенный директор", 5, u"Вновь назначенный директор"},
          {u"Старший инспектор (по кадрам)", 2, u"Старшего инспектора (по кадрам)"},
          {u"Старший (ведущий) инспектор", 2, u"Старшего (ведущий) инспектор"},
          {u"ООО", 3, u"ООО"},
          {u"", 2, u""},
          {u"Главный бухгалтер", 1, u"Главный бухгалтер"},
      });
}

// "и" joins two heads when nothing stands between them (Директора и учителя), but after a
// dependent genitive the rest is kept (Директора школы и учитель). An adjective-like word is the
// head before a preposition, an instrumental or a number (Дежурного по части, Управляющего
// банком), but it is an adjective before a noun (Дежурного врача).
TEST(DeclineAppointment, ConjunctionAndGoverningWordsDecideWhereTheDeclinedPartEnds) {
  CallContext Context = EmptyDictionaryContext();
  ExpectTitles(Context,
               {
                   {u"Заместитель и советник директора", 3, u"Заместителю и советнику директора"},
                   {u"Директор и учитель", 2, u"Директора и учителя"},
                   {u"Директор школы и учитель", 2, u"Директора школы и учитель"},
                   {u"Директор главный и старший", 2, u"Директора главного и старшего"},
                   {u"Дежурный по части", 2, u"Дежурного по части"},
                   {u"Дежурный врач", 2, u"Дежурного врача"},
                   {u"Управляющий банком", 2, u"Управляющего банком"},
                   {u"Управляющий делами", 3, u"Управляющему делами"},
                   {u"Дежурный 2-й смены", 2, u"Дежурного 2-й смены"},
                   {u"Мастер 2 разряда", 2, u"Мастера 2 разряда"},
                   {u"Мастер 2 разряда", 5, u"Мастером 2 разряда"},
               });
}

// A dash with blanks on both sides joins whole titles, each declined in turn. A dash with a blank
// on one side only is tightened into a compound (Инженера-программиста), and doubled or trailing
// hyphens collapse.
TEST(DeclineAppointment, HyphensAndTitlesJoinedByADash) {
  CallContext Context = EmptyDictionaryContext();
  ExpectTitles(
      Context,
      {
          {u"Главный инженер - начальник отдела", 2, u"Главного инженера - начальника отдела"},
          {u"Инженер - программист - наладчик", 3, u"Инженеру - программисту - наладчику"},
          {u"Инженер -программист", 2, u"Инженера-программиста"},
          {u"Инженер -программист", 1, u"Инженер-программист"},
          {u"Педагог-психолог", 2, u"Педагога-психолога"},
          {u"Генерал-майор", 2, u"Генерала-майора"},
          {u"Инженер--программист-", 2, u"Инженера-программиста"},
      });
  // With генерал listed in NonDeclBeforeHyphen, only the part after the hyphen declines.
  CallContext WithGeneral = DictionaryContext("[NonDeclBeforeHyphen]\nгенерал\n");
  ExpectTitles(WithGeneral, {
                                {u"Генерал-майор", 2, u"Генерал-майора"},
                                {u"Генерал-майор", 5, u"Генерал-майором"},
                            });
}

TEST(DeclineAppointment, OrdinalNumbers) {
  CallContext Context = EmptyDictionaryContext();
  // The ordinal's ending agrees with the noun's gender and case, and the number is rewritten, so
  // "02-ой" loses its leading zero even in case 1.
  ExpectTitles(Context, {
                            {u"3-й секретарь", 2, u"3-его секретаря"},
                            {u"3-й секретарь", 5, u"3-им секретарем"},
                            {u"2-я медсестра", 4, u"2-ую медсестру"},
                            {u"Командир 3-го взвода", 2, u"Командира 3-го взвода"},
                            {u"02-ой секретарь", 1, u"2-ой секретарь"},
                        });
}

// A blank is put after each comma. Titles up to the second comma are declined and the rest is kept
// (Учителя, методиста, завуч). A comma between digits gets no blank.
TEST(DeclineAppointment, CommasSeparateTitlesUpToTheSecondComma) {
  CallContext Context = EmptyDictionaryContext();
  ExpectTitles(Context, {
                            {u"Директор, главный бухгалтер", 2, u"Директора, главного бухгалтера"},
                            {u"Главный бухгалтер,кассир", 1, u"Главный бухгалтер, кассир"},
                            {u"Главный бухгалтер,кассир", 2, u"Главного бухгалтера, кассира"},
                            {u"Учитель, методист, завуч", 2, u"Учителя, методиста, завуч"},
                            {u"Ставка 1,5 оклада", 1, u"Ставка 1,5 оклада"},
                        });
}

// Point abbreviations stay as written and gain a blank after each stop. Hyphen abbreviations take
// the ending of the full word given after "=", so нач-к = начальник gives нач-ка and нач-ком.
TEST(DeclineAppointment, AbbreviationsFromTheDictionary) {
  CallContext Context = DictionaryContext(
      "[PointAbbreviation]\nзам.\nи.о.\n\n[HyphenAbbreviation]\nнач-к = "
      "начальник\nзам-ль=заместитель\n");
  ExpectTitles(Context, {
                            {u"Зам.директора", 1, u"Зам. директора"},
                            {u"Зам.директора", 2, u"Зам. директора"},
                            {u"Зам.директора", 5, u"Зам. директора"},
                            {u"И.о. директора", 3, u"И. о. директора"},
                            {u"Директор (и.о.)", 1, u"Директор (и. о.)"},
                            {u"нач-к отдела", 2, u"нач-ка отдела"},
                            {u"Нач-к отдела", 5, u"Нач-ком отдела"},
                            {u"Нач-к отдела", 1, u"Нач-к отдела"},
                            {u"зам-ль директора", 3, u"зам-лю директора"},
                        });
}

// These rows depend on the dictionary file that ships with the library, so editing that file can
// change them. "Зав. кафедрой" and "Гл. инж. проекта" stay whole even in case 2.
TEST(DeclineAppointment, ShippedDictionaryCoversCommonTitles) {
  CallContext Context = ShippedDictionaryContext();
  ExpectTitles(Context,
               {
                   {u"Заведующий отделением", 2, u"Заведующего отделением"},
                   {u"Заведующий кафедрой", 5, u"Заведующим кафедрой"},
                   {u"Заведующая библиотекой", 3, u"Заведующей библиотекой"},
                   {u"Заведующая детским садом №5", 2, u"Заведующей детским садом №5"},
                   {u"Исполняющий обязанности директора", 3, u"Исполняющему обязанности директора"},
                   {u"Рабочий по обслуживанию зданий", 2, u"Рабочего по обслуживанию зданий"},
                   {u"Рабочий", 5, u"Рабочим"},
                   {u"Старший вожатый", 2, u"Старшего вожатого"},
                   {u"Вожатая отряда", 2, u"Вожатой отряда"},
                   {u"Горничная", 4, u"Горничную"},
                   {u"Управляющий делами", 5, u"Управляющим делами"},
                   {u"Генерал-лейтенант", 3, u"Генерал-лейтенанту"},
                   {u"Пресс-секретарь", 2, u"Пресс-секретаря"},
                   {u"Шеф-повар", 5, u"Шеф-поваром"},
                   {u"Экс-директор", 2, u"Экс-директора"},
                   {u"Инженер-программист", 2, u"Инженера-программиста"},
                   {u"Зам. директора по АХЧ", 3, u"Зам. директора по АХЧ"},
                   {u"И.о. главного врача", 2, u"И. о. главного врача"},
                   {u"Вр.и.о. начальника", 2, u"Вр. и. о. начальника"},
                   {u"Ст. инспектор", 2, u"Ст. инспектора"},
                   {u"Гл. инж. проекта", 2, u"Гл. инж. проекта"},
                   {u"Зав. кафедрой истории", 5, u"Зав. кафедрой истории"},
                   {u"Зав. кафедрой", 2, u"Зав. кафедрой"},
                   {u"М.н.с. лаборатории", 2, u"М. н. с. лаборатории"},
                   {u"Нач-к цеха", 2, u"Нач-ка цеха"},
                   {u"Зам-ль начальника", 5, u"Зам-лем начальника"},
                   {u"Пом-к прокурора", 3, u"Пом-ку прокурора"},
               });
}

// For a department, a spaced dash joins the two words into one hyphenated word, and both of its
// parts decline.
TEST(DeclinePhrase, ADepartmentJoinsWordsAroundADash) {
  CallContext Context = EmptyDictionaryContext();
  EXPECT_EQ(DeclinePhrase(Context, u"Отдел - филиал", 1, false), u"Отдел-филиал");
  EXPECT_EQ(DeclinePhrase(Context, u"Отдел - филиал", 2, false), u"Отдела-филиала");
}

// Cases 0, 7 and -1 each throw DeclensionError with InvalidCase; only the message for 7 is
// checked, and it shows the number in brackets.
TEST(DeclinePhrase, InvalidCaseIsRefusedBeforeThePhraseIsRead) {
  CallContext Context = EmptyDictionaryContext();
  for (int CaseNumber : {0, 7, -1}) {
    try {
      DeclinePhrase(Context, u"Директор", CaseNumber, true);
      ADD_FAILURE() << "case " << CaseNumber << " accepted";
    } catch (const DeclensionError& Error) {
      EXPECT_EQ(Error.Code(), ResultCode::InvalidCase);
      if (CaseNumber == 7) {
        EXPECT_EQ(Error.Message(), u"Недопустимое значение падежа (7)");
      }
    }
  }
}

TEST(DeclinePhrase, PhraseFlagsStartAfreshInEveryPhrase) {
  CallContext Context = EmptyDictionaryContext();
  // The first phrase leaves the comma flags set in the context, so the second call proves
  // DeclinePhrase resets them.
  EXPECT_EQ(DeclineAppointment(Context, u"Учитель, методист", 2), u"Учителя, методиста");
  // The comma of the first phrase must not make «Директор,» the second comma word here.
  EXPECT_EQ(DeclineAppointment(Context, u"Директор, главный бухгалтер", 2),
            u"Директора, главного бухгалтера");
}

// A blank goes after a full stop or comma that follows a letter and before a bracket that follows
// a letter. Nothing is added between digits or to a lone ".", but "а." gains a trailing blank.
TEST(SpacePunctuation, BlanksAfterStopsAndCommasAndBeforeBrackets) {
  const std::pair<std::u16string_view, std::u16string_view> Cases[] = {
      {u"Зам.директора", u"Зам. директора"},
      {u"1,5", u"1,5"},
      {u"1.5", u"1.5"},
      {u"а,б", u"а, б"},
      {u"Учитель(воспитатель)", u"Учитель (воспитатель)"},
      {u"(а)", u"(а)"},
      {u"т.,к", u"т., к"},
      {u".", u"."},
      {u"а.", u"а. "},
      {u"", u""},
  };
  for (const auto& [Text, Expected] : Cases) EXPECT_EQ(SpacePunctuation(Text), Expected);
}

// Only blanks and tabs touching the given character are cut, along with any at the ends of the
// text. With ' ' as the character, "а б\tв" keeps its tab because that tab touches no ' '.
TEST(TrimAroundChar, RemovesBlanksAroundEveryOccurrence) {
  EXPECT_EQ(TrimAroundChar(u"  Инженер -  программист - ", u'-'), u"Инженер-программист-");
  EXPECT_EQ(TrimAroundChar(u" а   б \t в ", u' '), u"а б в");
  EXPECT_EQ(TrimAroundChar(u"\t", u' '), u"");
  // Texts already trimmed come back as they are; a blank at one place only is still found.
  EXPECT_EQ(TrimAroundChar(u"Инженер-программист", u'-'), u"Инженер-программист");
  EXPECT_EQ(TrimAroundChar(u"-а-б-", u'-'), u"-а-б-");
  EXPECT_EQ(TrimAroundChar(u"а\t-б", u'-'), u"а-б");
  EXPECT_EQ(TrimAroundChar(u"а-\tб", u'-'), u"а-б");
  EXPECT_EQ(TrimAroundChar(u"а-б ", u'-'), u"а-б");
  EXPECT_EQ(TrimAroundChar(u"а б\tв", u' '), u"а б\tв");
  // Long input is handled without recursion.
  std::u16string Long;
  for (int I = 0; I < 200000; ++I) Long += u"а - ";
  // Each "а - " trims to "а-", two units, so 200,000 pieces give 400,000; any result at all shows
  // the call returned.
  EXPECT_EQ(TrimAroundChar(Long, u'-').size(), 400000u);
}

// A form is digits, a hyphen and one of the listed endings, in either case (2-Й). Text after the
// ending, a non-digit before the hyphen, an ending such as -ей or -ка, or an eleven-digit number
// is refused.
TEST(OrdinalNumbers, RecognisedForms) {
  const std::pair<std::u16string_view, bool> Cases[] = {
      {u"2-й", true},   {u"3-ий", true},    {u"5-ый", true},
      {u"2-ой", true},  {u"2-я", true},     {u"2-ая", true},
      {u"2-е", true},   {u"2-ое", true},    {u"1-го", true},
      {u"2-Й", true},   {u"2-", false},     {u"2-ий-й", false},
      {u"а-й", false},  {u"2-ый-2", false}, {u"2-ка", false},
      {u"2-ей", false}, {u"-", false},      {u"99999999999-й", false},
  };
  for (const auto& [Word, Expected] : Cases) {
    EXPECT_EQ(IsOrdinalNumber(Word), Expected) << ::testing::PrintToString(std::u16string(Word));
  }
}

// Each row gets a fresh context. The last digit picks the ending: 3-й becomes 3-его but 2-й
// becomes 2-ого, and 13-й ends like 3 (13-ему). Departments differ in case 4 (2-й stays, 3-я
// becomes 3-ю). $A-й comes back as 10-й, so a hexadecimal number is read and written back in
// decimal.
TEST(OrdinalNumbers, DeclineByGenderAndLastDigit) {
  struct Case {
    std::u16string_view Word;
    bool IsAppointment;
    int CaseNumber;
    std::u16string_view Expected;
  };
  const Case Cases[] = {
      {u"3-й", true, 2, u"3-его"}, {u"3-й", true, 5, u"3-им"},  {u"2-я", true, 2, u"2-ой"},
      {u"2-я", true, 4, u"2-ую"},  {u"3-я", true, 2, u"3-ей"},  {u"3-я", false, 4, u"3-ю"},
      {u"2-й", false, 4, u"2-й"},  {u"2-й", true, 4, u"2-ого"}, {u"13-й", true, 3, u"13-ему"},
      {u"$A-й", true, 1, u"10-й"}, {u"2-е", false, 6, u"2-ом"},
  };
  for (const Case& C : Cases) {
    CallContext Context = EmptyDictionaryContext();
    EXPECT_EQ(DeclineOrdinalNumber(Context, C.Word, C.CaseNumber, C.IsAppointment), C.Expected)
        << ::testing::PrintToString(std::u16string(C.Word)) << " case " << C.CaseNumber;
  }
}

// The ending comes from the full word, after the abbreviation's final letter: к in начальника is
// followed by а, so нач-к becomes нач-ка. A final letter missing from the full word, an
// abbreviation ending in the hyphen, or an empty full word leaves the abbreviation unchanged.
TEST(MergeHyphenAbbreviation, TakesTheEndingFromTheLastMatchingLetter) {
  EXPECT_EQ(MergeHyphenAbbreviation(u"нач-к", u"начальника"), u"нач-ка");
  EXPECT_EQ(MergeHyphenAbbreviation(u"нач-к", u"начальником"), u"нач-ком");
  EXPECT_EQ(MergeHyphenAbbreviation(u"нач-ф", u"начальника"), u"нач-ф");
  EXPECT_EQ(MergeHyphenAbbreviation(u"нач-", u"начальника"), u"нач-");
  EXPECT_EQ(MergeHyphenAbbreviation(u"нач-к", u""), u"нач-к");
}

TEST(DeclineAppointment, OddInputComesBackWithoutHarm) {
  CallContext Context = EmptyDictionaryContext();
  // Blank-only input gives an empty string and surrounding blanks are cut. Punctuation-only
  // phrases come back respaced, not rejected, and words that are not Russian ("Senior manager")
  // stay as written.
  ExpectTitles(Context, {
                            {u"   ", 2, u""},
                            {u" \t Директор \t школы ", 2, u"Директора школы"},
                            {u"- - -", 2, u" - "},
                            {u"((()))", 2, u"(( ()))"},
                            {u",,,", 2, u",, ,"},
                            {u"Senior manager", 2, u"Senior manager"},
                        });
}

// Each piece repeated to at least 40,000 units exercises one rule: conjunctions, dotted
// abbreviations, dashes, commas, brackets, ordinals or foreign words. Only a non-empty result is
// checked, so a slow rule shows up as a long run, not as a failed check.
TEST(DeclineAppointment, LongRunsOfOneKindFinishInLinearTime) {
  CallContext Context = ShippedDictionaryContext();
  const std::u16string_view Pieces[] = {
      u"директор охотничье и ", u"а. )", u".", u"а - ", u",", u"(", u"и.о. ", u"2-й ", u"manager "};
  for (std::u16string_view Piece : Pieces) {
    std::u16string Long;
    while (Long.size() < 40000) Long += Piece;
    EXPECT_FALSE(DeclineAppointment(Context, Long, 2).empty())
        << ::testing::PrintToString(std::u16string(Piece));
    EXPECT_FALSE(DeclinePhrase(Context, Long, 5, false).empty());
  }
}

}  // namespace
}  // namespace nuvar::detail
