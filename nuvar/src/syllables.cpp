#include "syllables.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

#include "name_parsing.h"
#include "text.h"

namespace nuvar::detail {

namespace {

constexpr int64_t WeightCeiling = std::numeric_limits<int32_t>::max();

// Weights above this sum are not syllabic names.
constexpr int64_t SyllabicWeightLimit = 4300;
// A syllabic name has at most this many syllables in all.
constexpr int MaxSyllables = 6;

// Endings of Russian surnames: a name with one of them is not syllabic. Compared as written,
// so a surname in capitals (ИВАНОВ) is not ruled out by them.
constexpr std::array<std::u16string_view, 6> SurnameEndings2 = {u"ов", u"ев", u"ёв",
                                                                u"ин", u"ая", u"яя"};
constexpr std::array<std::u16string_view, 6> SurnameEndings3 = {u"ова", u"ева", u"ёва",
                                                                u"ина", u"ска", u"цка"};

char16_t SonorityClass(char16_t Lower) {
  if (CharInStr(Lower, u"аеиоуыэюя")) return u'3';
  if (CharInStr(Lower, u"йлмнр")) return u'2';
  if (CharInStr(Lower, u"бвгджзкпстфхцчшщ")) return u'1';
  return 0;  // ъ, ь
}

// Divides one word without hyphens.
class SyllableSplitter {
 public:
  explicit SyllableSplitter(std::u16string_view Word)
      : word_(Word), lower_(LowerCase(Word)), pattern_(SonorityPattern(lower_)) {}

  std::u16string Split() {
    boundaries_ = VowelCount(word_) - 1;
    if (boundaries_ < 1) return std::u16string(word_);
    while (boundaries_ != 0 && letter_ <= word_.size()) {
      const size_t OldPos = pos_, OldQ = letter_;
      Step();
      if (letter_ <= word_.size() && !IsRussianLetter(L(letter_))) Take();
      // A pattern that has run out while letters remain would not move on any more.
      if (pos_ == OldPos && letter_ == OldQ) break;
    }
    if (letter_ <= word_.size()) result_ += word_.substr(letter_ - 1);
    return result_;
  }

 private:
  // One look at the sonority of the current and the next sound; 1-based positions, past the
  // end reading as 0, lower than every class.
  void Step() {
    const char16_t A = Pat(pos_), B = Pat(pos_ + 1);
    if (A < B) {
      // Rising sonority: the sound belongs to the syllable being built.
      Take();
      ++pos_;
    } else if (A == B && A == u'1') {
      if (pos_ == 1) {
        Take();
        ++pos_;
      } else if (L(letter_) == L(letter_ + 1)) {
        // A doubled consonant is divided: Ан-на.
        Take();
        Close();
      } else if (vowel_) {
        Close();
        Take();
      } else {
        Take();
        ++pos_;
      }
    } else if (A == B && A == u'2') {
      if (Pat(pos_ + 1) < Pat(pos_ + 2)) {
        Take();
        Close();
      } else {
        ++pos_;
      }
    } else if (A == B && A == u'3') {
      // Two vowels in a row belong to two syllables: Нгу-ен.
      Take();
      Close();
    } else if (A > B) {
      Take();
      if (L(letter_) == u'й') {
        Take();
        Close();
        ++pos_;
        return;
      }
      const char16_t C = Pat(pos_ + 1), D = Pat(pos_ + 2);
      if (C >= D) {
        ++pos_;
      } else if (L(letter_ + 1) == u'ь' && letter_ > 2 && !CharInStr(L(letter_ + 2), Vowels) &&
                 C != u'1') {
        Take();
        Close();
        ++pos_;
      } else if (vowel_) {
        Close();
      } else {
        ++pos_;
      }
    }
  }

  // Moves the next letter into the syllable; a hard or soft sign stays with the letter before.
  void Take() {
    while (letter_ <= word_.size()) {
      result_ += word_[letter_ - 1];
      if (CharInStr(L(letter_), Vowels)) vowel_ = true;
      ++letter_;
      if (!CharInStr(L(letter_), u"ъь")) break;
    }
  }

  // Ends the syllable, once it holds a vowel and while boundaries remain to be placed.
  void Close() {
    if (boundaries_ > 0 && vowel_ && !result_.ends_with(u'-')) {
      result_ += u'-';
      --boundaries_;
      ++pos_;
      vowel_ = false;
    }
  }

  char16_t L(size_t I) const { return I >= 1 && I <= lower_.size() ? lower_[I - 1] : char16_t{0}; }
  char16_t Pat(size_t I) const {
    return I >= 1 && I <= pattern_.size() ? pattern_[I - 1] : char16_t{0};
  }

  std::u16string_view word_;  // the word as given
  std::u16string lower_;      // the word in lower case
  std::u16string pattern_;
  std::u16string result_;  // the word with its syllables hyphenated so far
  int boundaries_ = 0;
  bool vowel_ = false;  // a vowel has been taken since the last boundary
  size_t pos_ = 1;      // position in the sonority pattern
  size_t letter_ = 1;   // position in the word
};

int64_t SaturatingAdd(int64_t A, int64_t B) {
  return std::min(A + B, WeightCeiling);
}

int64_t SaturatingMul(int64_t A, int64_t B) {
  if (A != 0 && B > WeightCeiling / A) return WeightCeiling;
  return std::min(A * B, WeightCeiling);
}

// The sonority pattern of a syllable read as a decimal number.
int64_t PatternValue(std::u16string_view Syllable) {
  int64_t Value = 0;
  for (char16_t Digit : SonorityPattern(Syllable))
    Value = SaturatingAdd(SaturatingMul(Value, 10), Digit - u'0');
  return Value;
}

bool EndsWithAny(std::u16string_view Word, std::span<const std::u16string_view> Endings) {
  for (std::u16string_view Ending : Endings)
    if (Word.ends_with(Ending)) return true;
  return false;
}

bool HasVowelOrIsEmpty(std::u16string_view Part) {
  return Part.empty() || VowelCount(Part) > 0;
}

}  // namespace

std::u16string SonorityPattern(std::u16string_view S) {
  std::u16string Pattern;
  for (char16_t Ch : S) {
    char16_t Lower = LowerChar(Ch);
    if (Lower == u'ё') Lower = u'е';
    if (!IsRussianLetter(Lower)) continue;
    if (const char16_t Class = SonorityClass(Lower)) Pattern += Class;
  }
  return Pattern;
}

std::u16string SplitSyllables(std::u16string_view Word) {
  std::u16string Result;
  while (true) {
    const size_t Hyphen = Word.find(u'-');
    Result += SyllableSplitter(Word.substr(0, Hyphen)).Split();
    if (Hyphen == std::u16string_view::npos) return Result;
    Result += u"--";
    Word.remove_prefix(Hyphen + 1);
  }
}

bool HasObliqueEnding(std::u16string_view S) {
  return (!S.empty() && CharInStr(S.back(), ObliqueEndings)) || S.ends_with(u"ом") ||
         S.ends_with(u"ем");
}

int32_t WordSyllableWeight(std::u16string_view Word, bool SkipLast) {
  if (Word.empty()) return 0;
  const std::u16string Divided = SplitSyllables(Word);
  std::vector<std::u16string_view> Syllables;
  std::u16string_view Rest = Divided;
  while (true) {
    const size_t Hyphen = Rest.find(u'-');
    Syllables.push_back(Rest.substr(0, Hyphen));
    if (Hyphen == std::u16string_view::npos) break;
    Rest.remove_prefix(Hyphen + 1);
  }
  if (SkipLast) Syllables.pop_back();
  int64_t Weight = 0;
  for (size_t K = 1; K <= Syllables.size(); ++K) {
    const auto Cube = SaturatingMul(SaturatingMul(K, K), K);
    Weight = SaturatingAdd(Weight, SaturatingMul(PatternValue(Syllables[K - 1]), Cube));
  }
  return static_cast<int32_t>(Weight);
}

bool IsSyllabicName(std::u16string_view LastName, std::u16string_view FirstName,
                    std::u16string_view MiddleName) {
  if (LastName.size() > 2 && EndsWithAny(LastName, SurnameEndings2)) return false;
  if (LastName.size() > 3 && EndsWithAny(LastName, SurnameEndings3)) return false;
  if (!HasVowelOrIsEmpty(LastName) || VowelCount(FirstName) == 0 || !HasVowelOrIsEmpty(MiddleName))
    return false;
  // A name that looks like an oblique case (Кима Ена Сона) has gained an ending: it may have one
  // syllable fewer, and each word is weighed without its last syllable.
  const bool Oblique = HasObliqueEnding(MiddleName.empty() ? FirstName : MiddleName);
  const int Syllables =
      SyllableCount(LastName) + SyllableCount(FirstName) + SyllableCount(MiddleName);
  if (Syllables > MaxSyllables - (Oblique ? 1 : 0)) return false;

  std::u16string Joined(LastName);
  Joined += u' ';
  Joined += FirstName;
  Joined += u' ';
  Joined += MiddleName;
  FullNameParts Parts = SplitFIO(Joined);
  // Two words only: the second is taken as a first name and a patronymic of one syllable each
  // (Ким Нгуен as Ким Нгу ен).
  if (Parts.MiddleName.empty()) {
    const size_t Boundary = SplitSyllables(Parts.FirstName).find(u'-');
    if (Boundary != std::u16string::npos) {
      Parts.MiddleName = Parts.FirstName.substr(Boundary);
      Parts.FirstName.resize(Boundary);
    }
  }
  const int64_t Sum = int64_t{WordSyllableWeight(Parts.LastName, Oblique)} +
                      WordSyllableWeight(Parts.FirstName, Oblique) +
                      WordSyllableWeight(Parts.MiddleName, Oblique);
  return Sum <= SyllabicWeightLimit;
}

}  // namespace nuvar::detail
