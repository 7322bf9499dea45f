#include "departments.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "call_context.h"
#include "dictionary.h"
#include "errors.h"
#include "grammar.h"
#include "text.h"
#include "title_words.h"
#include "titles.h"

namespace nuvar::detail {
namespace {

// The first word of a text cut at blanks (as ExtractWord(1, Text, " ")), without a copy.
std::u16string_view FirstBlankWord(std::u16string_view Text) {
  const size_t Start = std::min(Text.find_first_not_of(u' '), Text.size());
  const size_t End = std::min(Text.find(u' ', Start), Text.size());
  return Text.substr(Start, End - Start);
}

// Whether the first eight letters make a form of «заведующий» («заведующая», «заведующему»):
// the head of a department governs it in the instrumental («заведующий кафедрой»).
bool IsHeadOfDepartment(std::u16string_view Word) {
  return LowerCase(Word.substr(0, 8)) == u"заведующ";
}

// How many of the title's last words repeat the beginning of the declined department name:
// «Начальник отдела» and «Отдел кадров» overlap in «отдела» (genitive), «Заведующий кафедрой»
// and «Кафедра математики» in «кафедрой» (instrumental). At most OfficeWordCount words, the
// number of words of the department as written. 0 when none.
size_t OfficeOverlap(std::u16string_view Title, const std::vector<std::u16string_view>& TitleWords,
                     std::u16string_view Declined, size_t OfficeWordCount) {
  const std::vector<std::u16string_view> OfficeWords = SplitWords(Declined, u" ");
  // Beyond the words of the declined name no overlap can match: the title's part would have
  // more words than the whole name.
  const size_t NMin = std::min({OfficeWordCount, OfficeWords.size(), TitleWords.size()});
  // The largest overlap wins, so the longest is tried first.
  for (size_t I = NMin; I >= 1; --I) {
    const std::u16string_view Last = OfficeWords[I - 1];
    const size_t End = Last.data() + Last.size() - Declined.data();
    const std::u16string_view OfficeStart = TrimView(Declined.substr(0, End));
    const std::u16string_view TitleEnd =
        Title.substr(TitleWords[TitleWords.size() - I].data() - Title.data());
    if (OfficeStart == TitleEnd) return I;
  }
  return 0;
}

// Whether one of the title's last Count words may be the first word of the declined department,
// so that the two can overlap. A plain first word that stays a word of its own keeps all but
// its last few letters when declined; otherwise the answer is yes, as it cannot be told
// without declining.
bool MayOverlap(const std::vector<std::u16string_view>& TitleWords, size_t Count,
                std::u16string_view Department) {
  const std::u16string_view Body = TrimView(Department);
  const std::u16string_view First = Body.substr(0, Body.find(u' '));
  const std::u16string_view After = Body.substr(First.size());
  const size_t NextSign = After.find_first_not_of(u' ');
  // A hyphen after the blanks joins the first word with the next one («Отдел - филиал»).
  if (!IsPlainWord(First) || (NextSign != std::u16string_view::npos && After[NextSign] == u'-')) {
    return true;
  }
  const std::u16string_view Kept =
      First.substr(0, First.size() - std::min(First.size(), MaxLettersCut));
  for (size_t I = TitleWords.size() - std::min(Count, TitleWords.size()); I < TitleWords.size();
       ++I) {
    if (TitleWords[I].starts_with(Kept)) return true;
  }
  return false;
}

// The case the title's last word governs when it is itself a word of the department in the
// genitive or the instrumental («Начальник отдела» with «Кадровый отдел»); 0 when it is not.
int GovernedCaseOfLastWord(CallContext& Context, std::u16string_view LastWord,
                           std::u16string_view Office) {
  for (std::u16string_view Rest = Office; !Rest.empty();) {
    const std::u16string_view Word = FirstBlankWord(Rest);
    if (Word.empty()) break;
    Rest = Rest.substr(Word.data() + Word.size() - Rest.data());
    // A plain word keeps all but its last few letters in every case: a title word that does
    // not begin with them is none of its forms, and the word need not be declined to tell.
    const size_t Kept = Word.size() - std::min(Word.size(), MaxLettersCut);
    if (IsPlainWord(Word) && !LastWord.starts_with(Word.substr(0, Kept))) continue;
    if (DeclineOffice(Context, Word, kGenitive) == LastWord) return kGenitive;
    if (DeclineOffice(Context, Word, kInstrumental) == LastWord) return kInstrumental;
  }
  return 0;
}

}  // namespace

std::u16string DeclineOffice(CallContext& Context, std::u16string_view Office, int CaseNumber) {
  return DeclinePhrase(Context, Office, CaseNumber, false);
}

std::u16string DeclineFullAppointment(CallContext& Context, std::u16string_view Appointment,
                                      std::u16string_view Office, int CaseNumber) {
  CheckCaseNumber(CaseNumber);

  // Inside a phrase the department is written with a small letter («учителя средней школы»),
  // except an abbreviation («ООО Ромашка») and the names listed in "OfficeNoLowerCase".
  std::u16string Department(Office);
  const std::u16string_view FirstWord = FirstBlankWord(Department);
  if (!Department.empty() && !IsAbbreviation(FirstWord, 2) &&
      !Context.Dic().Present(FirstWord, Section::OfficeNoLowerCase)) {
    Department[0] = LowerChar(Department[0]);
  }

  // The department in the cases a title may govern, each worked out once.
  std::optional<std::u16string> DeclinedOffice[2];
  auto Declined = [&](int GovernedCase) -> const std::u16string& {
    std::optional<std::u16string>& Slot = DeclinedOffice[GovernedCase == kGenitive ? 0 : 1];
    if (!Slot) Slot = DeclineOffice(Context, Department, GovernedCase);
    return *Slot;
  };

  std::u16string Title = ReplaceAll(Appointment, u".", u". ");
  std::vector<std::u16string_view> TitleWords = SplitWords(Title, u" ");
  const size_t DepartmentWords = WordCount(Department, u" ");
  size_t OverlapWords = 0;
  if (MayOverlap(TitleWords, DepartmentWords, Department)) {
    OverlapWords = OfficeOverlap(Title, TitleWords, Declined(kGenitive), DepartmentWords);
    if (OverlapWords == 0)
      OverlapWords = OfficeOverlap(Title, TitleWords, Declined(kInstrumental), DepartmentWords);
  }
  if (OverlapWords > 0) {
    Title = Trim(std::u16string_view(Title).substr(
        0, TitleWords[TitleWords.size() - OverlapWords].data() - Title.data()));
    TitleWords = SplitWords(Title, u" ");
  }

  const std::u16string_view LastWord =
      TitleWords.empty() ? std::u16string_view() : TitleWords.back();
  int GovernedCase = GovernedCaseOfLastWord(Context, LastWord, Department);
  size_t TitleWordsKept = TitleWords.size();
  if (GovernedCase != 0) {
    if (TitleWordsKept > 0) --TitleWordsKept;  // the department names it again
  } else {
    GovernedCase = kGenitive;
  }
  if (TitleWordsKept >= 1 && IsHeadOfDepartment(TitleWords[TitleWordsKept - 1]))
    GovernedCase = kInstrumental;

  if (TitleWordsKept < 1) return Declined(GovernedCase);
  std::u16string Kept;
  for (size_t I = 0; I < TitleWordsKept; ++I) {
    Kept += TitleWords[I];
    Kept += u' ';
  }
  std::u16string Result = DeclineAppointment(Context, Kept, CaseNumber);
  Result += u' ';
  Result += Declined(GovernedCase);
  return Result;
}

}  // namespace nuvar::detail
