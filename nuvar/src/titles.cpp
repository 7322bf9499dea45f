#include "titles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "call_context.h"
#include "dictionary.h"
#include "errors.h"
#include "grammar.h"
#include "text.h"
#include "title_words.h"

namespace nuvar::detail {
namespace {

// The parts of a hyphenated word; doubled, leading and trailing hyphens give no empty parts.
std::vector<std::u16string_view> HyphenParts(std::u16string_view Word) {
  return SplitWords(Word, u"-");
}

bool IsDigit(char16_t Ch) {
  return Ch >= u'0' && Ch <= u'9';
}

// Whether TrimAroundChar would give the text back as it is: no blank at either end, and none
// beside any C. Most phrases are like that, and are then copied without being rebuilt.
bool IsTrimmedAround(std::u16string_view Text, char16_t C) {
  if (Text.empty()) return true;
  if (Text.front() <= u' ' || Text.back() <= u' ') return false;
  for (size_t P = Text.find(C); P != std::u16string_view::npos; P = Text.find(C, P + 1)) {
    if ((P > 0 && Text[P - 1] <= u' ') || (P + 1 < Text.size() && Text[P + 1] <= u' '))
      return false;
  }
  return true;
}

// Whether Word is Lower (a lower-case word) in any letter case, without making a copy.
bool EqualsIgnoringCase(std::u16string_view Word, std::u16string_view Lower) {
  if (Word.size() != Lower.size()) return false;
  for (size_t I = 0; I < Word.size(); ++I)
    if (LowerChar(Word[I]) != Lower[I]) return false;
  return true;
}

// Endings of an ordinal number written with digits, by gender and by whether the number ends in
// 3 («3-й» declines like «третий»: «3-его»). The nominative is the ending as written.
struct OrdinalEndingRow {
  bool Feminine;
  bool EndsInThree;
  std::array<std::u16string_view, 5> Oblique;  // genitive .. prepositional
};

constexpr OrdinalEndingRow OrdinalEndings[] = {
    {true, false, {u"ой", u"ой", u"ую", u"ой", u"ой"}},
    {true, true, {u"ей", u"ей", u"ю", u"ей", u"ей"}},
    {false, false, {u"ого", u"ому", u"ого", u"ым", u"ом"}},
    {false, true, {u"его", u"ему", u"его", u"им", u"ем"}},
};

// Words after which a title goes on when the next word is governed by them: «Управляющий
// банком», «Дежурный 2-й смены» keep their tail, «Дежурный врач» does not.
constexpr std::u16string_view GoverningAdjectives[] = {u"дежурный", u"управляющий"};

// One title or department name (without " - ") declined word by word up to its head noun.
class PhraseDecliner {
 public:
  PhraseDecliner(CallContext& Context, std::u16string_view Phrase, int CaseNumber,
                 bool IsAppointment)
      : context_(Context), caseNumber_(CaseNumber), isAppointment_(IsAppointment) {
    phrase_ = SpacePunctuation(Phrase);
    if (!IsTrimmedAround(phrase_, u'-')) phrase_ = TrimAroundChar(phrase_, u'-');
    words_ = SplitWords(phrase_, u" ");
  }

  std::u16string Decline() {
    std::u16string Result;
    const size_t N = words_.size();
    size_t Last = 0;  // the number of words handled
    bool Stop = false;
    context_.DottedAbbrev.clear();
    for (size_t I = 0; I < N; ++I) {
      Last = I + 1;
      const std::u16string_view W = words_[I];
      Result += u' ';
      if (W.find(u'-') == std::u16string_view::npos) {
        const DeclinedWord Declined = DeclineWord(context_, W, caseNumber_, isAppointment_, false);
        Result += Declined.Word;
        Stop = Declined.IsHead;
        if (IsDeclensionEnd(I)) break;
        if (Stop) Stop = PhraseEndsAfterHead(I);
      } else if (IsOrdinalNumber(W)) {
        Result += DeclineOrdinalNumber(context_, W, caseNumber_, isAppointment_);
      } else if (const std::u16string Expansion =
                     context_.Dic().GetRightPart(W, Section::HyphenAbbreviation);
                 Expansion != LowerCase(W)) {
        const DeclinedWord Declined =
            DeclineWord(context_, Expansion, caseNumber_, isAppointment_, false);
        Stop = Declined.IsHead;
        Result += MergeHyphenAbbreviation(W, Declined.Word);
      } else {
        // «Инженер-программист», «Генерал-майор»: every part declines on its own.
        Stop = false;
        bool First = true;
        for (std::u16string_view Part : HyphenParts(W)) {
          if (!First) Result += u'-';
          First = false;
          const DeclinedWord Declined =
              DeclineWord(context_, Part, caseNumber_, isAppointment_, true);
          Result += Declined.Word;
          Stop = Declined.IsHead;
        }
      }
      if (Stop) break;
    }
    if (Last < N) {
      Result += u' ';
      Result += std::u16string_view(phrase_).substr(words_[Last].data() - phrase_.data());
    }
    // Words were joined with a blank before each: trim in place unless blanks need squeezing.
    const std::u16string_view Body = TrimView(Result);
    if (IsTrimmedAround(Body, u' ')) {
      Result.resize(Body.data() + Body.size() - Result.data());
      Result.erase(0, Body.data() - Result.data());
    } else {
      Result = TrimAroundChar(Body, u' ');
    }
    // «(по кадрам.)»: a full stop spaced out before a closing bracket is joined to it again.
    if (Result.find(u". )") != std::u16string::npos) return ReplaceAll(Result, u". )", u".)");
    return Result;
  }

 private:
  // How a word after the head noun bears on whether the phrase goes on.
  enum class Role : uint8_t { Adjective, And, Numeral, Other };

  // Whether the declined part of the phrase ends after word I (counted from 0), before the
  // head noun has been seen: at the end of the phrase, before «по», «на», «в», after
  // «дежурный» or «управляющий» that governs the next word, and after the number that
  // PhraseEndsAfterHead let the phrase go on to («Мастер 2 разряда»).
  bool IsDeclensionEnd(size_t I) const {
    if (I + 1 >= words_.size()) return true;
    const std::u16string_view Next = words_[I + 1];
    if (Next == u"по" || Next == u"на" || Next == u"в") return true;
    for (std::u16string_view Governing : GoverningAdjectives) {
      if (!EqualsIgnoringCase(words_[I], Governing)) continue;
      const std::u16string NextLower = LowerCase(Next);
      if (NextLower.ends_with(u"а") || NextLower.ends_with(u"ом") || NextLower.ends_with(u"ой") ||
          NextLower.ends_with(u"ем") || IsNumeral(Next) || IsOrdinalNumber(Next)) {
        return true;
      }
    }
    return numeralAhead_ && ParseInteger(words_[I]).has_value();
  }

  // After a head noun at word I: whether the phrase ends there. It goes on when nothing but
  // adjectives follow, when «и» follows directly («Заместитель и советник директора») or
  // stands last but one after adjectives only, and in a title when a number is the first word
  // after the head that is not an adjective («Мастер 2 разряда»).
  bool PhraseEndsAfterHead(size_t I) {
    const size_t N = words_.size();
    if (I + 1 < N && words_[I + 1] == u"и") return false;
    // The first word from I + 1 on that decides; adjectives and inner «и» only pass.
    const size_t J = DecidingWordFrom(I + 1);
    if (J == N) return false;
    switch (roles_[J]) {
      case Role::Numeral:
        numeralAhead_ = true;
        return false;
      case Role::And:
        return false;  // «и» last but one: the last word is declined too
      default:
        return true;
    }
  }

  // The first word from J on that is not an adjective nor an «и» inside the phrase; N when
  // there is none. Worked out for all words at the first need, so a long phrase with many head
  // nouns is still read once.
  size_t DecidingWordFrom(size_t J) {
    const size_t N = words_.size();
    if (deciding_.empty()) {
      roles_.resize(N);
      deciding_.resize(N + 1);
      deciding_[N] = N;
      for (size_t K = N; K-- > 0;) {
        const std::u16string_view W = words_[K];
        if (W == u"и") {
          roles_[K] = Role::And;
        } else if (IsAdjective(context_, W)) {
          roles_[K] = Role::Adjective;
        } else if (isAppointment_ && IsNumeral(W)) {
          roles_[K] = Role::Numeral;
        } else {
          roles_[K] = Role::Other;
        }
        const bool Passes = roles_[K] == Role::Adjective || (roles_[K] == Role::And && K + 2 != N);
        deciding_[K] = Passes ? deciding_[K + 1] : K;
      }
    }
    return J < N ? deciding_[J] : N;
  }

  CallContext& context_;
  int caseNumber_;
  bool isAppointment_;
  std::u16string phrase_;
  std::vector<std::u16string_view> words_;  // views into phrase_
  // A number after the head noun lets the title go on to it and ends it there.
  bool numeralAhead_ = false;
  std::vector<Role> roles_;
  std::vector<size_t> deciding_;
};

}  // namespace

bool IsPlainWord(std::u16string_view Phrase) {
  if (Phrase.empty()) return false;
  for (char16_t Ch : Phrase) {
    if (Ch <= u' ' || Ch == u'.' || Ch == u',' || Ch == u'(' || Ch == u'-') return false;
  }
  return true;
}

std::u16string SpacePunctuation(std::u16string_view Text) {
  if (std::none_of(Text.begin(), Text.end(),
                   [](char16_t Ch) { return Ch == u'.' || Ch == u',' || Ch == u'('; }))
    return std::u16string(Text);
  std::u16string Result;
  Result.reserve(Text.size() + 8);
  for (size_t P = 0; P < Text.size(); ++P) {
    const char16_t Ch = Text[P];
    Result += Ch;
    if (P == 0) continue;
    const char16_t Next = P + 1 < Text.size() ? Text[P + 1] : u'\0';
    if (Next == u'(') Result += u' ';
    if (Ch != u'.' && Ch != u',') continue;
    const bool InNumber = IsDigit(Text[P - 1]) && IsDigit(Next);
    if (Ch == u'.' && Next != u',' && !InNumber) Result += u' ';
    if (Ch == u',' && !InNumber) Result += u' ';
  }
  return Result;
}

std::u16string TrimAroundChar(std::u16string_view Text, char16_t C) {
  if (IsTrimmedAround(Text, C)) return std::u16string(Text);
  std::u16string Result;
  std::u16string_view Rest = TrimView(Text);
  for (size_t P = Rest.find(C); !Rest.empty() && P != std::u16string_view::npos; P = Rest.find(C)) {
    Result += TrimView(Rest.substr(0, P));
    Result += C;
    Rest = TrimView(Rest.substr(P + 1));
  }
  Result += Rest;
  return Result;
}

bool IsOrdinalNumber(std::u16string_view Word) {
  const std::vector<std::u16string_view> Parts = HyphenParts(Word);
  // «2-й» has two parts; a third one («2-й-3») would be lost when the number is rewritten.
  if (Parts.size() != 2 || !ParseInteger(Parts[0])) return false;
  const std::u16string S = LowerCase(Parts[1]);
  const size_t L = S.size();
  const char16_t Last = S[L - 1];
  const char16_t Prev = L >= 2 ? S[L - 2] : Last;
  return (Last == u'й' && (L == 1 || Prev == u'ы' || Prev == u'и' || Prev == u'о')) ||
         (Last == u'я' && (L == 1 || Prev == u'а')) || (Last == u'е' && (L == 1 || Prev == u'о')) ||
         (Last == u'о' && (L == 1 || Prev == u'г'));
}

std::u16string DeclineOrdinalNumber(CallContext& Context, std::u16string_view Word, int CaseNumber,
                                    bool IsAppointment) {
  const std::vector<std::u16string_view> Parts = HyphenParts(Word);
  const int32_t Number = ParseInteger(Parts.at(0)).value();
  const std::u16string_view Written = Parts.at(1);
  const bool Feminine = LowerCase(Written).ends_with(u"я");
  // The remainder keeps the sign, so a negative number never counts as ending in 3.
  const bool EndsInThree = Number % 10 == 3;
  for (const OrdinalEndingRow& Row : OrdinalEndings) {
    if (Row.Feminine != Feminine || Row.EndsInThree != EndsInThree) continue;
    const auto& E = Row.Oblique;
    SetCaseEndings(Context.CaseEndings, Written, E[0], E[1], E[2], E[3], E[4]);
  }
  // «2-й отдел» is a thing: its accusative is the nominative.
  if (!IsAppointment && !Feminine) Context.CaseEndings.Set(kAccusative, Written);
  std::u16string Result;
  for (char Ch : std::to_string(Number)) Result += static_cast<char16_t>(Ch);
  Result += u'-';
  Result += Context.CaseEndings[CaseNumber];
  return Result;
}

std::u16string MergeHyphenAbbreviation(std::u16string_view Abbreviation,
                                       std::u16string_view DeclinedExpansion) {
  const size_t Hyphen = Abbreviation.find(u'-');
  if (Hyphen == std::u16string_view::npos || Hyphen + 1 == Abbreviation.size()) {
    return std::u16string(Abbreviation);
  }
  const size_t From = DeclinedExpansion.rfind(Abbreviation[Hyphen + 1]);
  if (From == std::u16string_view::npos) return std::u16string(Abbreviation);
  std::u16string Result(Abbreviation.substr(0, Hyphen + 1));
  Result += DeclinedExpansion.substr(From);
  return Result;
}

std::u16string DeclinePhrase(CallContext& Context, std::u16string_view Phrase, int CaseNumber,
                             bool IsAppointment) {
  Context.CommaSeen = false;
  Context.CommaHead = false;
  CheckCaseNumber(CaseNumber);
  // «Главный инженер - начальник отдела»: a title made of two titles declines both.
  constexpr std::u16string_view Dash = u" - ";
  if (IsAppointment) {
    const size_t At = Phrase.find(Dash);
    if (At != std::u16string_view::npos) {
      std::u16string Result;
      size_t Start = 0;
      for (size_t End = At; End != std::u16string_view::npos; End = Phrase.find(Dash, Start)) {
        Result += DeclinePhrase(Context, Phrase.substr(Start, End - Start), CaseNumber, true);
        Result += Dash;
        Start = End + Dash.size();
      }
      Result += DeclinePhrase(Context, Phrase.substr(Start), CaseNumber, true);
      return Result;
    }
  }
  if (IsPlainWord(Phrase)) {
    // Nothing to normalise and no phrase around it: the word decliner alone gives the same.
    Context.DottedAbbrev.clear();
    return DeclineWord(Context, Phrase, CaseNumber, IsAppointment, false).Word;
  }
  return PhraseDecliner(Context, Phrase, CaseNumber, IsAppointment).Decline();
}

std::u16string DeclineAppointment(CallContext& Context, std::u16string_view Phrase,
                                  int CaseNumber) {
  return DeclinePhrase(Context, Phrase, CaseNumber, true);
}

}  // namespace nuvar::detail
