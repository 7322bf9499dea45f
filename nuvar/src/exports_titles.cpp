// Exported functions for job titles and department names.
#include "nuvarw.h"

#include "call_context.h"
#include "departments.h"
#include "export_protocol.h"
#include "titles.h"

using namespace nuvar::detail;

int32_t GetAppointmentNuvar(const char16_t* Appointment, int32_t CaseNumber, char16_t* Buffer,
                            int32_t* BufLen) {
  // CaseNumber is passed on unchecked here; an invalid value comes back as the code of the
  // DeclensionError that the algorithm throws, with an empty result.
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    return DeclineAppointment(Context, ArgText(Appointment), CaseNumber);
  });
}

int32_t GetOfficeNuvar(const char16_t* Office, int32_t CaseNumber, char16_t* Buffer,
                       int32_t* BufLen) {
  // The result must fit within *BufLen characters, otherwise a cut copy is stored and
  // BufferTooSmall is returned.
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    return DeclineOffice(Context, ArgText(Office), CaseNumber);
  });
}

int32_t GetFullAppointmentNuvar(const char16_t* Appointment, const char16_t* Office,
                                int32_t CaseNumber, char16_t* Buffer, int32_t* BufLen) {
  // A null Appointment or Office reads as the empty text before both are declined together.
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    return DeclineFullAppointment(Context, ArgText(Appointment), ArgText(Office), CaseNumber);
  });
}
