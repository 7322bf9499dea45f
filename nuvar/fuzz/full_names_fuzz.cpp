// Fuzzes the exports that decline whole personal names with arbitrary UTF-16 text, sex flags,
// case numbers and buffer capacities.
#include "nuvarw.h"

#include "fuzz_input.h"

using nuvar::fuzz::CallWithBuffer;
using nuvar::fuzz::FuzzInput;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzInput In(Data, Size);
  const uint8_t Export = In.Byte() % 6;
  const int32_t Sex = In.Byte() | (In.Byte() << 8);  // only the low byte may count
  const int32_t CaseNumber = In.CaseNumber();
  const int32_t Capacity = In.Capacity();
  const std::u16string A = In.Text();
  const std::u16string B = In.Text();
  const std::u16string C = In.Text();
  // A null pointer stands for an empty text.
  const char16_t* PA = A.empty() ? nullptr : A.c_str();
  CallWithBuffer(Capacity, [&](char16_t* Buffer, int32_t* BufLen) {
    switch (Export) {
      case 0:
        return GetFIONuvar(PA, B.c_str(), C.c_str(), Sex, CaseNumber, Buffer, BufLen);
      case 1:
        return GetFIONuvarAS(PA, B.c_str(), C.c_str(), CaseNumber, Buffer, BufLen);
      case 2:
        return GetFIONuvarFS(PA, Sex, CaseNumber, Buffer, BufLen);
      case 3:
        return GetFIONuvarFSAS(PA, CaseNumber, Buffer, BufLen);
      case 4:
        return GetIFNuvar(PA, B.c_str(), Sex, CaseNumber, Buffer, BufLen);
      default:
        return GetIFNuvarFS(PA, Sex, CaseNumber, Buffer, BufLen);
    }
  });
  return 0;
}
