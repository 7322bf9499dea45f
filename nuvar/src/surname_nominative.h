// Rebuilding the nominative of a surname that stands in a known oblique case.
//
// Declension gives case endings to adjectival surnames (-ый, -ий, -ой), possessive ones (-ов,
// -ин), nouns in -а, -я, -ь and nouns with a fleeting vowel (-ок, -ец). Here the case and the sex
// are already known, and the table chosen by them reads the last letters of the oblique form and
// says how to put the nominative back. Many foreign surnames in a vowel do not decline; where the
// ending could not have come from a Russian noun in that case (Модильяни as a genitive, Камю as
// an accusative), the word stays as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "call_context.h"
#include "nominative_rules.h"

namespace nuvar::detail {

// A man's / a woman's surname in case Case (0..6) turned back into the nominative and capitalised.
// FirstPart marks the part of a hyphenated surname before the hyphen.
std::u16string NominativeLastNameM(const CallContext& Context, std::u16string_view LastName,
                                   int Case, bool FirstPart);
std::u16string NominativeLastNameW(const CallContext& Context, std::u16string_view LastName,
                                   int Case, bool FirstPart);

// Georgian, Greek, Lithuanian, Romanian and similar surnames (-швили, -дзе, -иа, -айте, -еске ...)
// and very short ones do not decline, so they already stand in the nominative. Word is lower-cased.
bool HasForeignEnding(std::u16string_view Word);

// For the men's forms in -ого/-ому: which of -ый, -ий, -ой the nominative had (Толстого →
// Толстый, Крутого → Крутой, Горького → Горький, Донского → Донской).
NominativeEdit RestoreAdjectiveEnding(const WordEnd& Word, std::size_t Ending);

// For the men's forms in -ца/-цу/-це: whether the nominative had a fleeting "е" before "ц"
// (Кравца → Кравец, Стрельца → Стрелец, but Швеца → Швец).
NominativeEdit RestoreFleetingVowel(const WordEnd& Word, std::size_t Ending);

}  // namespace nuvar::detail
