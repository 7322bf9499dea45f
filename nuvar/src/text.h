// Letters, words and case mapping: the small questions every declension rule asks of a word.
//
// Texts are UTF-16 strings (std::u16string). Positions are 1-based, 0 meaning "not found".
// The letter classes are lower case: callers test lower-cased text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::detail {

// ---- Letter classes ------------------------------------------------------------------------

// The ten Russian vowels.
inline constexpr std::u16string_view Vowels = u"аяиыоуэеёю";
inline constexpr std::u16string_view VowelsNoO = u"аяиыуэеёю";
// The vowels other than а, я, и, ы.
inline constexpr std::u16string_view VowelsOUE = u"оуэеёю";
// Twenty-one consonant letters; й counts as one, the hard and soft signs are neither vowels nor
// consonants.
inline constexpr std::u16string_view Consonants = u"бвгджзйклмнпрстфхцчшщ";
inline constexpr std::u16string_view SoftHushing = u"чщ";
inline constexpr std::u16string_view HardSibilants = u"цш";
inline constexpr std::u16string_view Hushing = u"чщцш";
inline constexpr std::u16string_view Velars = u"гкх";
// Last letters of the oblique-case forms of names.
inline constexpr std::u16string_view ObliqueEndings = u"аяуюе";
inline constexpr std::u16string_view Digits = u"0123456789";
// Word delimiters of a full name.
inline constexpr std::u16string_view BlankChars = u" \t";
// Word delimiters when a name part is capitalised.
inline constexpr std::u16string_view NameDelims = u" -.'\"";
inline constexpr std::u16string_view NameDelimsComma = u" -.,'\"";
// The thirty-three lower-case letters in alphabetical order (ь before ы before ъ).
inline constexpr std::u16string_view RussianLetters = u"абвгдеёжзийклмнопрстуфхцчшщьыъэюя";

// Inline: every word scan and ending rule asks it for each character.
inline bool CharInStr(char16_t Ch, std::u16string_view Chars) {
  for (char16_t C : Chars) {
    if (C == Ch) return true;
  }
  return false;
}
// Only lower-case Russian letters count; an upper-case Cyrillic letter is not one here.
bool IsRussianLetter(char16_t Ch);

// ---- Case mapping and trimming -------------------------------------------------------------

// Full Cyrillic, Latin and other alphabets' simple case mapping of one UTF-16 code unit. The
// Russian and ASCII letters are mapped inline (every lookup of a word lower-cases it letter by
// letter); other alphabets go to the C library's tables.
char16_t LowerOtherChar(char16_t Ch);
char16_t UpperOtherChar(char16_t Ch);
inline char16_t LowerChar(char16_t Ch) {
  if (Ch < 0x80) return (Ch >= u'A' && Ch <= u'Z') ? static_cast<char16_t>(Ch + 32) : Ch;
  if (Ch >= 0x0430 && Ch <= 0x045F) return Ch;
  if (Ch >= 0x0410 && Ch <= 0x042F) return static_cast<char16_t>(Ch + 0x20);
  return LowerOtherChar(Ch);
}
inline char16_t UpperChar(char16_t Ch) {
  if (Ch < 0x80) return (Ch >= u'a' && Ch <= u'z') ? static_cast<char16_t>(Ch - 32) : Ch;
  if (Ch >= 0x0430 && Ch <= 0x044F) return static_cast<char16_t>(Ch - 0x20);
  if (Ch >= 0x0410 && Ch <= 0x042F) return Ch;
  return UpperOtherChar(Ch);
}
std::u16string LowerCase(std::u16string_view S);
std::u16string UpperCase(std::u16string_view S);
// Removes the characters with codes up to 32 at both ends.
std::u16string Trim(std::u16string_view S);
// The same without a copy: the part of S that Trim keeps.
std::u16string_view TrimView(std::u16string_view S);

// ---- Words ---------------------------------------------------------------------------------
//
// A word is a maximal run of characters none of which occurs in Delims (a set of single
// characters).

int WordCount(std::u16string_view S, std::u16string_view Delims);
// Position of the first character of the N-th word; 0 when there is none or N < 1.
int WordPosition(int N, std::u16string_view S, std::u16string_view Delims);
// The N-th word; empty when there is none.
std::u16string ExtractWord(int N, std::u16string_view S, std::u16string_view Delims);

// All the words of S at once, as views into S (a word's position is its data() - S.data()).
std::vector<std::u16string_view> SplitWords(std::u16string_view S, std::u16string_view Delims);

// S lower-cased with the first character of every word upper-cased.
std::u16string CapitalizeWords(std::u16string_view S, std::u16string_view Delims);
// The written form of a name part: Иванов-Петров, Д'Артаньян, И.И.; the particles "фон" and "де"
// standing alone stay lower case.
std::u16string CapitalizeName(std::u16string_view S);

// Every occurrence of From, left to right, replaced by To.
std::u16string ReplaceAll(std::u16string_view S, std::u16string_view From, std::u16string_view To);

std::u16string DeleteChar(std::u16string_view S, char16_t Ch);
std::u16string DeleteSpaces(std::u16string_view S);

// Number of vowels; a Russian word has as many syllables as vowels.
int VowelCount(std::u16string_view S);
int SyllableCount(std::u16string_view S);

constexpr bool IsInRange(int64_t Lo, int64_t Hi, int64_t Value) {
  return Lo <= Value && Value <= Hi;
}

// Runs `Part` on each part of a hyphenated word and joins what it gives with hyphens, as a double
// name declines part by part (Анна-Мария → Анны-Марии). A word without a hyphen is one part.
template <typename PartFunction>
std::u16string EachHyphenPart(std::u16string_view Word, PartFunction&& Part) {
  std::u16string Result;
  while (true) {
    const size_t Hyphen = Word.find(u'-');
    Result += Part(Word.substr(0, Hyphen));
    if (Hyphen == std::u16string_view::npos) return Result;
    Result += u'-';
    Word.remove_prefix(Hyphen + 1);
  }
}

// ---- Case endings --------------------------------------------------------------------------
//
// A declension rule forms a word as stem + ending: it fills the six endings of the word's class
// (one per case, nominative first) and appends the one for the requested case. The table belongs
// to one library call (see CallContext); nothing is shared between calls.
class CaseEndingTable {
 public:
  // The ending for CaseNumber 1..6; empty for any other number.
  const std::u16string& operator[](int CaseNumber) const;
  // Replaces the ending of one case (1..6); other numbers are ignored.
  void Set(int CaseNumber, std::u16string_view Ending);

 private:
  friend void SetCaseEndings(CaseEndingTable&, std::u16string_view, std::u16string_view,
                             std::u16string_view, std::u16string_view, std::u16string_view,
                             std::u16string_view);
  friend void ClearCaseEndings(CaseEndingTable&);
  std::array<std::u16string, 6> endings_;
};

// Fills the endings of the six cases, in case order.
void SetCaseEndings(CaseEndingTable& CaseEndings, std::u16string_view E1, std::u16string_view E2,
                    std::u16string_view E3, std::u16string_view E4, std::u16string_view E5,
                    std::u16string_view E6);
void ClearCaseEndings(CaseEndingTable& CaseEndings);

}  // namespace nuvar::detail
