/* A C program that loads the shared library through its public header, as outside callers do:
 * the header must compile as C and the exports must be visible in libnuvarw.so. */
#include <stdio.h>

#include "nuvarw.h"

int main(void) {
  static const char16_t Patronymic[] = {0x0418, 0x0432, 0x0430, 0x043D, 0x043E,
                                        0x0432, 0x043D, 0x0430, 0}; /* Ивановна */
  char16_t Buffer[8];
  int32_t BufLen = 7;
  TFIOParts Parts = {Buffer, NULL, NULL, 7, 0, 0};
  int Failures = 0;
  if (GetSex(Patronymic) != 0) Failures++, puts("GetSex did not read a woman's patronymic");
  if (GetAppointmentNuvar(Patronymic, 0, Buffer, &BufLen) != NUVAR_INVALID_CASE || BufLen != 0)
    Failures++, puts("an invalid case number was not reported");
  if (GetFIOParts(Patronymic, &Parts) != NUVAR_MIDDLE_NAME_BUFFER_TOO_SMALL)
    Failures++, puts("GetFIOParts did not refuse the missing buffers");
  return Failures == 0 ? 0 : 1;
}
