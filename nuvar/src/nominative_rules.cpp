/*
 * Turns an oblique word back into the nominative by table rules: WordEnd reads the word from its
 * end, MatchedEnding tests a row's space-separated endings with its After letter and Guard,
 * FindNominativeEdit takes the first fitting row's edit, and ApplyNominativeEdit cuts and appends.
 */
#include "nominative_rules.h"

#include <algorithm>

#include "text.h"

namespace nuvar::detail {

char16_t WordEnd::FromEnd(std::size_t K) const {
  // A missing letter reads as 0, so letter-class tests fail instead of indexing past the start.
  if (K == 0 || K > word_.size()) return 0;
  return word_[word_.size() - K];
}

std::u16string_view WordEnd::LettersBefore(std::size_t Skip, std::size_t Count) const {
  if (Skip + Count > word_.size()) return {};
  return word_.substr(word_.size() - Skip - Count, Count);
}

int WordEnd::Vowels() const {
  return VowelCount(word_);
}

namespace {

// The length of the first of the row's endings that fits the word, 0 when none does.
std::size_t MatchedEnding(const NominativeRow& Row, const WordEnd& Word) {
  std::u16string_view Rest = Row.Endings;
  while (!Rest.empty()) {
    const std::size_t Space = Rest.find(u' ');
    const std::u16string_view Ending = Rest.substr(0, Space);
    // With no space left, this ending was the row's last alternative.
    Rest = Space == std::u16string_view::npos ? std::u16string_view{} : Rest.substr(Space + 1);
    if (Ending.empty() || !Word.EndsWith(Ending)) continue;
    // The letter checked is the one right before the ending: for ending "ой" in "анной",
    // FromEnd(3) is "н".
    if (!Row.After.empty() && !CharInStr(Word.FromEnd(Ending.size() + 1), Row.After)) continue;
    if (Row.Guard && !Row.Guard(Word, Ending.size())) continue;
    return Ending.size();
  }
  return 0;
}

}  // namespace

std::optional<NominativeEdit> FindNominativeEdit(NominativeTable Rows, const WordEnd& Word) {
  for (const NominativeRow& Row : Rows) {
    const std::size_t Ending = MatchedEnding(Row, Word);
    if (Ending == 0) continue;
    // A computed edit replaces Remove, Append and AppendAfter entirely.
    if (Row.Edit) return Row.Edit(Word, Ending);
    const bool Alternative = !Row.AppendAfter.Letters.empty() &&
                             CharInStr(Word.FromEnd(Ending + 1), Row.AppendAfter.Letters);
    return NominativeEdit{Row.Remove, Alternative ? Row.AppendAfter.Append : Row.Append};
  }
  return std::nullopt;
}

std::u16string ApplyNominativeEdit(std::u16string_view Word, NominativeEdit Edit) {
  // A negative Remove counts as 0; cutting 3 letters from "ой" leaves "" before Append.
  const std::size_t Remove = std::min<std::size_t>(std::max(Edit.Remove, 0), Word.size());
  std::u16string Result(Word.substr(0, Word.size() - Remove));
  Result += Edit.Append;
  return Result;
}

std::u16string RebuildByTable(NominativeTable Rows, std::u16string_view Word) {
  const auto Edit = FindNominativeEdit(Rows, WordEnd(Word));
  // When no row fits, the empty edit returns the word unchanged.
  return ApplyNominativeEdit(Word, Edit.value_or(NominativeEdit{}));
}

}  // namespace nuvar::detail
