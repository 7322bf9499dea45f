// One word of a job title or a department name, declined by its ending.
//
// A title such as «Главный специалист отдела кадров» is declined word by word from the left: the
// leading adjectives and the head noun change, and after the head noun the rest of the phrase
// (genitive attributes, numbers, abbreviations, brackets) stays as written. The decision is made
// from the word's ending alone, helped by the title sections of the exceptions dictionary. The
// phrase decliner (titles.h) cuts the words out and decides where the declined part ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuvar::detail {

struct CallContext;

struct DeclinedWord {
  std::u16string Word;
  // The word is the head noun of the phrase (or something that ends the declined part, such as
  // an abbreviation): the phrase decliner stops after it unless the phrase goes on.
  bool IsHead = false;
};

// A declined word keeps all its letters but at most this many last ones: the stem is the word
// with up to four letters cut («обучающийся» loses "ийся"), and the ending goes after it.
inline constexpr size_t MaxLettersCut = 4;

// Declines one word of a title (IsAppointment true) or of a department name (false). InCompound
// marks one part of a hyphenated word. CaseNumber must already be checked to lie in 1..6. The
// word keeps its capitals; endings are added in lower case. Reads and writes the phrase state of
// the context (dotted abbreviations, the first comma).
DeclinedWord DeclineWord(CallContext& Context, std::u16string_view Word, int CaseNumber,
                         bool IsAppointment, bool InCompound);

// The word has the ending of a full adjective or participle and is not listed in "NonAdjective".
bool IsAdjective(const CallContext& Context, std::u16string_view Word);

// A run of capitals, digits or signs («ООО», «№5», «(ведущий)»), or a word of vowels only or
// consonants only («вч»), counted up to the first separator: never declined.
bool IsAbbreviation(std::u16string_view Word, int MinCount);

// A whole integer («12», «-3», «$1F») or a numeral word («двадцать», «сорок»).
bool IsNumeral(std::u16string_view Word);

// The integer the whole text spells: leading blanks, an optional sign, decimal digits or
// hexadecimal ones after "$", "x" or "0x"; none when it is not one or leaves 32 bits.
std::optional<int32_t> ParseInteger(std::u16string_view Text);

// The word is listed in "PointAbbreviation" («зам.», «и.о.»).
bool IsPointAbbreviation(const CallContext& Context, std::u16string_view Word);

// The word is listed in "Plural".
bool IsPluralWord(const CallContext& Context, std::u16string_view Word);

}  // namespace nuvar::detail
