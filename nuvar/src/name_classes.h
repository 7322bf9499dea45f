// Declension classes of personal names, kept as tables.
//
// A Russian grammar book lists the declension of names as tables: a class is recognised by the
// last letters of the word (sometimes by the letter before them, or by a dictionary entry), a
// fixed number of final letters is cut off, and each case gets its ending. Each decliner keeps
// such a table as an array of NameClass rows, tried from the top; the first row that fits
// decides. The irregular corners of a class (spelling after hushing letters, fleeting vowels)
// are named adjustment functions attached to the row.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "call_context.h"

namespace nuvar::detail {

// A name word while its class is being chosen and applied.
struct NameWord {
  CallContext& Context;
  // The capitalised word; a class row may append letters to it for the rows after it.
  std::u16string Word;
  // What the case ending is appended to.
  std::u16string Stem;
  // Length of the final letters by which the class was recognised.
  size_t FinalLength = 0;
  // The endings of the word's class by case number (the nominative, 1, is the word itself). The
  // table belongs to this word of this call; the endings are the class table's own constants.
  std::array<std::u16string_view, 7> Endings{};

  // The letter K places from the end (1 = the last letter); 0 when the word is shorter.
  char16_t FromEnd(size_t K) const;
  // The letter K places before the class's final letters; 0 when there is none.
  char16_t BeforeFinal(size_t K = 1) const { return FromEnd(FinalLength + K); }
  bool EndsWith(std::u16string_view Final) const;

  // Whether the word is listed in a section of the exceptions dictionary.
  bool Listed(Section Which) const;
  // Where the dictionary says the word is stressed: 0 unknown, 1 last vowel, 2 an earlier one.
  int Stress() const;
  // Replaces the ending of one case (2..6).
  void SetEnding(int CaseNumber, std::u16string_view Ending);
  // Sets the endings of the genitive to the prepositional, in case order.
  void SetOblique(const std::array<std::u16string_view, 5>& Oblique);
};

using ClassCondition = bool (*)(const NameWord&);
using ClassAdjustment = void (*)(NameWord&);

// One row of a declension table.
struct NameClass {
  // The word's final letters, up to five alternatives; a lone empty one fits every word.
  std::array<std::u16string_view, 5> Finals;
  // When not empty, the letter right before the final letters must be one of these (with empty
  // Finals: the last letter itself).
  std::u16string_view Before;
  // A further test the word must pass, or none.
  ClassCondition Condition;
  // Letters removed from the end of the word to get the stem.
  int Cut;
  // Endings of the genitive, dative, accusative, instrumental and prepositional.
  std::array<std::u16string_view, 5> Oblique;
  // Changes to the stem or single endings made after the row is chosen, or none.
  ClassAdjustment Adjustment;
  // When not empty, the row does not decline: it appends these letters to the word and the
  // following rows are tried on the longer word.
  std::u16string_view Append = {};
};

// Walks the table for Name (whose Word is already capitalised) and returns stem + ending of
// CaseNumber (2..6); nothing when no row fits (Word may then carry letters a row appended).
std::optional<std::u16string> DeclineByClass(std::span<const NameClass> Table, NameWord& Name,
                                             int CaseNumber);

// Russian spelling after the velars г, к, х and the hushing letters: the genitive of a word in
// -а is written -и, not -ы (Луки, Глинки, Маши); an unstressed instrumental -ой becomes -ей after
// ж, ш, ч, щ, ц (Мишей). For surnames the dictionary may record the stress on the ending, which
// keeps -ой (Левшой); first names are not looked up.
void SpellAAfterVelarOrHushing(NameWord& Name, bool LookUpStress);

// Consonant letters and the soft sign: what may stand before a final -я that declines.
inline constexpr std::u16string_view ConsonantsOrSoftSign = u"бвгджзйклмнпрстфхцчшщь";

}  // namespace nuvar::detail
