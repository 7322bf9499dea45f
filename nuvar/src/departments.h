// Department names, and a job title joined with its department.
//
// A department («Отдел кадров», «Кафедра математики», «Средняя школа №5») is declined like a job
// title, but as a thing rather than a person: its accusative is its nominative, and a handful of
// word rules differ (see title_words.h). A full appointment puts the title into the requested
// case and the department into the case the title governs: «Учитель» and «Средняя школа» give
// «Учителя средней школы», «Заведующий» and «Кафедра физики» give «Заведующему кафедрой физики».
#pragma once

#include <string>
#include <string_view>

namespace nuvar::detail {

struct CallContext;

// A department name in the given case; its capitals stay as written. Throws DeclensionError
// (ResultCode::InvalidCase) for a case outside 1..6.
std::u16string DeclineOffice(CallContext& Context, std::u16string_view Office, int CaseNumber);

// The title in the given case followed by the department in the genitive, or in the
// instrumental after «заведующий» and its forms. Words the title already shares with the
// department («Начальник отдела» with «Отдел кадров») are said once. The department's first
// letter is lowered unless its first word is an abbreviation or listed in "OfficeNoLowerCase".
// Throws DeclensionError (ResultCode::InvalidCase) for a case outside 1..6.
std::u16string DeclineFullAppointment(CallContext& Context, std::u16string_view Appointment,
                                      std::u16string_view Office, int CaseNumber);

}  // namespace nuvar::detail
