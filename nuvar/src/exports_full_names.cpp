// The exported functions that decline whole personal names.
#include "nuvarw.h"

#include "call_context.h"
#include "export_protocol.h"
#include "full_names.h"

using namespace nuvar::detail;

// The explicit Sex argument passes through ArgSex, so only its low byte decides between Male and
// Female before DeclineFIO runs.
int32_t GetFIONuvar(const char16_t* LastName, const char16_t* FirstName, const char16_t* MiddleName,
                    int32_t Sex, int32_t CaseNumber, char16_t* Buffer, int32_t* BufLen) {
  // RunBufferExport clears the buffer first, then turns a thrown DeclensionError into its code
  // with *BufLen set to 0, and any other exception into InternalFailure.
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    // A null name pointer becomes the empty text, so a missing part is declined as an empty string
    // rather than rejected.
    return DeclineFIO(Context, ArgText(LastName), ArgText(FirstName), ArgText(MiddleName),
                      ArgSex(Sex), CaseNumber);
  });
}

int32_t GetFIONuvarAS(const char16_t* LastName, const char16_t* FirstName,
                      const char16_t* MiddleName, int32_t CaseNumber, char16_t* Buffer,
                      int32_t* BufLen) {
  // This variant takes no sex argument and passes Sex::Unknown, leaving the decision to
  // DeclineFIO.
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    return DeclineFIO(Context, ArgText(LastName), ArgText(FirstName), ArgText(MiddleName),
                      Sex::Unknown, CaseNumber);
  });
}

// Takes the whole name as one string for DeclineFIOString instead of three separate parts.
int32_t GetFIONuvarFS(const char16_t* FIO, int32_t Sex, int32_t CaseNumber, char16_t* Buffer,
                      int32_t* BufLen) {
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    return DeclineFIOString(Context, ArgText(FIO), ArgSex(Sex), CaseNumber);
  });
}

int32_t GetFIONuvarFSAS(const char16_t* FIO, int32_t CaseNumber, char16_t* Buffer,
                        int32_t* BufLen) {
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    // Passes Sex::Unknown, as GetFIONuvarAS does, but with the single-string form.
    return DeclineFIOString(Context, ArgText(FIO), Sex::Unknown, CaseNumber);
  });
}

// The order of the arguments is first name, then last name, matching DeclineIF.
int32_t GetIFNuvar(const char16_t* FirstName, const char16_t* LastName, int32_t Sex,
                   int32_t CaseNumber, char16_t* Buffer, int32_t* BufLen) {
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    return DeclineIF(Context, ArgText(FirstName), ArgText(LastName), ArgSex(Sex), CaseNumber);
  });
}

int32_t GetIFNuvarFS(const char16_t* IF, int32_t Sex, int32_t CaseNumber, char16_t* Buffer,
                     int32_t* BufLen) {
  return RunBufferExport(Buffer, BufLen, [&](CallContext& Context) {
    // Takes first name and last name together in one string, declined by DeclineIFString.
    return DeclineIFString(Context, ArgText(IF), ArgSex(Sex), CaseNumber);
  });
}
