// Declension of patronymics: the Russian -ич / -на forms and the Turkic "… оглы" / "… кызы".
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"

namespace nuvar::detail {

// A man's / woman's patronymic in case 1..6. The Turkic tail ("оглы", "кызы" with the space or
// hyphen before it) is kept as written and nothing of such a patronymic declines; a word that is
// no patronymic at all declines as a first name of the same sex.
std::u16string DeclineMiddleNameM(CallContext& Context, std::u16string_view MiddleName,
                                  int CaseNumber);
std::u16string DeclineMiddleNameW(CallContext& Context, std::u16string_view MiddleName,
                                  int CaseNumber);

}  // namespace nuvar::detail
