#include "text.h"

#include <algorithm>

#include "platform.h"

namespace nuvar::detail {

namespace {

// Moves over the words of S, calling OnWord(position0, length) for each; stops when it returns
// false.
template <class OnWord>
void ScanWords(std::u16string_view S, std::u16string_view Delims, OnWord onWord) {
  size_t I = 0;
  while (I < S.size()) {
    while (I < S.size() && CharInStr(S[I], Delims)) ++I;
    if (I >= S.size()) break;
    const size_t Start = I;
    while (I < S.size() && !CharInStr(S[I], Delims)) ++I;
    if (!onWord(Start, I - Start)) return;
  }
}

}  // namespace

bool IsRussianLetter(char16_t Ch) {
  if (Ch >= u'A' && Ch <= u'Z') Ch = static_cast<char16_t>(Ch + 32);
  return CharInStr(Ch, RussianLetters);
}

char16_t LowerOtherChar(char16_t Ch) {
  if (Ch >= 0x0400 && Ch <= 0x040F) return static_cast<char16_t>(Ch + 0x50);
  return SystemLowerChar(Ch);
}

char16_t UpperOtherChar(char16_t Ch) {
  if (Ch >= 0x0400 && Ch <= 0x040F) return Ch;
  if (Ch >= 0x0450 && Ch <= 0x045F) return static_cast<char16_t>(Ch - 0x50);
  return SystemUpperChar(Ch);
}

std::u16string LowerCase(std::u16string_view S) {
  std::u16string Result(S);
  for (char16_t& Ch : Result) Ch = LowerChar(Ch);
  return Result;
}

std::u16string UpperCase(std::u16string_view S) {
  std::u16string Result(S);
  for (char16_t& Ch : Result) Ch = UpperChar(Ch);
  return Result;
}

std::u16string_view TrimView(std::u16string_view S) {
  size_t First = 0;
  size_t Last = S.size();
  while (First < Last && S[First] <= 32) ++First;
  while (Last > First && S[Last - 1] <= 32) --Last;
  return S.substr(First, Last - First);
}

std::u16string Trim(std::u16string_view S) {
  return std::u16string(TrimView(S));
}

int WordCount(std::u16string_view S, std::u16string_view Delims) {
  int Count = 0;
  ScanWords(S, Delims, [&](size_t, size_t) {
    ++Count;
    return true;
  });
  return Count;
}

int WordPosition(int N, std::u16string_view S, std::u16string_view Delims) {
  if (N < 1) return 0;
  int Count = 0;
  int Position = 0;
  ScanWords(S, Delims, [&](size_t Start, size_t) {
    if (++Count < N) return true;
    Position = static_cast<int>(Start) + 1;
    return false;
  });
  return Position;
}

std::u16string ExtractWord(int N, std::u16string_view S, std::u16string_view Delims) {
  const int Position = WordPosition(N, S, Delims);
  if (Position == 0) return {};
  size_t End = static_cast<size_t>(Position) - 1;
  while (End < S.size() && !CharInStr(S[End], Delims)) ++End;
  return std::u16string(S.substr(Position - 1, End - (Position - 1)));
}

std::vector<std::u16string_view> SplitWords(std::u16string_view S, std::u16string_view Delims) {
  std::vector<std::u16string_view> Words;
  if (Delims.size() == 1) {
    // Phrases are cut at blanks and words at hyphens: one delimiter, searched for directly. The
    // list is made as long as it can get at once rather than grown word by word.
    Words.reserve(static_cast<size_t>(std::count(S.begin(), S.end(), Delims[0])) + 1);
    for (size_t Start = 0; Start < S.size();) {
      const size_t End = std::min(S.find(Delims[0], Start), S.size());
      if (End > Start) Words.push_back(S.substr(Start, End - Start));
      Start = End + 1;
    }
    return Words;
  }
  ScanWords(S, Delims, [&](size_t Start, size_t Length) {
    Words.push_back(S.substr(Start, Length));
    return true;
  });
  return Words;
}

std::u16string ReplaceAll(std::u16string_view S, std::u16string_view From, std::u16string_view To) {
  if (From.empty()) return std::u16string(S);
  // Built anew rather than edited in place, so a text full of matches stays linear.
  std::u16string Result;
  Result.reserve(S.size());
  size_t Start = 0;
  for (size_t At = S.find(From); At != std::u16string_view::npos; At = S.find(From, Start)) {
    Result += S.substr(Start, At - Start);
    Result += To;
    Start = At + From.size();
  }
  Result += S.substr(Start);
  return Result;
}

namespace {

// Upper-cases the first character of every word of a lower-cased text, in place. One pass: every
// declined name comes through here, and its letters lie above every delimiter.
void UpperWordStarts(std::u16string& Lower, std::u16string_view Delims) {
  const char16_t HighestDelim =
      Delims.empty() ? 0 : *std::max_element(Delims.begin(), Delims.end());
  bool AtWordStart = true;
  for (char16_t& Ch : Lower) {
    const bool IsDelim = Ch <= HighestDelim && CharInStr(Ch, Delims);
    if (AtWordStart && !IsDelim) Ch = UpperChar(Ch);
    AtWordStart = IsDelim;
  }
}

}  // namespace

std::u16string CapitalizeWords(std::u16string_view S, std::u16string_view Delims) {
  std::u16string Result = LowerCase(S);
  UpperWordStarts(Result, Delims);
  return Result;
}

std::u16string CapitalizeName(std::u16string_view S) {
  std::u16string Lower = LowerCase(S);
  // Particles of foreign surnames are written in lower case when they stand alone.
  if (Lower == u"фон" || Lower == u"де") return Lower;
  // Every declined name passes here: lower-case it once, not twice.
  UpperWordStarts(Lower, NameDelims);
  return Lower;
}

std::u16string DeleteChar(std::u16string_view S, char16_t Ch) {
  std::u16string Result;
  Result.reserve(S.size());
  for (char16_t C : S)
    if (C != Ch) Result.push_back(C);
  return Result;
}

std::u16string DeleteSpaces(std::u16string_view S) {
  return DeleteChar(S, u' ');
}

int VowelCount(std::u16string_view S) {
  int Count = 0;
  for (char16_t Ch : S)
    if (CharInStr(LowerChar(Ch), Vowels)) ++Count;
  return Count;
}

int SyllableCount(std::u16string_view S) {
  return VowelCount(S);
}

const std::u16string& CaseEndingTable::operator[](int CaseNumber) const {
  static const std::u16string None;
  return IsInRange(1, 6, CaseNumber) ? endings_[CaseNumber - 1] : None;
}

void CaseEndingTable::Set(int CaseNumber, std::u16string_view Ending) {
  if (IsInRange(1, 6, CaseNumber)) endings_[CaseNumber - 1] = Ending;
}

void SetCaseEndings(CaseEndingTable& CaseEndings, std::u16string_view E1, std::u16string_view E2,
                    std::u16string_view E3, std::u16string_view E4, std::u16string_view E5,
                    std::u16string_view E6) {
  // Assigned in place: the six strings keep their storage from one word to the next.
  const std::array<std::u16string_view, 6> Endings = {E1, E2, E3, E4, E5, E6};
  for (size_t I = 0; I < Endings.size(); ++I) CaseEndings.endings_[I].assign(Endings[I]);
}

void ClearCaseEndings(CaseEndingTable& CaseEndings) {
  for (std::u16string& Ending : CaseEndings.endings_) Ending.clear();
}

}  // namespace nuvar::detail
