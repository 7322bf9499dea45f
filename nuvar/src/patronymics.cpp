#include "patronymics.h"

#include <array>

#include "first_names.h"
#include "grammar.h"
#include "name_parsing.h"
#include "text.h"

namespace nuvar::detail {

namespace {

// The patronymic rule of one sex: Иванович declines as a noun in -ич on the whole word
// (Ивановича, Ивановичем), Ивановна as a noun in -а (Ивановны, Ивановной).
struct PatronymicRule {
  Sex Told;                        // what SexByMiddleName tells for it
  std::u16string_view TurkicTail;  // the word that closes a Turkic patronymic
  char16_t LastLetter;             // only a word with this last letter declines
  int Cut;
  std::array<std::u16string_view, 5> Oblique;  // genitive .. prepositional
  std::u16string (*FirstNameFallback)(CallContext&, std::u16string_view, int);
};

constexpr PatronymicRule MansPatronymic = {
    Sex::Male, u"оглы", u'ч', 0, {u"а", u"у", u"а", u"ем", u"е"}, DeclineFirstNameM};
constexpr PatronymicRule WomansPatronymic = {
    Sex::Female, u"кызы", u'а', 1, {u"ы", u"е", u"у", u"ой", u"е"}, DeclineFirstNameW};

// The short patronymics of Илья, Кузьма, Фома, Лука are stressed on -ич, so their instrumental
// ending is stressed and written -ом: Ильичом, Кузьмичом. The full ones are not: Ивановичем.
bool IsStressedShortForm(std::u16string_view Word) {
  constexpr std::u16string_view Stressed[] = {u"Ильич", u"Кузьмич", u"Фомич", u"Лукич"};
  for (std::u16string_view Form : Stressed)
    if (Word == Form) return true;
  return false;
}

std::u16string DeclineMiddleName(const PatronymicRule& Rule, CallContext& Context,
                                 std::u16string_view MiddleName, int CaseNumber) {
  if (MiddleName.empty()) return {};
  // "Гусейн оглы": the tail from the separator before the Turkic word on is carried over as
  // typed.
  std::u16string_view Text = MiddleName;
  std::u16string_view Tail;
  if (MiddleName.find_first_of(u" -") != std::u16string_view::npos &&
      WordCount(MiddleName, u" -") > 1) {
    const size_t P = LowerCase(MiddleName).find(Rule.TurkicTail);
    if (P != std::u16string::npos) {
      const size_t TailStart = P == 0 ? 0 : P - 1;
      Tail = MiddleName.substr(TailStart);
      Text = MiddleName.substr(0, TailStart);
    }
  }
  std::u16string Word = CapitalizeName(Text);
  Word += Tail;
  if (!IsInRange(kGenitive, kPrepositional, CaseNumber) || Word.ends_with(u'.')) return Word;
  if (SexByMiddleName(Word) != Rule.Told) return Rule.FirstNameFallback(Context, Word, CaseNumber);
  // A Turkic patronymic (Ахмед оглы, Лейла кызы) and an oblique form given again (Ивановичу)
  // stay as they are.
  if (Word.back() != Rule.LastLetter) return Word;
  Word.resize(Word.size() - Rule.Cut);
  Word += Rule.Told == Sex::Male && CaseNumber == kInstrumental && IsStressedShortForm(Word)
              ? std::u16string_view(u"ом")
              : Rule.Oblique[CaseNumber - kGenitive];
  return Word;
}

}  // namespace

std::u16string DeclineMiddleNameM(CallContext& Context, std::u16string_view MiddleName,
                                  int CaseNumber) {
  return DeclineMiddleName(MansPatronymic, Context, MiddleName, CaseNumber);
}

std::u16string DeclineMiddleNameW(CallContext& Context, std::u16string_view MiddleName,
                                  int CaseNumber) {
  return DeclineMiddleName(WomansPatronymic, Context, MiddleName, CaseNumber);
}

}  // namespace nuvar::detail
