#include "syllables.h"

#include <gtest/gtest.h>

#include "name_test_support.h"

namespace nuvar::detail {
namespace {

using namespace testing;

TEST(SonorityPattern, ClassesEveryRussianLetter) {
  const std::pair<std::string_view, std::string_view> Cases[] = {
      {"Александр", "323113212"},
      {"Игорь", "3132"},  // the soft sign has no class
      {"ЁЖИК", "3131"},   // ё is read as е, capitals are lower-cased
      {"Жан-Поль", "132132"},
      {"Smith 7", ""},  // not Russian letters
      {"", ""},
  };
  for (const auto& [Word, Pattern] : Cases) {
    SCOPED_TRACE(Word);
    EXPECT_EQ(U8(SonorityPattern(U16(Word))), Pattern);
  }
}

TEST(SplitSyllables, DividesBySonority) {
  const std::pair<std::string_view, std::string_view> Cases[] = {
      {"Александр", "А-ле-ксандр"},
      {"Иванович", "И-ва-но-вич"},
      {"Татьяна", "Та-тья-на"},
      {"Игорь", "И-горь"},
      {"Шевченко", "Ше-вчен-ко"},
      {"Нгуен", "Нгу-ен"},
      {"Жан-Поль", "Жан--Поль"},
      {"Ким", "Ким"},
      {"Анна", "Ан-на"},
      {"", ""},
      {"-", "--"},
      {"ббб", "ббб"},
  };
  for (const auto& [Word, Divided] : Cases) {
    SCOPED_TRACE(Word);
    EXPECT_EQ(U8(SplitSyllables(U16(Word))), Divided);
  }
}

TEST(SplitSyllables, EndsOnLettersAndSignsTheRulesDoNotCover) {
  // Strings of signs, foreign letters and digits between vowels must still come to an end, and
  // so must a word whose sonority pattern runs out before its letters do (аетййлтялое).
  for (std::u16string_view Word :
       {u"аетййлтялое", u"аьььььа", u"ааааааааааа", u"аzzzzzzа", u"а1а2а3а", u"йййаййййаййй",
        u"ъаъаъаъ", u"рррарррарррр", u"a\xD800\xDC00а\xDFFFаа"}) {
    const std::u16string Divided = SplitSyllables(Word);
    EXPECT_GE(Divided.size(), Word.size());
  }
}

TEST(WordSyllableWeight, WeighsLaterSyllablesMore) {
  struct Case {
    std::string_view Word;
    bool SkipLast;
    int32_t Weight;
  };
  for (const Case& C : {
           Case{"Нгуен", false, 213 * 1 + 32 * 8},
           Case{"Жан-Поль", false, 132 + 0 * 8 + 132 * 27},
           Case{"Ким", false, 132},
           Case{"Ким", true, 0},
           Case{"Нгуен", true, 213},
           Case{"", false, 0},
       }) {
    SCOPED_TRACE(C.Word);
    EXPECT_EQ(WordSyllableWeight(U16(C.Word), C.SkipLast), C.Weight);
  }
}

TEST(WordSyllableWeight, SaturatesInsteadOfOverflowing) {
  const std::u16string Long(200, u'б');
  EXPECT_EQ(WordSyllableWeight(Long + u"а", false), INT32_MAX);
}

TEST(IsSyllabicName, TellsShortSyllabicNamesFromRussianOnes) {
  struct Case {
    std::string_view LastName, FirstName, MiddleName;
    bool Syllabic;
  };
  for (const Case& C : {
           Case{"Ким", "Ен", "Сон", true}, Case{"Пак", "Тон", "Ки", true},
           Case{"Ким", "Нгуен", "", true},  // Нгу + ен
           Case{"Ким", "Ира", "", true},    // looks oblique: every last syllable dropped
           Case{"Иванов", "Иван", "Иванович", false},
           Case{"Ли", "Виктор", "Олегович", false},                 // seven syllables
           Case{"Шевченко", "Панас", "", false},                    // weight 9664
           Case{"Ким", "Ен", "Сн", false},                          // a part without a vowel
           Case{"", "", "", false}, Case{"Дова", "Ли", "", false},  // a surname ending rules it out
       }) {
    SCOPED_TRACE(std::string(C.LastName) + " " + std::string(C.FirstName));
    EXPECT_EQ(IsSyllabicName(U16(C.LastName), U16(C.FirstName), U16(C.MiddleName)), C.Syllabic);
  }
}

TEST(IsSyllabicName, SurnameEndingsAreComparedAsWritten) {
  // Capitals do not match the lower-case endings, so only the weight rules ИВАНОВ out.
  EXPECT_FALSE(IsSyllabicName(u"Иванов", u"Ли", u""));
  EXPECT_FALSE(IsSyllabicName(u"ИВАНОВ", u"Ли", u""));
  EXPECT_TRUE(IsSyllabicName(u"КИМ", u"ЕН", u"СОН"));
}

}  // namespace
}  // namespace nuvar::detail
