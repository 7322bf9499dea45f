// Syllables of a word and the test for syllabic names.
//
// Some full names are built of short syllables rather than of a Russian surname, first name and
// patronymic (Ким Ен Сон, Пак Тон Ки). Such a name is told by the absence of Russian surname
// endings, a handful of syllables and a small "weight": each syllable's sonority pattern read as
// a number, the later syllables weighing more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nuvar::detail {

// The sonority class of each letter, as digits: 3 vowel, 2 sonorant (й л м н р), 1 other
// consonant; the hard and soft signs and anything that is not a Russian letter add nothing.
// ё counts as е. Александр gives 323113212.
std::u16string SonorityPattern(std::u16string_view S);

// The word with "-" between its syllables (А-ле-ксандр, Та-тья-на); the parts of a hyphenated
// word are divided one by one and joined by "--". A word of one syllable comes back unchanged.
std::u16string SplitSyllables(std::u16string_view Word);

// Whether the text ends like an oblique case of a name: in а, я, у, ю, е, or in -ом, -ем.
bool HasObliqueEnding(std::u16string_view S);

// Sum over the syllables k = 1, 2, ... of (the syllable's sonority pattern as a number) * k^3,
// the last syllable left out when SkipLast is set. Saturates at INT32_MAX for absurdly long
// words.
int32_t WordSyllableWeight(std::u16string_view Word, bool SkipLast);

// Whether the full name is a syllabic (East-Asian) name.
bool IsSyllabicName(std::u16string_view LastName, std::u16string_view FirstName,
                    std::u16string_view MiddleName);

}  // namespace nuvar::detail
