// Telling which grammatical case a full name stands in.
//
// The patronymic is the most telling word: its ending shows both the sex and the case
// (Ивановича, Ивановне, Ивановной). When it says nothing (a Turkic patronymic with "оглы" or
// "кызы"), the first name's ending is read instead. Some endings fit two cases: a man's "-а" is
// genitive or accusative (Ивана), a woman's "-е" dative or prepositional (Анне). The second
// possible case is kept in the call's AlternativeCase; for a man the first name and then the
// surname may settle it (Фому can only be accusative).
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"
#include "grammar.h"

namespace nuvar::detail {

// The case (1..6) of the full name whose parts are given, 0 when it cannot be told.
// PatronymicSex receives the sex read from the patronymic (Unknown when it tells none).
int DetectCase(CallContext& Context, std::u16string_view LastName, std::u16string_view FirstName,
               std::u16string_view MiddleName, Sex& PatronymicSex);

// The case told by the ending of a patronymic of the given sex; sets AlternativeCase.
int CaseByMiddleName(CallContext& Context, std::u16string_view MiddleName, Sex PersonSex);

// The case told by the ending of a first name of the given sex; sets AlternativeCase.
int CaseByFirstName(CallContext& Context, std::u16string_view FirstName, Sex PersonSex);

// Settles a man's genitive-or-accusative (Case 2 with AlternativeCase 4) by another word of the
// name: "-у" after a consonant, or "-ю" (Фому, Илью), is accusative; "-ы" or "-и" (Фомы, Ильи) is
// genitive. Clears AlternativeCase once it is settled.
int ResolveGenitiveAccusative(CallContext& Context, std::u16string_view Word, int Case);

}  // namespace nuvar::detail
