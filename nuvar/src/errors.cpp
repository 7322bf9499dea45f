/*
 * Builds the library's declension errors from ErrorTable and throws them for bad case numbers and
 * sexes. The message is kept in UTF-16 and also passed to std::runtime_error in UTF-8.
 */
#include "errors.h"

#include "grammar.h"
#include "text.h"
#include "utf8.h"

namespace nuvar::detail {

DeclensionError::DeclensionError(std::u16string Message, ResultCode Code)
    : std::runtime_error(Utf16ToUtf8(Message)), message_(std::move(Message)), code_(Code) {}

// A linear search; the first record with the code supplies the text.
std::optional<DeclensionError> MakeDeclensionError(ResultCode Code, std::u16string_view Detail) {
  for (const ErrorText& Rec : ErrorTable) {
    if (Rec.Code != Code) continue;
    std::u16string Message(Rec.Ident);
    Message += u" (";
    Message += Detail;
    Message += u")";
    return DeclensionError(std::move(Message), Code);
  }
  return std::nullopt;
}

void CheckCaseNumber(int32_t CaseNumber) {
  if (IsInRange(1, 6, CaseNumber)) return;
  const std::string Digits = std::to_string(CaseNumber);
  // The dereference relies on ErrorTable having an InvalidCase record; the ASCII digits of the
  // number, such as "-3", are widened one by one.
  throw *MakeDeclensionError(ResultCode::InvalidCase, std::u16string(Digits.begin(), Digits.end()));
}

void RaiseInvalidSex(std::u16string_view Sex) {
  std::u16string Detail = u"'";
  Detail += Sex;
  Detail += u"'";
  throw *MakeDeclensionError(ResultCode::InvalidSex, Detail);
}

}  // namespace nuvar::detail
