#include "dictionary.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dictionary_file.h"
#include "text.h"
#include "utf8.h"

namespace nuvar::detail {

namespace {

int SectionIndex(std::u16string_view Section) {
  // The rules pass the section constants themselves: recognise them without comparing text.
  for (size_t I = 0; I < Sections.size(); ++I)
    if (Sections[I].Name.data() == Section.data() && Sections[I].Name.size() == Section.size())
      return static_cast<int>(I);
  for (size_t I = 0; I < Sections.size(); ++I)
    if (Sections[I].Name == Section) return static_cast<int>(I);
  return -1;
}

TSectionList MakeSectionList(std::vector<std::u16string> Entries, bool HasMasks) {
  // Entries are lower case, so ordering by code units ignores letter case. Masks are collected
  // once here rather than on every lookup.
  std::sort(Entries.begin(), Entries.end());
  Entries.erase(std::unique(Entries.begin(), Entries.end()), Entries.end());
  TSectionList List;
  if (HasMasks)
    for (const std::u16string& Entry : Entries)
      if (Entry.starts_with(u'*')) List.Masks.push_back(Entry.substr(1));
  List.Entries = std::move(Entries);
  return List;
}

}  // namespace

bool TSectionList::Contains(std::u16string_view Entry) const {
  return std::binary_search(Entries.begin(), Entries.end(), Entry);
}

TExceptionDic::TExceptionDic(std::u16string FileName, TDictionarySettings Settings)
    : FFileName(std::move(FileName)), FSettings(Settings) {
  if (FFileName.empty()) return;
  const std::optional<std::string> Bytes = ReadFileBytes(Utf16ToUtf8(FFileName));
  if (!Bytes) return;
  const std::vector<std::u16string> Lines = SplitLines(DecodeDictionaryText(*Bytes));
  for (size_t I = 0; I < Sections.size(); ++I)
    FLists[I] = MakeSectionList(ReadSection(Lines, Sections[I].Name), Sections[I].HasMasks);
  FLoaded = true;
}

const TSectionList* TExceptionDic::SectionList(std::u16string_view Section) const {
  const int Index = SectionIndex(Section);
  return Index < 0 ? nullptr : &FLists[Index];
}

bool TExceptionDic::Present(std::u16string_view AnyWord, std::u16string_view Section) const {
  const TSectionList* List = SectionList(Section);
  if (FFileName.empty() || List == nullptr) return false;
  // Every declension looks words up several times: lower-case a name-sized word on the stack.
  std::array<char16_t, 48> Short;
  std::u16string Long;
  std::u16string_view Word;
  if (AnyWord.size() <= Short.size()) {
    std::transform(AnyWord.begin(), AnyWord.end(), Short.begin(), LowerChar);
    Word = std::u16string_view(Short.data(), AnyWord.size());
  } else {
    Long = LowerCase(AnyWord);
    Word = Long;
  }
  if (List->Contains(Word)) return true;
  // A mask "*ых" stands for every word ending in "ых"; the mask "**" for every word.
  return std::any_of(List->Masks.begin(), List->Masks.end(), [&](const std::u16string& Mask) {
    return Mask == u"*" || Word.ends_with(Mask);
  });
}

std::u16string TExceptionDic::GetRightPart(std::u16string_view LeftPart,
                                           std::u16string_view Section) const {
  std::u16string Word = LowerCase(LeftPart);
  const TSectionList* List = SectionList(Section);
  if (List == nullptr) return Word;
  for (const std::u16string& Entry : List->Entries) {
    const size_t Equals = Entry.find(u'=');
    if (Equals == std::u16string::npos) continue;
    if (Trim(std::u16string_view(Entry).substr(0, Equals)) == Word)
      return Trim(std::u16string_view(Entry).substr(Equals + 1));
  }
  return Word;
}

int TExceptionDic::AccentInfo(std::u16string_view AnyWord) const {
  const std::u16string Word = LowerCase(AnyWord);
  std::vector<size_t> VowelPositions;
  for (size_t I = 0; I < Word.size(); ++I)
    if (CharInStr(Word[I], Vowels)) VowelPositions.push_back(I);
  // The first vowel from the left whose marked form is listed decides.
  for (size_t K = 0; K < VowelPositions.size(); ++K) {
    std::u16string Marked = Word;
    const size_t At = VowelPositions[K] + (FSettings.AccentPosition ? 1 : 0);
    Marked.insert(Marked.begin() + static_cast<std::ptrdiff_t>(At), FSettings.AccentSymbol);
    if (Present(Marked, secAccent)) return K + 1 == VowelPositions.size() ? 1 : 2;
  }
  return 0;
}

TDictionaryHolder::TDictionaryHolder(TDictionaryLocation Location)
    : Settings_(Location.Settings),
      Current_(std::make_shared<const TExceptionDic>(std::move(Location.FileName), Settings_)) {}

std::shared_ptr<const TExceptionDic> TDictionaryHolder::Snapshot() const {
  std::lock_guard Lock(SnapshotMutex_);
  return Current_;
}

void TDictionaryHolder::SwapIn(std::shared_ptr<const TExceptionDic> Dic) {
  std::shared_ptr<const TExceptionDic> Old;
  {
    std::lock_guard Lock(SnapshotMutex_);
    Old = std::exchange(Current_, std::move(Dic));
  }
  // Old is freed here, outside the lock, unless a running call still holds it.
}

bool TDictionaryHolder::SetDictionary(std::u16string FileName) {
  std::lock_guard Reload(ReloadMutex_);
  auto Dic = std::make_shared<const TExceptionDic>(std::move(FileName), Settings_);
  const bool Loaded = Dic->Loaded();
  SwapIn(std::move(Dic));
  return Loaded;
}

bool TDictionaryHolder::UpdateExceptions() {
  std::lock_guard Reload(ReloadMutex_);
  auto Dic = std::make_shared<const TExceptionDic>(Snapshot()->FileName(), Settings_);
  const bool Loaded = Dic->Loaded();
  SwapIn(std::move(Dic));
  return Loaded;
}

TDictionaryHolder& ExceptionDic() {
  static TDictionaryHolder Holder(FindExceptionsFile());
  return Holder;
}

}  // namespace nuvar::detail
