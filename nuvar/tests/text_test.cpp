/*
 * Checks the text helpers of text.h against literal strings: word scanning by a set of delimiter
 * characters, name capitalization, case mapping, letter classes, trimming, replacing and the table
 * of case endings. No dictionary or file is involved.
 */
#include "text.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvar::detail {
namespace {

// Each row checks count, position and extraction together for word number N. In " \t Иванов
// \t\tИван \t" the second word starts at index 13, so the expected 14 shows positions count from
// one; N of zero, below zero or past the last word gives position 0 and an empty word.
TEST(WordScanning, CountsPositionsAndExtractsWords) {
  struct Case {
    std::u16string_view Text;
    int Count;
    int N;
    int Position;
    std::u16string_view Word;
  };
  const Case Cases[] = {
      {u"", 0, 1, 0, u""},
      {u" \t \t", 0, 1, 0, u""},
      {u" \t Иванов  \t\tИван \t", 2, 2, 14, u"Иван"},
      {u"Иванов Иван", 2, 1, 1, u"Иванов"},
      {u"Иванов Иван", 2, 3, 0, u""},
      {u"Иванов Иван", 2, 0, 0, u""},
      {u"Иванов Иван", 2, -1, 0, u""},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.N);
    EXPECT_EQ(WordCount(C.Text, BlankChars), C.Count);
    EXPECT_EQ(WordPosition(C.N, C.Text, BlankChars), C.Position);
    EXPECT_EQ(ExtractWord(C.N, C.Text, BlankChars), C.Word);
  }
}

// The delimiter argument is a set of single characters, not a string to match: '-' and '.' each
// split "а-б.в", giving three words.
TEST(WordScanning, DelimitersAreASetOfCharacters) {
  EXPECT_EQ(WordCount(u"а-б.в", u".-"), 3);
  EXPECT_EQ(ExtractWord(3, u"а-б.в", u".-"), u"в");
}

// Each part between a hyphen, apostrophe or full stop gets a capital and the rest lower case.
// "ФОН" and "де" come back lower case, yet "фон дер" is capitalized like ordinary words.
TEST(Capitalization, NamePartsTakeTheirWrittenForm) {
  const std::pair<std::u16string_view, std::u16string_view> Cases[] = {
      {u"иванов-петров", u"Иванов-Петров"},
      {u"д'артаньян", u"Д'Артаньян"},
      {u"и.и.", u"И.И."},
      {u"ИВАНОВ", u"Иванов"},
      {u"ФОН", u"фон"},
      {u"де", u"де"},
      {u"фон дер", u"Фон Дер"},
      {u"ёлкин", u"Ёлкин"},
      {u"", u""},
  };
  for (const auto& [Input, Expected] : Cases) EXPECT_EQ(CapitalizeName(Input), Expected);
  EXPECT_EQ(CapitalizeWords(u"ИВАНОВ ИВАН", u" "), u"Иванов Иван");
}

TEST(CaseMapping, CoversCyrillicAndLatin) {
  EXPECT_EQ(LowerCase(u"АБВЁЯ ABZ Ѓ"), u"абвёя abz ѓ");
  EXPECT_EQ(UpperCase(u"абвёя abz ѓ"), u"АБВЁЯ ABZ Ѓ");
  EXPECT_EQ(LowerCase(u"ÀÉ Σ"), u"àé σ");
  // A lone surrogate is left as it is.
  EXPECT_EQ(LowerCase(std::u16string(1, char16_t(0xD800))), std::u16string(1, char16_t(0xD800)));
}

TEST(Letters, ClassesAndCounts) {
  EXPECT_EQ(VowelCount(u"Ёж"), 1);
  EXPECT_EQ(SyllableCount(u"Александр"), 3);
  // Only the lower-case ё passes here; the capital Ё and Latin A are refused.
  EXPECT_FALSE(IsRussianLetter(u'Ё'));
  EXPECT_TRUE(IsRussianLetter(u'ё'));
  EXPECT_FALSE(IsRussianLetter(u'A'));
  // Bounds come first and the value last; the bound 6 is inclusive.
  EXPECT_TRUE(IsInRange(1, 6, 6));
  EXPECT_FALSE(IsInRange(1, 6, 0));
  // Trim also cuts control characters such as 0x01, and DeleteSpaces drops the blanks inside the
  // text as well.
  EXPECT_EQ(Trim(u"\t\r\n Иван \x01"), u"Иван");
  EXPECT_EQ(DeleteSpaces(u" л е в "), u"лев");
}

// Entries are indexed by case number; SetCaseEndings fills cases 1 to 6 in argument order and Set
// replaces one. Reading case 7 gives an empty string, and ClearCaseEndings empties every entry.
TEST(CaseEndingTable, FilledClearedAndIndexedByCaseNumber) {
  CaseEndingTable Endings;
  SetCaseEndings(Endings, u"", u"а", u"у", u"а", u"ом", u"е");
  EXPECT_EQ(Endings[2], u"а");
  EXPECT_EQ(Endings[5], u"ом");
  Endings.Set(5, u"ем");
  EXPECT_EQ(Endings[5], u"ем");
  EXPECT_EQ(Endings[7], u"");
  ClearCaseEndings(Endings);
  EXPECT_EQ(Endings[2], u"");
}

}  // namespace
}  // namespace nuvar::detail

namespace nuvar::detail {
namespace {

// Runs of delimiters and delimiters at either end yield no empty words. The inner loop checks that
// each view's offset from the text's start gives back that same word, so every view points into
// the text itself.
TEST(WordScanning, SplitWordsGivesEveryWordAsAViewIntoTheText) {
  struct Case {
    std::u16string_view Text;
    std::u16string_view Delims;
    std::vector<std::u16string_view> Words;
  };
  const Case Cases[] = {
      {u"", u" ", {}},
      {u"   ", u" ", {}},
      {u"  главный  бухгалтер ", u" ", {u"главный", u"бухгалтер"}},
      {u"-генерал--майор-", u"-", {u"генерал", u"майор"}},
      {u"а-б.в", u".-", {u"а", u"б", u"в"}},
  };
  for (const Case& C : Cases) {
    const std::vector<std::u16string_view> Words = SplitWords(C.Text, C.Delims);
    EXPECT_EQ(Words, C.Words);
    for (std::u16string_view Word : Words) {
      EXPECT_EQ(C.Text.substr(Word.data() - C.Text.data(), Word.size()), Word);
    }
  }
}

// ReplaceAll does not rescan what it inserts, so "Зав.каф." gets one blank after each stop. An
// empty pattern leaves the text unchanged. TrimView cuts blanks and control characters from both
// ends and gives an empty view when nothing is left.
TEST(TextEdits, ReplaceAllAndTrimView) {
  EXPECT_EQ(ReplaceAll(u"Зав.каф.", u".", u". "), u"Зав. каф. ");
  EXPECT_EQ(ReplaceAll(u"а. ). )", u". )", u".)"), u"а.).)");
  EXPECT_EQ(ReplaceAll(u"ааа", u"", u"б"), u"ааа");
  EXPECT_EQ(TrimView(u"\t главный \x01"), u"главный");
  EXPECT_EQ(TrimView(u" \t "), u"");
}

}  // namespace
}  // namespace nuvar::detail
