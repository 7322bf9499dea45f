// How an exported function hands its result to the caller.
//
// The caller owns the result buffer: *BufLen holds its capacity in characters, not counting the
// terminating zero. The buffer is cleared before the arguments are read; a result that does not
// fit is cut to the capacity and reported as too long; an argument error comes back as its code
// with an empty result. No exception ever leaves the library.
#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "call_context.h"
#include "errors.h"
#include "grammar.h"

namespace nuvar::detail {

// A text argument of an export: a null pointer reads as the empty text.
std::u16string ArgText(const char16_t* Text);

// A Boolean sex argument: only the low byte counts, non-zero for a man.
Sex ArgSex(int32_t Male);

// Sets the first *BufLen characters to zero (none when it is not positive).
void ClearBuffer(char16_t* Buffer, const int32_t* BufLen);

// Stores Result: 0 and *BufLen := its length when it fits; TooLongCode, a cut copy and *BufLen
// unchanged when it does not; TooLongCode and nothing stored when *BufLen is negative or either
// pointer is null.
ResultCode StoreResult(std::u16string_view Result, char16_t* Buffer, int32_t* BufLen,
                       ResultCode TooLongCode = ResultCode::BufferTooSmall);

// Runs Algorithm(CallContext&) -> std::u16string under the buffer protocol and returns the code.
template <class Algorithm>
int32_t RunBufferExport(char16_t* Buffer, int32_t* BufLen, Algorithm&& algorithm) noexcept {
  if (Buffer == nullptr || BufLen == nullptr) return ToInt(ResultCode::BufferTooSmall);
  ClearBuffer(Buffer, BufLen);
  try {
    CallContext Context;
    const std::u16string Result = algorithm(Context);
    return ToInt(StoreResult(Result, Buffer, BufLen));
  } catch (const DeclensionError& Error) {
    *BufLen = 0;
    return ToInt(Error.Code());
  } catch (...) {
    // Out of memory: the caller gets an empty result and a code, never an exception across the
    // C boundary.
    *BufLen = 0;
    return ToInt(ResultCode::InternalFailure);
  }
}

// Runs an export that returns a plain value; Fallback when anything goes wrong.
template <class T, class Algorithm>
T RunValueExport(T Fallback, Algorithm&& algorithm) noexcept {
  try {
    return algorithm();
  } catch (...) {
    return Fallback;
  }
}

}  // namespace nuvar::detail
