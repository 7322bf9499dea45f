// Errors of the declension rules and the result codes that callers of the library see.
//
// A rule that meets an argument it cannot use (a case number outside 1..6, a sex it does not
// know) throws EDeclenError; only the exported functions catch it and return its ErrorCode.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nuvar::detail {

enum ResultCode : int32_t {
  ecSuccess = 0,
  ecInvalidCase = -1,
  ecInvalidSex = -2,
  ecBufferTooSmall = -3,
  ecFirstNameBufferTooSmall = -4,
  ecMiddleNameBufferTooSmall = -5,
  // The call could not be finished (out of memory); the buffer holds zeros.
  ecInternalFailure = -6,
};

class EDeclenError : public std::runtime_error {
 public:
  EDeclenError(std::u16string Message, int32_t ErrorCode);

  int32_t ErrorCode() const noexcept { return ErrorCode_; }
  // The message in the library's own strings; what() gives it in UTF-8.
  const std::u16string& Message() const noexcept { return Message_; }

 private:
  std::u16string Message_;
  int32_t ErrorCode_;
};

struct TErrorRec {
  int32_t Code;
  std::u16string_view Ident;
};

inline constexpr TErrorRec ErrorTable[] = {
    {ecInvalidCase, u"Недопустимое значение падежа"},
    {ecInvalidSex, u"Недопустимое значение рода"},
};

// The error for Code with the message "<Ident> (<Detail>)"; none for a code not in ErrorTable.
std::optional<EDeclenError> CreateDeclenError(int32_t Code, std::u16string_view Detail);

// Every routine that takes a case number calls this first: throws the ecInvalidCase error,
// "Недопустимое значение падежа (7)", for a number outside 1..6.
void CheckCaseNumber(int32_t CaseNumber);

// Throws the ecInvalidSex error, "Недопустимое значение рода ('x')".
[[noreturn]] void RaiseInvalidSex(std::u16string_view Sex);

}  // namespace nuvar::detail
