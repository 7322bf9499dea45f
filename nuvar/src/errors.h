// Errors of the declension rules and the result codes that callers of the library see.
//
// A rule that meets an argument it cannot use (a case number outside 1..6, a sex it does not
// know) throws DeclensionError; only the exported functions catch it and return its code.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nuvar::detail {

// What an exported function returns; the values are the codes of the C interface.
enum class ResultCode : int32_t {
  Success = 0,
  InvalidCase = -1,
  InvalidSex = -2,
  BufferTooSmall = -3,
  FirstNameBufferTooSmall = -4,
  MiddleNameBufferTooSmall = -5,
  // The call could not be finished (out of memory); the buffer holds zeros.
  InternalFailure = -6,
};

// The code as the C interface returns it.
constexpr int32_t ToInt(ResultCode Code) {
  return static_cast<int32_t>(Code);
}

class DeclensionError : public std::runtime_error {
 public:
  DeclensionError(std::u16string Message, ResultCode Code);

  ResultCode Code() const noexcept { return code_; }
  // The message in the library's own strings; what() gives it in UTF-8.
  const std::u16string& Message() const noexcept { return message_; }

 private:
  std::u16string message_;
  ResultCode code_;
};

struct ErrorText {
  ResultCode Code;
  std::u16string_view Ident;
};

inline constexpr ErrorText ErrorTable[] = {
    {ResultCode::InvalidCase, u"Недопустимое значение падежа"},
    {ResultCode::InvalidSex, u"Недопустимое значение рода"},
};

// The error for Code with the message "<Ident> (<Detail>)"; none for a code not in ErrorTable.
std::optional<DeclensionError> MakeDeclensionError(ResultCode Code, std::u16string_view Detail);

// Every routine that takes a case number calls this first: throws the ResultCode::InvalidCase
// error, "Недопустимое значение падежа (7)", for a number outside 1..6.
void CheckCaseNumber(int32_t CaseNumber);

// Throws the ResultCode::InvalidSex error, "Недопустимое значение рода ('x')".
[[noreturn]] void RaiseInvalidSex(std::u16string_view Sex);

}  // namespace nuvar::detail
