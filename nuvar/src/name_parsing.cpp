#include "name_parsing.h"

#include <algorithm>

#include "errors.h"
#include "text.h"

namespace nuvar::detail {

FullNameParts SplitFIO(std::u16string_view FIO) {
  const std::u16string Text = Trim(FIO);
  FullNameParts Parts{ExtractWord(1, Text, BlankChars), ExtractWord(2, Text, BlankChars),
                      ExtractWord(3, Text, BlankChars)};
  const std::u16string Fourth = ExtractWord(4, Text, BlankChars);
  const std::u16string FourthLower = LowerCase(Fourth);
  if (FourthLower == u"оглы" || FourthLower == u"кызы") Parts.MiddleName += u" " + Fourth;
  // Initials written together: "И.И." is first name "И." and patronymic "И.".
  const size_t Stop = Parts.FirstName.find(u'.');
  if (Stop != std::u16string::npos && Stop + 1 < Parts.FirstName.size()) {
    Parts.MiddleName = Parts.FirstName.substr(Stop + 1);
    Parts.FirstName.resize(Stop + 1);
  }
  return Parts;
}

Sex SexByMiddleName(std::u16string_view MiddleName) {
  // No rule looks further back than four letters: lower-case only those.
  const std::u16string Word =
      LowerCase(MiddleName.substr(MiddleName.size() - std::min<size_t>(MiddleName.size(), 4)));
  const std::u16string_view W = Word;
  const size_t N = W.size();
  // The letter K places from the end (1 = last); 0 when the word is shorter.
  auto FromEnd = [&](size_t K) -> char16_t { return K <= N ? W[N - K] : 0; };
  if (N == 0) return Sex::Unknown;
  // -ич, -вич and their oblique forms -ича, -ичу, -иче; -ичем, and the stressed -ичом of the
  // short patronymics (Ильичом, Кузьмичом).
  if (FromEnd(1) == u'ч' || FromEnd(2) == u'ч') return Sex::Male;
  if (W.ends_with(u"чем") || W.ends_with(u"ичом") || W.ends_with(u"оглы")) return Sex::Male;
  // -вна, -чна and their oblique forms -вны, -вне, -вну, -вной.
  if (CharInStr(FromEnd(1), u"аыеуй") && CharInStr(FromEnd(2), u"но") && FromEnd(3) != 0 &&
      CharInStr(FromEnd(3), Consonants))
    return Sex::Female;
  if (W.ends_with(u"кызы")) return Sex::Female;
  return Sex::Unknown;
}

Sex SexFromLetter(std::u16string_view Letter) {
  if (Letter.empty() || Letter == u" ") return Sex::Unknown;
  const std::u16string Lower = LowerCase(Letter);
  if (Lower == u"м") return Sex::Male;
  if (Lower == u"ж") return Sex::Female;
  RaiseInvalidSex(Lower);
}

}  // namespace nuvar::detail
