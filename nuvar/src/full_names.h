// Declension of whole personal names: surname, first name and patronymic ("FIO"), or first
// names and surname ("IF"), given as parts or as one string, for a given sex or for the sex the
// patronymic shows.
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"
#include "grammar.h"

namespace nuvar::detail {

// Declines the three parts for the sex (Unknown reads it from the patronymic) into case 1..6 and
// joins them with single spaces, each word capitalised. A name that cannot be declined
// consistently (sex unknown, a patronymic of the other sex, a woman's syllabic name) comes back
// undeclined. Throws the InvalidCase DeclensionError for a case outside 1..6.
std::u16string DeclineFIO(CallContext& Context, std::u16string_view LastName,
                          std::u16string_view FirstName, std::u16string_view MiddleName,
                          Sex PersonSex, int CaseNumber);

// As DeclineFIO for a full name in one string; a two-word syllabic name (Ким Нгуен) is taken as
// first name and patronymic.
std::u16string DeclineFIOString(CallContext& Context, std::u16string_view FIO, Sex PersonSex,
                                int CaseNumber);

// First names (or initials) and surname for the sex; Unknown gives the name undeclined. Throws as
// DeclineFIO.
std::u16string DeclineIF(CallContext& Context, std::u16string_view FirstNames,
                         std::u16string_view LastName, Sex PersonSex, int CaseNumber);

// As DeclineIF for "first names surname" in one string (Иван Петров, И.П.Петров).
std::u16string DeclineIFString(CallContext& Context, std::u16string_view Text, Sex PersonSex,
                               int CaseNumber);

// Puts a space after every full stop of run-together initials: И.П. gives "И. П. " untrimmed at
// the end.
std::u16string SpaceAfterPoints(std::u16string_view Text);

}  // namespace nuvar::detail
