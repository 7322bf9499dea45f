// Taking a full name apart and telling the sex from the patronymic.
//
// A Russian full name is written surname, first name, patronymic ("FIO"). A man's patronymic
// ends in -вич / -ич (Иванович, Ильич), a woman's in -вна / -чна (Ивановна, Ильинична); Turkic
// patronymics close with the word "оглы" (son) or "кызы" (daughter): Гусейн оглы.
#pragma once

#include <string>
#include <string_view>

#include "grammar.h"

namespace nuvar::detail {

struct FullNameParts {
  std::u16string LastName;
  std::u16string FirstName;
  std::u16string MiddleName;
};

// Splits a full name at runs of spaces and tabs. The parts keep their letters as written.
// A fourth word "оглы"/"кызы" joins the patronymic; other extra words are dropped. Initials
// written together ("И.И.", "И.Иванович") are split after the first full stop.
FullNameParts SplitFIO(std::u16string_view FIO);

// The sex a patronymic tells, Unknown when its ending is not one of a patronymic. Only the end of
// the text is looked at, in any case form (Ивановича, Ивановной).
Sex SexByMiddleName(std::u16string_view MiddleName);

// A sex written as a letter: "м" (man) or "ж" (woman) in either letter case; empty or a single
// space is Unknown. Throws the InvalidSex error, "Недопустимое значение рода ('x')", for any other
// text.
Sex SexFromLetter(std::u16string_view Letter);

}  // namespace nuvar::detail
