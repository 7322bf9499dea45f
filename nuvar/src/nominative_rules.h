// Rule tables that turn an oblique form back into the nominative.
//
// Declension adds a case ending to a stem; going back, we look only at the last letters of the
// oblique form, cut a few of them and put the nominative ending in their place. Every table of the
// nominative rebuilders is a list of rows walked top to bottom: the first row whose ending (and
// conditions) fits the word decides how many letters to cut and what to append.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nuvar::detail {

// How to turn a word back: cut `Remove` final letters, then append `Append`.
// The empty edit leaves the word as it is.
struct NominativeEdit {
  int Remove = 0;
  std::u16string_view Append;
};

// A lower-cased word read from its end, as the rules read it. A letter that does not exist (the
// word is shorter than the rule looks) reads as 0, which is in no letter class and never matches.
class WordEnd {
 public:
  explicit WordEnd(std::u16string_view Word) : word_(Word) {}

  std::u16string_view Text() const { return word_; }
  std::size_t Length() const { return word_.size(); }
  // The K-th letter from the end, 1 being the last.
  char16_t FromEnd(std::size_t K) const;
  bool EndsWith(std::u16string_view Ending) const { return word_.ends_with(Ending); }
  bool StartsWith(std::u16string_view Start) const { return word_.starts_with(Start); }
  // The Count letters that stand right before the last Skip letters; empty when the word is too
  // short to have them all.
  std::u16string_view LettersBefore(std::size_t Skip, std::size_t Count) const;
  int Vowels() const;

 private:
  std::u16string_view word_;
};

// The ending that replaces the row's usual one when the letter before the matched ending is one
// of `Letters` ("й", but "ь" after a consonant).
struct ConditionalAppend {
  std::u16string_view Letters = {};
  std::u16string_view Append = {};
};

// The extra condition of a row, and the computed edit of a row whose result depends on more than
// the letter before its ending. Both receive the length of the ending that matched.
using RowGuard = bool (*)(const WordEnd& Word, std::size_t Ending);
using RowEdit = NominativeEdit (*)(const WordEnd& Word, std::size_t Ending);

// One row of a rule table: "a word ending in one of `Endings` (after one of the letters `After`,
// when `Guard` holds) loses `Remove` letters and takes `Append`".
struct NominativeRow {
  std::u16string_view Endings = {};  // alternatives separated by spaces
  std::u16string_view After = {};    // when set, the letter before the ending must be one of these
  RowGuard Guard = nullptr;
  int Remove = 0;
  std::u16string_view Append = {};
  ConditionalAppend AppendAfter = {};  // when it matches, its ending replaces `Append`
  RowEdit Edit = nullptr;  // when set, computes the whole edit instead of the fields above
};

using NominativeTable = std::span<const NominativeRow>;

// The edit of the first row that fits the word; none when no row does.
std::optional<NominativeEdit> FindNominativeEdit(NominativeTable Rows, const WordEnd& Word);

// The word with the edit applied; never cuts more letters than the word has.
std::u16string ApplyNominativeEdit(std::u16string_view Word, NominativeEdit Edit);

// The lower-cased word turned back by the first fitting row; unchanged when none fits.
std::u16string RebuildByTable(NominativeTable Rows, std::u16string_view Word);

}  // namespace nuvar::detail
