// Fuzzes the exports that decline job titles, department names and full appointments with
// arbitrary UTF-16 text, case numbers and buffer capacities.
#include "nuvarw.h"

#include "fuzz_input.h"

using nuvar::fuzz::CallWithBuffer;
using nuvar::fuzz::FuzzInput;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FuzzInput In(Data, Size);
  const uint8_t Export = In.Byte() % 3;
  const int32_t CaseNumber = In.CaseNumber();
  const int32_t Capacity = In.Capacity();
  const std::u16string Title = In.Text();
  const std::u16string Office = In.Text();
  // A null pointer stands for an empty text.
  const char16_t* PTitle = Title.empty() ? nullptr : Title.c_str();
  const char16_t* POffice = Office.empty() ? nullptr : Office.c_str();
  CallWithBuffer(Capacity, [&](char16_t* Buffer, int32_t* BufLen) {
    switch (Export) {
      case 0:
        return GetAppointmentNuvar(PTitle, CaseNumber, Buffer, BufLen);
      case 1:
        return GetOfficeNuvar(POffice, CaseNumber, Buffer, BufLen);
      default:
        return GetFullAppointmentNuvar(PTitle, POffice, CaseNumber, Buffer, BufLen);
    }
  });
  return 0;
}
