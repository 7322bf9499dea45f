// What the library's fuzz targets share: reading the fuzzer's bytes as the arguments of an
// exported function, and calling a buffer export with a buffer of exactly the capacity it is
// told, checking the buffer protocol on the way out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace nuvar::fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* Data, size_t Size) : data_(Data), size_(Size) {}

  // The next byte; 0 once the input is used up.
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // A case number mostly in and around 1..6, sometimes any 32-bit value.
  int32_t CaseNumber() {
    const uint8_t B = Byte();
    if (B < 0xF0) return static_cast<int32_t>(B % 10) - 2;
    int32_t Any = 0;
    for (int I = 0; I < 4; ++I)
      Any = static_cast<int32_t>((static_cast<uint32_t>(Any) << 8) | Byte());
    return Any;
  }

  // A buffer capacity: mostly small (results get cut), sometimes negative or roomy.
  int32_t Capacity() {
    const uint8_t B = Byte();
    if (B < 0x10) return -static_cast<int32_t>(B) - 1;
    if (B >= 0xF0) return 4096;
    return B - 0x10;
  }

  // The next text: 16-bit code units (any value, unpaired surrogates included) up to a zero
  // unit or the end of the input.
  std::u16string Text() {
    std::u16string Result;
    while (pos_ + 1 < size_) {
      const char16_t Unit = static_cast<char16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
      pos_ += 2;
      if (Unit == 0) break;
      Result += Unit;
    }
    return Result;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Calls Export(Buffer, &BufLen) with a heap buffer of exactly Capacity + 1 characters (none when
// Capacity is negative), so that AddressSanitizer sees any write past it, and aborts when the
// result breaks the buffer protocol.
template <class Export>
void CallWithBuffer(int32_t Capacity, Export&& Call) {
  const size_t Units = Capacity >= 0 ? static_cast<size_t>(Capacity) + 1 : 1;
  auto Buffer = std::make_unique<char16_t[]>(Units);
  Buffer[Units - 1] = 0x7777;  // a zero here must come from the library
  int32_t BufLen = Capacity;
  const int32_t Code = Call(Buffer.get(), &BufLen);
  switch (Code) {
    case 0:
      if (BufLen < 0 || BufLen > Capacity || Buffer[BufLen] != 0) std::abort();
      for (int32_t I = 0; I < BufLen; ++I)
        if (Buffer[I] == 0) std::abort();  // a name never holds a zero
      break;
    case -1:  // invalid case
    case -2:  // invalid sex
    case -6:  // out of memory
      if (BufLen != 0) std::abort();
      break;
    case -3:
      if (BufLen != Capacity) std::abort();
      if (Capacity >= 0 && Buffer[Capacity] != 0) std::abort();
      break;
    default:
      std::abort();
  }
}

}  // namespace nuvar::fuzz
