// Exports of the case detection and nominative reconstruction.
#include "nuvarw.h"

#include "call_context.h"
#include "case_detection.h"
#include "export_protocol.h"
#include "name_parsing.h"

using namespace nuvar::detail;

int32_t GetNuvarID(const char16_t* FIO) {
  return RunValueExport<int32_t>(0, [&] {
    CallContext Context;
    const TFIO Parts = SplitFIO(ArgText(FIO));
    std::u16string Sex;
    return DetectCase(Context, Parts.LastName, Parts.FirstName, Parts.MiddleName, Sex);
  });
}
