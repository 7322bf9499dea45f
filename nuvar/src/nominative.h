// Rebuilding the nominative (dictionary form) of a full name given in any case:
// «Ивановой Анны Петровны» → «Иванова Анна Петровна».
//
// The case and the sex are read first (case_detection.h); then every word is turned back by the
// rules for its kind: surnames (surname_nominative.h), first names and patronymics
// (name_nominative.h).
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"

namespace nuvar::detail {

// The nominative of a full name "surname first-name patronymic", every word capitalised. A name
// that lacks a part and is not syllabic comes back exactly as given.
std::u16string NominativeFIO(CallContext& Context, std::u16string_view FIO);

}  // namespace nuvar::detail
