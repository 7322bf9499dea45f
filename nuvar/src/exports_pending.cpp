// Exports whose declension rules are still being written. Until then each checks its arguments
// as the finished version will and returns its input as it came.
#include "nuvarw.h"

#include "call_context.h"
#include "errors.h"
#include "export_protocol.h"
#include "name_parsing.h"

using namespace nuvar::detail;

int32_t GetNominativeNuvar(const char16_t* FIO, char16_t* Buffer, int32_t* BufLen) {
  return RunBufferExport(Buffer, BufLen, [&](CallContext&) { return ArgText(FIO); });
}
