// Declension of whole personal names: surname, first name and patronymic ("FIO"), or first
// names and surname ("IF"), given as parts or as one string, for a given sex or for the sex the
// patronymic shows.
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"

namespace nuvar::detail {

// Declines the three parts for Sex ("м", "ж"; empty or " " reads it from the patronymic) into
// case 1..6 and joins them with single spaces, each word capitalised. A name that cannot be
// declined consistently (sex unknown, a patronymic of the other sex, a woman's syllabic name)
// comes back undeclined. Throws EDeclenError ecInvalidCase for a case outside 1..6 and
// ecInvalidSex for any other sex.
std::u16string DeclineFIO(CallContext& Context, std::u16string_view LastName,
                          std::u16string_view FirstName, std::u16string_view MiddleName,
                          std::u16string_view Sex, int CaseNumber);

// As DeclineFIO for a full name in one string; a two-word syllabic name (Ким Нгуен) is taken as
// first name and patronymic.
std::u16string DeclineFIOString(CallContext& Context, std::u16string_view FIO,
                                std::u16string_view Sex, int CaseNumber);

// First names (or initials) and surname, for Sex "м" or "ж"; an empty sex gives the name
// undeclined. Throws as DeclineFIO.
std::u16string DeclineIF(CallContext& Context, std::u16string_view FirstNames,
                         std::u16string_view LastName, std::u16string_view Sex, int CaseNumber);

// As DeclineIF for "first names surname" in one string (Иван Петров, И.П.Петров).
std::u16string DeclineIFString(CallContext& Context, std::u16string_view Text,
                               std::u16string_view Sex, int CaseNumber);

// Puts a space after every full stop of run-together initials: И.П. gives "И. П. " untrimmed at
// the end.
std::u16string SpaceAfterPoints(std::u16string_view Text);

}  // namespace nuvar::detail
