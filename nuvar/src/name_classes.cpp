/*
 * Implements the table-driven declension of names. `NameWord` reads letters counted from the end
 * of the word and asks the call context's dictionary about it. `DeclineByClass` tries a table's
 * `NameClass` rows in order, and `Fits` tests each row's final letters, preceding letter and
 * condition. `Fits` stores the matched length in `FinalLength` before the condition runs, so
 * `BeforeFinal`, the condition and the adjustment all measure from that row's ending.
 */
#include "name_classes.h"

#include <algorithm>

#include "grammar.h"
#include "text.h"

namespace nuvar::detail {

char16_t NameWord::FromEnd(size_t K) const {
  // Gives 0 for K of 0 or past the start: for "Лев", FromEnd(3) is 'Л' and FromEnd(4) is 0.
  return K >= 1 && K <= Word.size() ? Word[Word.size() - K] : char16_t{0};
}

bool NameWord::EndsWith(std::u16string_view Final) const {
  return std::u16string_view(Word).ends_with(Final);
}

bool NameWord::Listed(Section Which) const {
  return Context.Dic().Present(Word, Which);
}

int NameWord::Stress() const {
  return Context.Dic().AccentInfo(Word);
}

void NameWord::SetEnding(int CaseNumber, std::u16string_view Ending) {
  if (IsInRange(kGenitive, kPrepositional, CaseNumber)) Endings[CaseNumber] = Ending;
}

void NameWord::SetOblique(const std::array<std::u16string_view, 5>& Oblique) {
  std::copy(Oblique.begin(), Oblique.end(), Endings.begin() + kGenitive);
}

namespace {

// Whether the row recognises the word; notes the length of the final letters it matched.
bool Fits(const NameClass& Row, NameWord& Name) {
  const std::u16string_view Word = Name.Word;
  for (size_t I = 0; I < Row.Finals.size(); ++I) {
    const std::u16string_view Final = Row.Finals[I];
    // Unused slots of `Finals` are empty, so an empty alternative after the first ends the list; a
    // lone empty first one matches with `FinalLength` 0.
    if (Final.empty() && I > 0) break;  // no more alternatives
    // Most rows fail on the last letter: test it before the whole ending.
    if (!Final.empty() && (Word.empty() || Word.back() != Final.back() || !Word.ends_with(Final)))
      continue;
    Name.FinalLength = Final.size();
    const bool BeforeFits = Row.Before.empty() || CharInStr(Name.BeforeFinal(), Row.Before);
    if (BeforeFits && (Row.Condition == nullptr || Row.Condition(Name))) return true;
  }
  return false;
}

}  // namespace

std::optional<std::u16string> DeclineByClass(std::span<const NameClass> Table, NameWord& Name,
                                             int CaseNumber) {
  for (const NameClass& Row : Table) {
    if (!Fits(Row, Name)) continue;
    if (!Row.Append.empty()) {
      Name.Word += Row.Append;
      // The appended letters stay on the word, and later rows test the longer word.
      continue;
    }
    Name.SetOblique(Row.Oblique);
    // Clamping keeps the stem at the empty string rather than underflowing when `Cut` exceeds the
    // word length.
    const size_t Cut = std::min(static_cast<size_t>(Row.Cut), Name.Word.size());
    Name.Stem.assign(Name.Word, 0, Name.Word.size() - Cut);
    if (Row.Adjustment != nullptr) Row.Adjustment(Name);
    if (IsInRange(kGenitive, kPrepositional, CaseNumber)) Name.Stem += Name.Endings[CaseNumber];
    return std::move(Name.Stem);
  }
  return std::nullopt;
}

void SpellAAfterVelarOrHushing(NameWord& Name, bool LookUpStress) {
  const char16_t Before = Name.BeforeFinal();
  if (CharInStr(Before, u"гкхчщжш")) Name.SetEnding(kGenitive, u"и");
  // For "Маша", `Before` is 'ш', giving Маши and Машей; a dictionary stress of 1 keeps -ой.
  if (CharInStr(Before, u"чщцшж") && !(LookUpStress && Name.Stress() == 1))
    Name.SetEnding(kInstrumental, u"ей");
}

}  // namespace nuvar::detail
