// Job titles and department names put into a case.
//
// «Главный специалист отдела кадров» becomes «Главного специалиста отдела кадров»: the leading
// adjectives and the head noun are declined, and the dependent tail (genitive attributes,
// prepositional phrases, numbers, abbreviations, brackets) is copied as written. The phrase is
// first normalised: a blank after punctuation, none around hyphens, single blanks between words.
#pragma once

#include <string>
#include <string_view>

namespace nuvar::detail {

struct CallContext;

// A single word with no blank, control character, full stop, comma, bracket or hyphen in it:
// as a phrase it is declined by the word rules alone.
bool IsPlainWord(std::u16string_view Phrase);

// A job title in the given case. Throws DeclensionError (ResultCode::InvalidCase) for a case
// outside 1..6.
std::u16string DeclineAppointment(CallContext& Context, std::u16string_view Phrase, int CaseNumber);

// A job title (IsAppointment true) or a department name (false) in the given case. A title is
// cut at every " - " into parts declined on their own («Главный инженер - начальник отдела»);
// in a department name the blanks around the hyphen go and the two words form one hyphenated
// word. Throws DeclensionError (ResultCode::InvalidCase) for a case outside 1..6.
std::u16string DeclinePhrase(CallContext& Context, std::u16string_view Phrase, int CaseNumber,
                             bool IsAppointment);

// A blank after every full stop and comma (except inside numbers such as «1,5» and before a
// comma) and before every opening bracket: «Зам.директора» becomes «Зам. директора».
std::u16string SpacePunctuation(std::u16string_view Text);

// The text trimmed, with the blanks and control characters around every occurrence of C
// removed: with a hyphen «Инженер -программист» becomes «Инженер-программист»; with a blank
// every run of blanks becomes one.
std::u16string TrimAroundChar(std::u16string_view Text, char16_t C);

// An ordinal number written with digits: «2-й», «3-ий», «5-ый», «2-я», «2-ое», «1-го».
bool IsOrdinalNumber(std::u16string_view Word);

// The ordinal number in the given case, its number in plain decimal: «3-й» gives «3-его»,
// «2-я» gives «2-ой». In a department name the masculine and neuter accusative is the
// nominative. Word must pass IsOrdinalNumber.
std::u16string DeclineOrdinalNumber(CallContext& Context, std::u16string_view Word, int CaseNumber,
                                    bool IsAppointment);

// A hyphen abbreviation with the ending of its declined expansion: «нач-к» with «начальника»
// gives «нач-ка». The part after the hyphen is found again at the end of the expansion; when it
// is not there the abbreviation stays as written.
std::u16string MergeHyphenAbbreviation(std::u16string_view Abbreviation,
                                       std::u16string_view DeclinedExpansion);

}  // namespace nuvar::detail
