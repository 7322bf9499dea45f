// Declension of Russian surnames, men's and women's, and the test that leaves a surname or a first
// name as written.
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"

namespace nuvar::detail {

// Whether a name word is left undeclined. Word is the capitalised form; IsLastName selects the
// surname rules (else the first-name rules); FirstPart marks the part of a surname before a hyphen.
bool IsIndeclinable(const CallContext& Context, std::u16string_view Word, bool Male,
                    bool IsLastName, bool FirstPart);

// A man's / woman's surname in case 1..6, capitalised. A hyphenated surname is declined part by
// part; FirstPart is set for the part before a hyphen (callers pass false).
std::u16string DeclineLastNameM(CallContext& Context, std::u16string_view LastName, int CaseNumber,
                                bool FirstPart = false);
std::u16string DeclineLastNameW(CallContext& Context, std::u16string_view LastName, int CaseNumber,
                                bool FirstPart = false);

}  // namespace nuvar::detail
