// Exports of the case detection and nominative reconstruction.
#include "nuvarw.h"

#include "call_context.h"
#include "case_detection.h"
#include "export_protocol.h"
#include "name_parsing.h"
#include "nominative.h"

using namespace nuvar::detail;

int32_t GetNuvarID(const char16_t* FIO) {
  // Returns 0 when anything throws, since RunValueExport catches every exception.
  return RunValueExport<int32_t>(0, [&] {
    CallContext Context;
    const FullNameParts Parts = SplitFIO(ArgText(FIO));
    Sex PatronymicSex = Sex::Unknown;
    // The sex detected from the patronymic is written into PatronymicSex and then discarded; only
    // DetectCase's result is returned.
    return DetectCase(Context, Parts.LastName, Parts.FirstName, Parts.MiddleName, PatronymicSex);
  });
}

int32_t GetNominativeNuvar(const char16_t* FIO, char16_t* Buffer, int32_t* BufLen) {
  // On failure the buffer stays zeroed and *BufLen is set to 0.
  return RunBufferExport(
      Buffer, BufLen, [&](CallContext& Context) { return NominativeFIO(Context, ArgText(FIO)); });
}
