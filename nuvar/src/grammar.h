// The grammatical cases and the sex of a person as the declension rules see them.
#pragma once

namespace nuvar::detail {

// Case numbers, as callers pass them.
inline constexpr int kNominative = 1;
inline constexpr int kGenitive = 2;
inline constexpr int kDative = 3;
inline constexpr int kAccusative = 4;
inline constexpr int kInstrumental = 5;
inline constexpr int kPrepositional = 6;

// The sex of a person. Given by a caller, Unknown asks for the sex to be read from the
// patronymic; read from a patronymic, it means the patronymic did not tell it.
enum class Sex { Male, Female, Unknown };

}  // namespace nuvar::detail
