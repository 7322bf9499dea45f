#include "errors.h"

#include "grammar.h"
#include "text.h"
#include "utf8.h"

namespace nuvar::detail {

EDeclenError::EDeclenError(std::u16string Message, int32_t ErrorCode)
    : std::runtime_error(Utf16ToUtf8(Message)),
      Message_(std::move(Message)),
      ErrorCode_(ErrorCode) {}

std::optional<EDeclenError> CreateDeclenError(int32_t Code, std::u16string_view Detail) {
  for (const TErrorRec& Rec : ErrorTable) {
    if (Rec.Code != Code) continue;
    std::u16string Message(Rec.Ident);
    Message += u" (";
    Message += Detail;
    Message += u")";
    return EDeclenError(std::move(Message), Code);
  }
  return std::nullopt;
}

void CheckCaseNumber(int32_t CaseNumber) {
  if (IsInRange(1, 6, CaseNumber)) return;
  const std::string Digits = std::to_string(CaseNumber);
  throw *CreateDeclenError(ecInvalidCase, std::u16string(Digits.begin(), Digits.end()));
}

void RaiseInvalidSex(std::u16string_view Sex) {
  std::u16string Detail = u"'";
  Detail += Sex;
  Detail += u"'";
  throw *CreateDeclenError(ecInvalidSex, Detail);
}

}  // namespace nuvar::detail
