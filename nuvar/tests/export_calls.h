// Every export that fills a result buffer, callable from a table: tests walk the list instead
// of writing each call out again.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "nuvarw.h"

namespace nuvar::test {

// The arguments a call may use: up to three texts, a sex and a case number.
struct ExportArgs {
  const char16_t* A = u"";
  const char16_t* B = u"";
  const char16_t* C = u"";
  int32_t Sex = 1;
  int32_t CaseNumber = 1;
};

struct BufferExport {
  const char* Name;
  bool TakesCase;  // may answer NUVAR_INVALID_CASE
  std::function<int32_t(const ExportArgs&, char16_t* Buffer, int32_t* BufLen)> Call;
};

inline const std::vector<BufferExport>& BufferExports() {
  using A = const ExportArgs&;
  static const std::vector<BufferExport> Exports = {
      {"GetFIONuvar", true,
       [](A X, char16_t* B, int32_t* L) {
         return GetFIONuvar(X.A, X.B, X.C, X.Sex, X.CaseNumber, B, L);
       }},
      {"GetFIONuvarAS", true,
       [](A X, char16_t* B, int32_t* L) {
         return GetFIONuvarAS(X.A, X.B, X.C, X.CaseNumber, B, L);
       }},
      {"GetFIONuvarFS", true,
       [](A X, char16_t* B, int32_t* L) { return GetFIONuvarFS(X.A, X.Sex, X.CaseNumber, B, L); }},
      {"GetFIONuvarFSAS", true,
       [](A X, char16_t* B, int32_t* L) { return GetFIONuvarFSAS(X.A, X.CaseNumber, B, L); }},
      {"GetIFNuvar", true,
       [](A X, char16_t* B, int32_t* L) {
         return GetIFNuvar(X.A, X.B, X.Sex, X.CaseNumber, B, L);
       }},
      {"GetIFNuvarFS", true,
       [](A X, char16_t* B, int32_t* L) { return GetIFNuvarFS(X.A, X.Sex, X.CaseNumber, B, L); }},
      {"GetAppointmentNuvar", true,
       [](A X, char16_t* B, int32_t* L) { return GetAppointmentNuvar(X.A, X.CaseNumber, B, L); }},
      {"GetOfficeNuvar", true,
       [](A X, char16_t* B, int32_t* L) { return GetOfficeNuvar(X.A, X.CaseNumber, B, L); }},
      {"GetFullAppointmentNuvar", true,
       [](A X, char16_t* B, int32_t* L) {
         return GetFullAppointmentNuvar(X.A, X.B, X.CaseNumber, B, L);
       }},
      {"GetNominativeNuvar", false,
       [](A X, char16_t* B, int32_t* L) { return GetNominativeNuvar(X.A, B, L); }},
      {"GetExceptionsFileName", false,
       [](A, char16_t* B, int32_t* L) { return GetExceptionsFileName(B, L); }},
  };
  return Exports;
}

}  // namespace nuvar::test
