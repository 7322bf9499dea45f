/* A C program built against an installed NuvarW, as an outside user builds one: it declines a
 * full name and prints the answer and the exceptions dictionary the library found by itself,
 * both as UTF-8 lines. Exit status 1 when a call fails. */
#include <stdio.h>

#include "nuvarw.h"

/* Prints a UTF-16 text as UTF-8 (the library's texts never hold lone surrogates). */
static void PrintUtf8(const char16_t* Text, int32_t Length) {
  for (int32_t I = 0; I < Length; ++I) {
    unsigned long C = Text[I];
    if (C >= 0xD800 && C < 0xDC00 && I + 1 < Length)
      C = 0x10000 + ((C - 0xD800) << 10) + (unsigned long)(Text[++I] - 0xDC00);
    if (C < 0x80) {
      putchar((int)C);
    } else if (C < 0x800) {
      putchar((int)(0xC0 | (C >> 6)));
      putchar((int)(0x80 | (C & 0x3F)));
    } else if (C < 0x10000) {
      putchar((int)(0xE0 | (C >> 12)));
      putchar((int)(0x80 | ((C >> 6) & 0x3F)));
      putchar((int)(0x80 | (C & 0x3F)));
    } else {
      putchar((int)(0xF0 | (C >> 18)));
      putchar((int)(0x80 | ((C >> 12) & 0x3F)));
      putchar((int)(0x80 | ((C >> 6) & 0x3F)));
      putchar((int)(0x80 | (C & 0x3F)));
    }
  }
  putchar('\n');
}

int main(void) {
  static const char16_t Name[] = u"Иванов Иван Иванович";
  char16_t Buffer[1024];
  int32_t BufLen = 1023;
  if (GetFIONuvarFSAS(Name, 2, Buffer, &BufLen) != NUVAR_OK) return 1;
  PrintUtf8(Buffer, BufLen);
  BufLen = 1023;
  if (GetExceptionsFileName(Buffer, &BufLen) != NUVAR_OK) return 1;
  PrintUtf8(Buffer, BufLen);
  return 0;
}
