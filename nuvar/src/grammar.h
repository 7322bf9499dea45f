// The grammatical cases and the sex of a person as the declension rules see them.
#pragma once

#include <string_view>

namespace nuvar::detail {

// Case numbers, as callers pass them.
enum CaseNumber : int {
  cnNominative = 1,
  cnGenitive = 2,
  cnDative = 3,
  cnAccusative = 4,
  cnInstrumental = 5,
  cnPrepositional = 6,
};

// The sex of a person is a one-letter string inside the library. An empty sex asks for the sex
// to be read from the patronymic; SexUnknown marks a patronymic that did not tell it.
inline constexpr std::u16string_view SexMale = u"м";
inline constexpr std::u16string_view SexFemale = u"ж";
inline constexpr std::u16string_view SexUnknown = u"unknown";

}  // namespace nuvar::detail
