// The exported functions for name parsing, sex detection and the exceptions dictionary.
#include "nuvarw.h"

#include "call_context.h"
#include "dictionary.h"
#include "export_protocol.h"
#include "grammar.h"
#include "name_parsing.h"

using namespace nuvar::detail;

int32_t GetSex(const char16_t* MiddleName) {
  return RunValueExport<int32_t>(-1, [&] {
    switch (SexByMiddleName(ArgText(MiddleName))) {
      case Sex::Male:
        return 1;
      case Sex::Female:
        return 0;
      case Sex::Unknown:
        break;
    }
    return -1;
  });
}

int32_t GetFIOParts(const char16_t* FIO, TFIOParts* Parts) {
  if (Parts == nullptr) return ToInt(ResultCode::BufferTooSmall);
  try {
    // The name is split before the buffers are cleared, so a buffer may double as the argument.
    const FullNameParts Split = SplitFIO(ArgText(FIO));
    ClearBuffer(Parts->LastNameBuf, &Parts->LastNameLen);
    ClearBuffer(Parts->FirstNameBuf, &Parts->FirstNameLen);
    ClearBuffer(Parts->MiddleNameBuf, &Parts->MiddleNameLen);
    ResultCode Code = ResultCode::Success;
    // When several parts do not fit, the code of the last of them is returned.
    for (ResultCode PartCode :
         {StoreResult(Split.LastName, Parts->LastNameBuf, &Parts->LastNameLen,
                      ResultCode::BufferTooSmall),
          StoreResult(Split.FirstName, Parts->FirstNameBuf, &Parts->FirstNameLen,
                      ResultCode::FirstNameBufferTooSmall),
          StoreResult(Split.MiddleName, Parts->MiddleNameBuf, &Parts->MiddleNameLen,
                      ResultCode::MiddleNameBufferTooSmall)})
      if (PartCode != ResultCode::Success) Code = PartCode;
    return ToInt(Code);
  } catch (...) {
    return ToInt(ResultCode::InternalFailure);
  }
}

int32_t GetExceptionsFileName(char16_t* Buffer, int32_t* BufLen) {
  return RunBufferExport(Buffer, BufLen,
                         [](CallContext& Context) { return Context.Dic().FileName(); });
}

bool UpdateExceptions(void) {
  return RunValueExport(false, [] { return ExceptionDic().UpdateExceptions(); });
}

bool SetDictionary(const char16_t* FileName) {
  return RunValueExport(false, [&] { return ExceptionDic().SetDictionary(ArgText(FileName)); });
}
