#include "export_protocol.h"

#include <algorithm>

#include "grammar.h"

namespace nuvar::detail {

std::u16string ArgText(const char16_t* Text) {
  return Text == nullptr ? std::u16string() : std::u16string(Text);
}

std::u16string ArgSex(int32_t Sex) {
  return std::u16string((Sex & 0xFF) != 0 ? SexMale : SexFemale);
}

void ClearBuffer(char16_t* Buffer, const int32_t* BufLen) {
  if (Buffer == nullptr || BufLen == nullptr || *BufLen <= 0) return;
  std::fill_n(Buffer, *BufLen, u'\0');
}

int32_t StoreResult(std::u16string_view Result, char16_t* Buffer, int32_t* BufLen,
                    int32_t TooLongCode) {
  if (Buffer == nullptr || BufLen == nullptr || *BufLen < 0) return TooLongCode;
  const auto Capacity = static_cast<size_t>(*BufLen);
  const size_t Stored = std::min(Result.size(), Capacity);
  std::copy_n(Result.data(), Stored, Buffer);
  Buffer[Stored] = u'\0';
  if (Result.size() > Capacity) return TooLongCode;
  *BufLen = static_cast<int32_t>(Stored);
  return ecSuccess;
}

}  // namespace nuvar::detail
