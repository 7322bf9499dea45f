#include "dictionary.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dictionary_file.h"
#include "text.h"
#include "utf8.h"

namespace nuvar::detail {

namespace {

// The table of sections is indexed by Section: its rows must follow the enumeration's order.
constexpr bool SectionsInOrder() {
  for (size_t I = 0; I < Sections.size(); ++I)
    if (static_cast<size_t>(Sections[I].Id) != I) return false;
  return true;
}
static_assert(SectionsInOrder());

SectionEntries MakeSectionList(std::vector<std::u16string> Entries, bool HasMasks) {
  // Entries are lower case, so ordering by code units ignores letter case. Masks are collected
  // once here rather than on every lookup.
  std::sort(Entries.begin(), Entries.end());
  Entries.erase(std::unique(Entries.begin(), Entries.end()), Entries.end());
  SectionEntries List;
  if (HasMasks)
    for (const std::u16string& Entry : Entries)
      if (Entry.starts_with(u'*')) List.Masks.push_back(Entry.substr(1));
  List.Entries = std::move(Entries);
  return List;
}

}  // namespace

bool SectionEntries::Contains(std::u16string_view Entry) const {
  return std::binary_search(Entries.begin(), Entries.end(), Entry);
}

ExceptionDictionary::ExceptionDictionary(std::u16string FileName, DictionarySettings Settings)
    : fileName_(std::move(FileName)), settings_(Settings) {
  if (fileName_.empty()) return;
  const std::optional<std::string> Bytes = ReadFileBytes(Utf16ToUtf8(fileName_));
  if (!Bytes) return;
  const std::vector<std::u16string> Lines = SplitLines(DecodeDictionaryText(*Bytes));
  for (size_t I = 0; I < Sections.size(); ++I)
    lists_[I] = MakeSectionList(ReadSection(Lines, Sections[I].Name), Sections[I].HasMasks);
  loaded_ = true;
}

bool ExceptionDictionary::Present(std::u16string_view AnyWord, Section Which) const {
  if (fileName_.empty()) return false;
  const SectionEntries& List = SectionList(Which);
  if (List.Entries.empty()) return false;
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
  if (List.Contains(Word)) return true;
  // A mask "*ых" stands for every word ending in "ых"; the mask "**" for every word.
  return std::any_of(List.Masks.begin(), List.Masks.end(), [&](const std::u16string& Mask) {
    return Mask == u"*" || Word.ends_with(Mask);
  });
}

std::u16string ExceptionDictionary::GetRightPart(std::u16string_view LeftPart,
                                                 Section Which) const {
  std::u16string Word = LowerCase(LeftPart);
  for (const std::u16string& Entry : SectionList(Which).Entries) {
    const size_t Equals = Entry.find(u'=');
    if (Equals == std::u16string::npos) continue;
    if (Trim(std::u16string_view(Entry).substr(0, Equals)) == Word)
      return Trim(std::u16string_view(Entry).substr(Equals + 1));
  }
  return Word;
}

int ExceptionDictionary::AccentInfo(std::u16string_view AnyWord) const {
  const std::u16string Word = LowerCase(AnyWord);
  std::vector<size_t> VowelPositions;
  for (size_t I = 0; I < Word.size(); ++I)
    if (CharInStr(Word[I], Vowels)) VowelPositions.push_back(I);
  // The first vowel from the left whose marked form is listed decides.
  for (size_t K = 0; K < VowelPositions.size(); ++K) {
    std::u16string Marked = Word;
    const size_t At = VowelPositions[K] + (settings_.AccentPosition ? 1 : 0);
    Marked.insert(Marked.begin() + static_cast<std::ptrdiff_t>(At), settings_.AccentSymbol);
    if (Present(Marked, Section::Accent)) return K + 1 == VowelPositions.size() ? 1 : 2;
  }
  return 0;
}

DictionaryHolder::DictionaryHolder(DictionaryLocation Location)
    : settings_(Location.Settings),
      current_(
          std::make_shared<const ExceptionDictionary>(std::move(Location.FileName), settings_)) {}

std::shared_ptr<const ExceptionDictionary> DictionaryHolder::Snapshot() const {
  std::lock_guard Lock(snapshotMutex_);
  return current_;
}

void DictionaryHolder::SwapIn(std::shared_ptr<const ExceptionDictionary> Dic) {
  std::shared_ptr<const ExceptionDictionary> Old;
  {
    std::lock_guard Lock(snapshotMutex_);
    Old = std::exchange(current_, std::move(Dic));
  }
  // Old is freed here, outside the lock, unless a running call still holds it.
}

bool DictionaryHolder::SetDictionary(std::u16string FileName) {
  std::lock_guard Reload(reloadMutex_);
  auto Dic = std::make_shared<const ExceptionDictionary>(std::move(FileName), settings_);
  const bool Loaded = Dic->Loaded();
  SwapIn(std::move(Dic));
  return Loaded;
}

bool DictionaryHolder::UpdateExceptions() {
  std::lock_guard Reload(reloadMutex_);
  auto Dic = std::make_shared<const ExceptionDictionary>(Snapshot()->FileName(), settings_);
  const bool Loaded = Dic->Loaded();
  SwapIn(std::move(Dic));
  return Loaded;
}

DictionaryHolder& ExceptionDic() {
  static DictionaryHolder Holder(FindExceptionsFile());
  return Holder;
}

}  // namespace nuvar::detail
