// Declension of Russian first names, men's and women's.
#pragma once

#include <string>
#include <string_view>

#include "call_context.h"

namespace nuvar::detail {

// A man's / woman's first name in case 1..6, capitalised. An initial (И.) stays as written. A
// man's hyphenated name declines by its last part's ending, the first parts staying as the
// French ones do (Жан-Поля); a woman's declines in every part (Анны-Марии).
std::u16string DeclineFirstNameM(CallContext& Context, std::u16string_view FirstName,
                                 int CaseNumber);
std::u16string DeclineFirstNameW(CallContext& Context, std::u16string_view FirstName,
                                 int CaseNumber);

}  // namespace nuvar::detail
