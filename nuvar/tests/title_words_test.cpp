/*
 * Tests DeclineWord and the helpers it leans on: IsAdjective, IsAbbreviation, IsNumeral and
 * ParseInteger. A WordCase gives a word, whether it belongs to a title or a department, a case
 * number, the expected form and whether the word should be reported as the head. DeclineWord keeps
 * per-phrase state in the CallContext, so most tests give each word a fresh context with an empty
 * dictionary. The comma and dotted-abbreviation tests reuse one context on purpose to drive that
 * state through a phrase, and DictionaryContext adds dictionary sections where a rule needs them.
 */
#include "title_words.h"

#include <gtest/gtest.h>

#include <span>

#include "call_context.h"
#include "title_test_support.h"

namespace nuvar::detail {
namespace {

using testing::DictionaryContext;
using testing::EmptyDictionaryContext;

// Names for the IsAppointment argument. The two kinds differ in case 4: a title takes the animate
// form (Секретаря), a department keeps the nominative (Секретарь).
constexpr bool Title = true;
constexpr bool Department = false;

// In the tables IsHead is true for nouns and abbreviations and false for adjectives, prepositions,
// numerals, quoted names and words in case 1.
struct WordCase {
  std::u16string_view Word;
  bool IsAppointment;
  int CaseNumber;
  std::u16string_view Expected;
  bool IsHead;
};

// Context is taken by reference because DeclineWord updates it. InCompound is passed through
// unchanged, and the trace names case and kind so a failing table row can be found.
void ExpectDeclined(CallContext& Context, const WordCase& C, bool InCompound = false) {
  SCOPED_TRACE(::testing::Message()
               << "case " << C.CaseNumber << (C.IsAppointment ? " title" : " department"));
  const DeclinedWord Result =
      DeclineWord(Context, C.Word, C.CaseNumber, C.IsAppointment, InCompound);
  EXPECT_EQ(Result.Word, C.Expected);
  EXPECT_EQ(Result.IsHead, C.IsHead);
}

// Each word on its own, as the first word of a fresh phrase, with an empty dictionary.
void ExpectEachDeclinedAlone(std::span<const WordCase> Cases) {
  for (const WordCase& C : Cases) {
    // A fresh context per word keeps flags such as CommaSeen or DottedAbbrev, left by one row,
    // from changing the next.
    CallContext Context = EmptyDictionaryContext();
    ExpectDeclined(Context, C);
  }
}

// Adjectives in -ий after к, ш or ч take -его and -им (Технического, Старшим), and Третий keeps
// its soft sign (Третьего). Стрелок and Кружок lose the о of their stem, and Вновь never changes.
TEST(DeclineWord, ConsonantEndings) {
  const WordCase Cases[] = {
      {u"Директор", Title, 2, u"Директора", true},
      {u"Директор", Title, 3, u"Директору", true},
      {u"Директор", Title, 4, u"Директора", true},
      {u"Директор", Title, 5, u"Директором", true},
      {u"Директор", Title, 6, u"Директоре", true},
      {u"Отдел", Department, 4, u"Отдел", true},
      {u"Главный", Title, 2, u"Главного", false},
      {u"Главный", Title, 5, u"Главным", false},
      {u"Рядовой", Title, 5, u"Рядовым", false},
      {u"Технический", Title, 2, u"Технического", false},
      {u"Технический", Title, 5, u"Техническим", false},
      {u"Старший", Title, 2, u"Старшего", false},
      {u"Старший", Title, 5, u"Старшим", false},
      {u"Рабочий", Title, 2, u"Рабочего", false},
      {u"Третий", Title, 2, u"Третьего", false},
      {u"Третий", Title, 5, u"Третьим", false},
      {u"Гений", Title, 6, u"Гении", true},
      {u"Стрелок", Title, 2, u"Стрелка", true},
      {u"Стрелок", Title, 4, u"Стрелка", true},
      {u"Кружок", Department, 2, u"Кружка", true},
      {u"Кружок", Department, 4, u"Кружок", true},
      {u"Блок", Department, 2, u"Блока", true},
      {u"Часть", Department, 2, u"Части", true},
      {u"Часть", Department, 5, u"Частью", true},
      {u"Край", Department, 6, u"Крае", true},
      {u"Секретарь", Title, 2, u"Секретаря", true},
      {u"Секретарь", Title, 4, u"Секретаря", true},
      {u"Секретарь", Department, 4, u"Секретарь", true},
      {u"Вновь", Title, 2, u"Вновь", true},
      {u"Вновь", Title, 5, u"Вновь", true},
  };
  ExpectEachDeclinedAlone(Cases);
}

// Some nouns in -ец lose the е: Боец becomes Бойца, with й written in, and Продавец, Отец lose it
// too. Кузнец keeps it (Кузнеца). After ц the instrumental ending is -ем (Бойцем).
TEST(DeclineWord, NounsInEtsLoseOrKeepTheirVowel) {
  const WordCase Cases[] = {
      {u"Боец", Title, 2, u"Бойца", true},
      {u"Боец", Title, 5, u"Бойцем", true},
      {u"Владелец", Title, 2, u"Владельца", true},
      {u"Кузнец", Title, 2, u"Кузнеца", true},
      {u"Продавец", Title, 2, u"Продавца", true},
      {u"Продавец", Title, 4, u"Продавца", true},
      {u"Отец", Title, 3, u"Отцу", true},
      {u"Образец", Department, 4, u"Образец", true},
      {u"Образец", Department, 2, u"Образца", true},
  };
  ExpectEachDeclinedAlone(Cases);
}

// Охотничье declines as an adjective in a department but stays as an unchanging head in a title.
// Lower-case "ясли" declines as a plural noun, while capitalized "Ясли" with an empty dictionary
// is left as written and is not the head.
TEST(DeclineWord, VowelEndings) {
  const WordCase Cases[] = {
      {u"Министерство", Title, 2, u"Министерства", true},
      {u"Министерство", Department, 4, u"Министерство", true},
      {u"Отделение", Department, 2, u"Отделения", true},
      {u"Отделение", Department, 6, u"Отделении", true},
      {u"Главное", Department, 4, u"Главное", false},
      {u"Главное", Department, 3, u"Главному", false},
      {u"Высокое", Department, 5, u"Высоким", false},
      {u"Среднее", Department, 2, u"Среднего", false},
      {u"Старшие", Title, 2, u"Старших", false},
      {u"Старшие", Title, 4, u"Старших", false},
      {u"Старшие", Department, 4, u"Старшие", false},
      {u"Новые", Title, 5, u"Новыми", false},
      {u"Охотничье", Department, 2, u"Охотничьего", false},
      {u"Охотничье", Department, 6, u"Охотничьем", false},
      {u"Охотничье", Title, 2, u"Охотничье", true},
      {u"Подмосковье", Department, 2, u"Подмосковья", true},
      {u"Подмосковье", Department, 6, u"Подмосковье", true},
      {u"Училище", Department, 2, u"Училища", true},
      {u"Медсестра", Title, 2, u"Медсестры", true},
      {u"Медсестра", Title, 4, u"Медсестру", true},
      {u"Медсестра", Title, 5, u"Медсестрой", true},
      {u"Санитарка", Title, 2, u"Санитарки", true},
      {u"Лаборатория", Department, 3, u"Лаборатории", true},
      {u"Лаборатория", Department, 6, u"Лаборатории", true},
      {u"Средняя", Department, 2, u"Средней", false},
      {u"Средняя", Department, 4, u"Среднюю", false},
      {u"Главная", Department, 2, u"Главной", false},
      {u"Заведующая", Title, 3, u"Заведующей", false},
      {u"Заведующая", Title, 4, u"Заведующую", false},
      {u"Судья", Title, 2, u"Судьи", true},
      {u"Судья", Title, 4, u"Судью", true},
      {u"Судья", Title, 5, u"Судьей", true},
      {u"Обучающиеся", Title, 2, u"Обучающихся", false},
      {u"Обучающиеся", Title, 4, u"Обучающиеся", false},
      {u"Обучающийся", Title, 2, u"Обучающегося", true},
      {u"Бюро", Department, 2, u"Бюро", true},
      {u"ясли", Department, 2, u"яслей", true},
      {u"Ясли", Department, 2, u"Ясли", false},
  };
  ExpectEachDeclinedAlone(Cases);
}

// Case 1, abbreviations, numbered and bracketed or quoted words, prepositions, numerals, dotted
// abbreviations, a lone tab and the empty string all come back unchanged; only IsHead tells them
// apart.
TEST(DeclineWord, WordsThatStayAsWritten) {
  const WordCase Cases[] = {
      {u"Директор", Title, 1, u"Директор", false},
      {u"ООО", Department, 2, u"ООО", true},
      {u"МВД", Department, 5, u"МВД", true},
      {u"№5", Department, 2, u"№5", true},
      {u"(ведущий)", Title, 2, u"(ведущий)", true},
      {u"\"Ромашка\"", Department, 2, u"\"Ромашка\"", false},
      {u"по", Title, 2, u"по", false},
      {u"на", Title, 2, u"на", false},
      {u"25", Title, 2, u"25", false},
      {u"сто", Title, 2, u"сто", false},
      {u"Зав.", Title, 2, u"Зав.", false},
      {u"\t", Title, 2, u"\t", false},
      {u"", Title, 2, u"", false},
  };
  ExpectEachDeclinedAlone(Cases);
}

TEST(DeclineWord, BlanksAfterTheWordStayAfterTheEnding) {
  CallContext Context = EmptyDictionaryContext();
  ExpectDeclined(Context, {u"директор\t", Title, 2, u"директора\t", true});
}

// The first comma word is not yet the head and sets CommaSeen and CommaHead, so the next comma
// word of the same phrase is reported as head. When the phrase opens with an adjective, the later
// comma word stays non-head.
TEST(DeclineWord, FirstCommaLetsThePhraseGoOnAndLaterCommasEndItLikeTheFirst) {
  CallContext Context = EmptyDictionaryContext();
  ExpectDeclined(Context, {u"Директор,", Title, 2, u"Директора,", false});
  EXPECT_TRUE(Context.CommaSeen);
  EXPECT_TRUE(Context.CommaHead);
  ExpectDeclined(Context, {u"методист,", Title, 2, u"методиста,", true});

  CallContext AdjectiveFirst = EmptyDictionaryContext();
  ExpectDeclined(AdjectiveFirst, {u"Главный,", Title, 2, u"Главного,", false});
  ExpectDeclined(AdjectiveFirst, {u"методист,", Title, 2, u"методиста,", false});
}

// Dotted words gather in DottedAbbrev until they spell a PointAbbreviation entry. "Зам." matches
// at once; "И." alone is not the head, "о." completes "и.о." and is the head, and DottedAbbrev is
// empty after the match.
TEST(DeclineWord, DottedWordsTogetherMakeAnAbbreviationOfTheDictionary) {
  CallContext Context = DictionaryContext("[PointAbbreviation]\nи.о.\nзам.\n");
  ExpectDeclined(Context, {u"Зам.", Title, 2, u"Зам.", true});
  ExpectDeclined(Context, {u"И.", Title, 2, u"И.", false});
  ExpectDeclined(Context, {u"о.", Title, 2, u"о.", true});
  EXPECT_EQ(Context.DottedAbbrev, u"");

  // A word without a full stop breaks the run.
  ExpectDeclined(Context, {u"и.", Title, 2, u"и.", false});
  // "главный" has no full stop, so the run "и." began is dropped and the later "о." no longer
  // completes an abbreviation.
  ExpectDeclined(Context, {u"главный", Title, 2, u"главного", false});
  ExpectDeclined(Context, {u"о.", Title, 2, u"о.", false});
}

// Each section changes one rule. NonAdjective makes Рабочий and Портной heads that still decline
// like adjectives. Plural gives plural forms (Кадров, Сил); the entry "силы-" still matches Силы.
// Accent gives Большой. NonDeclBeforeHyphen leaves Генерал unchanged only inside a compound, and
// Войска in case 2 stays as written.
TEST(DeclineWord, DictionarySectionsChangeTheRules) {
  CallContext Context = DictionaryContext(
      "[NonAdjective]\nрабочий\nпортной\n\n"
      "[NonDeclBeforeHyphen]\nгенерал\n\n"
      "[Plural]\nкадры\nсилы-\nсведения\nясли\nвойска\n\n"
      "[Accent]\nбольш\"ая\n");
  const WordCase Cases[] = {
      {u"Рабочий", Title, 2, u"Рабочего", true},
      {u"Рабочий", Title, 5, u"Рабочим", true},
      {u"Портной", Title, 2, u"Портного", true},
      {u"Кадры", Department, 2, u"Кадров", true},
      {u"Кадры", Department, 4, u"Кадры", true},
      {u"Кадры", Title, 4, u"Кадров", true},
      {u"Силы", Department, 2, u"Сил", true},
      {u"Силы", Department, 3, u"Силам", true},
      {u"Сведения", Department, 2, u"Сведений", true},
      {u"Сведения", Department, 5, u"Сведениями", true},
      {u"Ясли", Department, 2, u"Яслей", true},
      {u"Войска", Department, 2, u"Войска", true},
      {u"Большая", Department, 2, u"Большой", false},
      {u"Генерал", Title, 2, u"Генерала", true},
  };
  for (const WordCase& C : Cases) ExpectDeclined(Context, C);
  // With InCompound set, the listed Генерал stays unchanged, while майор, which is not listed,
  // still declines.
  ExpectDeclined(Context, {u"Генерал", Title, 2, u"Генерал", true}, /*InCompound=*/true);
  ExpectDeclined(Context, {u"майор", Title, 2, u"майора", true}, /*InCompound=*/true);
}

// Endings decide, and close endings split both ways: "средний" and "третий" are adjectives while
// "гений", "собраний" and "Василий" are not; "ранние" is one while "знание" is not. The bare
// ending "ие" and the empty word are not.
TEST(IsAdjective, TellsAdjectivesFromNounsByTheirEndings) {
  const std::pair<std::u16string_view, bool> Cases[] = {
      {u"главный", true},     {u"Рядовой", true},  {u"старший", true},     {u"рабочий", true},
      {u"технический", true}, {u"русский", true},  {u"средний", true},     {u"третий", true},
      {u"божий", true},       {u"гений", false},   {u"собраний", false},   {u"занятий", false},
      {u"станций", false},    {u"Василий", false}, {u"ведущие", true},     {u"высшие", true},
      {u"ранние", true},      {u"средние", true},  {u"отделение", false},  {u"развитие", false},
      {u"знание", false},     {u"прочие", true},   {u"обучающиеся", true}, {u"главное", true},
      {u"среднее", true},     {u"новые", true},    {u"главная", true},     {u"средняя", true},
      {u"охотничье", true},   {u"божье", true},    {u"директор", false},   {u"кафедра", false},
      {u"ие", false},         {u"", false},
  };
  CallContext Context = EmptyDictionaryContext();
  for (const auto& [Word, Expected] : Cases)
    EXPECT_EQ(IsAdjective(Context, Word), Expected)
        << ::testing::PrintToString(std::u16string(Word));
}

// The NonAdjective entry overrides the ending only for the listed word. The match ignores case,
// since the entry is lower case and the word capitalized.
TEST(IsAdjective, NonAdjectiveSectionMakesAWordANoun) {
  CallContext Context = DictionaryContext("[NonAdjective]\nрабочий\n");
  EXPECT_FALSE(IsAdjective(Context, u"Рабочий"));
  EXPECT_TRUE(IsAdjective(Context, u"Старший"));
}

// Capital words, digits, a word with a No. sign, a bracketed word and lower-case "вч" all count.
// "ГлавУпр" counts with two capitals, while "Директор", a dotted "И.О." and a quoted name do not.
TEST(IsAbbreviation, CountsCapitalsUpToTheFirstSeparator) {
  const std::pair<std::u16string_view, bool> Cases[] = {
      {u"ООО", true},     {u"МВД", true},       {u"№5", true},        {u"12", true},
      {u"вч", true},      {u"(ведущий)", true}, {u"Директор", false}, {u"И.О.", false},
      {u"Зам.", false},   {u"по", false},       {u"и", false},        {u"\"Ромашка\"", false},
      {u"ГлавУпр", true}, {u"директор", false}, {u"", false},
  };
  for (const auto& [Word, Expected] : Cases)
    EXPECT_EQ(IsAbbreviation(Word, 2), Expected) << ::testing::PrintToString(std::u16string(Word));
}

// Integers may carry a sign, leading blanks and a $, 0x or x hexadecimal prefix, and 2147483648 is
// refused. Numeral words count only in lower case ("Сто" and "СТО" do not), and "место" is
// accepted too.
TEST(IsNumeral, IntegersAndNumeralWords) {
  const std::pair<std::u16string_view, bool> Cases[] = {
      {u"12", true},        {u"-3", true},          {u"+7", true},    {u"$1F", true},
      {u"0x1f", true},      {u"x10", true},         {u"  5", true},   {u"двадцать", true},
      {u"сорок", true},     {u"сто", true},         {u"место", true}, {u"тысяча", true},
      {u"пятьсот", true},   {u"12а", false},        {u"", false},     {u"-", false},
      {u"$", false},        {u"2147483648", false}, {u"Сто", false},  {u"СТО", false},
      {u"директор", false},
  };
  for (const auto& [Word, Expected] : Cases)
    EXPECT_EQ(IsNumeral(Word), Expected) << ::testing::PrintToString(std::u16string(Word));
}

// Values must fit 32 bits. Hexadecimal wraps to signed, so $FFFFFFFF reads as -1; nine hex digits,
// a trailing blank or a non-ASCII digit give no value.
TEST(ParseInteger, ReadsThe32BitRange) {
  EXPECT_EQ(ParseInteger(u"2147483647"), 2147483647);
  EXPECT_EQ(ParseInteger(u"-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseInteger(u"$FFFFFFFF"), -1);
  EXPECT_EQ(ParseInteger(u"007"), 7);
  EXPECT_FALSE(ParseInteger(u"$100000000"));
  EXPECT_FALSE(ParseInteger(u"5 "));
  EXPECT_FALSE(ParseInteger(u"٣"));
}

}  // namespace
}  // namespace nuvar::detail
