// Taking a full name apart and telling the sex from the patronymic.
//
// A Russian full name is written surname, first name, patronymic ("FIO"). A man's patronymic
// ends in -вич / -ич (Иванович, Ильич), a woman's in -вна / -чна (Ивановна, Ильинична); Turkic
// patronymics close with the word "оглы" (son) or "кызы" (daughter): Гусейн оглы.
#pragma once

#include <string>
#include <string_view>

namespace nuvar::detail {

struct TFIO {
  std::u16string LastName;
  std::u16string FirstName;
  std::u16string MiddleName;
};

// Splits a full name at runs of spaces and tabs. The parts keep their letters as written.
// A fourth word "оглы"/"кызы" joins the patronymic; other extra words are dropped. Initials
// written together ("И.И.", "И.Иванович") are split after the first full stop.
TFIO SplitFIO(std::u16string_view FIO);

// SexMale ("м"), SexFemale ("ж"), or empty when the ending is not one of a patronymic. Only the
// end of the text is looked at, in any case form (Ивановича, Ивановной).
std::u16string SexByMiddleName(std::u16string_view MiddleName);

}  // namespace nuvar::detail
