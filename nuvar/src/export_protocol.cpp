/*
 * Converts C arguments into the library's types and writes results into the caller's buffers,
 * following the protocol described in export_protocol.h.
 */
#include "export_protocol.h"

#include <algorithm>

#include "grammar.h"

namespace nuvar::detail {

std::u16string ArgText(const char16_t* Text) {
  return Text == nullptr ? std::u16string() : std::u16string(Text);
}

Sex ArgSex(int32_t Male) {
  // Only the low byte counts: 256 reads as Female, and 257 as Male.
  return (Male & 0xFF) != 0 ? Sex::Male : Sex::Female;
}

void ClearBuffer(char16_t* Buffer, const int32_t* BufLen) {
  if (Buffer == nullptr || BufLen == nullptr || *BufLen <= 0) return;
  std::fill_n(Buffer, *BufLen, u'\0');
}

ResultCode StoreResult(std::u16string_view Result, char16_t* Buffer, int32_t* BufLen,
                       ResultCode TooLongCode) {
  if (Buffer == nullptr || BufLen == nullptr || *BufLen < 0) return TooLongCode;
  const auto Capacity = static_cast<size_t>(*BufLen);
  const size_t Stored = std::min(Result.size(), Capacity);
  std::copy_n(Result.data(), Stored, Buffer);
  // The terminator goes at index Stored, which may equal the capacity; with *BufLen = 5 and a
  // six-character result, five characters and a zero are written, and TooLongCode comes back.
  Buffer[Stored] = u'\0';
  if (Result.size() > Capacity) return TooLongCode;
  *BufLen = static_cast<int32_t>(Stored);
  return ResultCode::Success;
}

}  // namespace nuvar::detail
