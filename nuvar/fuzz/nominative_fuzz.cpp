// Fuzzes case detection and nominative reconstruction with arbitrary UTF-16 full names and buffer
// capacities.
#include "nuvarw.h"

#include "fuzz_input.h"

using nuvar::fuzz::CallWithBuffer;
using nuvar::fuzz::FuzzInput;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzInput In(Data, Size);
  const bool DetectOnly = In.Byte() % 2 == 1;
  const int32_t Capacity = In.Capacity();
  const std::u16string FIO = In.Text();
  // A null pointer stands for an empty text.
  const char16_t* Text = FIO.empty() ? nullptr : FIO.c_str();
  if (DetectOnly) {
    const int32_t Case = GetNuvarID(Text);
    if (Case < 0 || Case > 6) __builtin_trap();
    return 0;
  }
  CallWithBuffer(Capacity, [&](char16_t* Buffer, int32_t* BufLen) {
    return GetNominativeNuvar(Text, Buffer, BufLen);
  });
  return 0;
}
