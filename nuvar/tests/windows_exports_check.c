/* How Windows programs in other languages (Pascal, Basic and the like) call NuvarW.dll: they
 * load it by its file name, look every function up by its plain name and call it with the
 * stdcall convention, in which the called function removes its arguments from the stack. The
 * check calls each export that way with the argument count it is declared with and, on 32-bit
 * Windows, makes sure the stack pointer comes back where it was. It uses no header of the
 * library, as those callers do not. */
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

typedef intptr_t A; /* one argument slot: a pointer or a 32-bit integer */
typedef int32_t(__stdcall* Call0)(void);
typedef int32_t(__stdcall* Call1)(A);
typedef int32_t(__stdcall* Call2)(A, A);
typedef int32_t(__stdcall* Call3)(A, A, A);
typedef int32_t(__stdcall* Call4)(A, A, A, A);
typedef int32_t(__stdcall* Call5)(A, A, A, A, A);
typedef int32_t(__stdcall* Call6)(A, A, A, A, A, A);
typedef int32_t(__stdcall* Call7)(A, A, A, A, A, A, A);

/* Calls Function with Count arguments, all zero: null strings, null buffers, case 0. */
static void CallWithZeros(FARPROC Function, int Count) {
  switch (Count) {
    case 0:
      ((Call0)(void (*)(void))Function)();
      break;
    case 1:
      ((Call1)(void (*)(void))Function)(0);
      break;
    case 2:
      ((Call2)(void (*)(void))Function)(0, 0);
      break;
    case 3:
      ((Call3)(void (*)(void))Function)(0, 0, 0);
      break;
    case 4:
      ((Call4)(void (*)(void))Function)(0, 0, 0, 0);
      break;
    case 5:
      ((Call5)(void (*)(void))Function)(0, 0, 0, 0, 0);
      break;
    case 6:
      ((Call6)(void (*)(void))Function)(0, 0, 0, 0, 0, 0);
      break;
    case 7:
      ((Call7)(void (*)(void))Function)(0, 0, 0, 0, 0, 0, 0);
      break;
  }
}

/* Whether the call left the stack pointer as it found it (always true off 32-bit x86). */
static int StackKept(FARPROC Function, int Count) {
#if defined(__i386__)
  uintptr_t Before, After;
  __asm__ volatile("movl %%esp, %0" : "=r"(Before));
  CallWithZeros(Function, Count);
  __asm__ volatile("movl %%esp, %0" : "=r"(After));
  return Before == After;
#else
  CallWithZeros(Function, Count);
  return 1;
#endif
}

int main(void) {
  static const struct {
    const char* Name;
    int Arguments;
  } Exports[] = {
      {"GetFIONuvar", 7},
      {"GetFIONuvarAS", 6},
      {"GetFIONuvarFS", 5},
      {"GetFIONuvarFSAS", 4},
      {"GetIFNuvar", 6},
      {"GetIFNuvarFS", 5},
      {"GetNominativeNuvar", 3},
      {"UpdateExceptions", 0},
      {"GetAppointmentNuvar", 4},
      {"GetOfficeNuvar", 4},
      {"GetSex", 1},
      {"GetFIOParts", 2},
      {"GetExceptionsFileName", 2},
      {"GetFullAppointmentNuvar", 5},
      {"GetNuvarID", 1},
      {"SetDictionary", 1},
  };
  HMODULE Library = LoadLibraryW(L"NuvarW.dll");
  int Failures = 0;
  size_t I;
  if (Library == NULL) {
    puts("NuvarW.dll could not be loaded");
    return 1;
  }
  for (I = 0; I < sizeof Exports / sizeof Exports[0]; ++I) {
    FARPROC Function = GetProcAddress(Library, Exports[I].Name);
    if (Function == NULL)
      Failures++, printf("%s is not exported under its plain name\n", Exports[I].Name);
    else if (!StackKept(Function, Exports[I].Arguments))
      Failures++,
          printf("%s does not take %d stdcall arguments\n", Exports[I].Name, Exports[I].Arguments);
  }
  {
    /* A real call with its arguments in their places: the genitive of a man's full name. */
    Call7 GetFIONuvar = (Call7)(void (*)(void))GetProcAddress(Library, "GetFIONuvar");
    const wchar_t* Expected =
        L"\x0418\x0432\x0430\x043D\x043E\x0432\x0430 \x0418\x0432\x0430"
        L"\x043D\x0430 \x0418\x0432\x0430\x043D\x043E\x0432\x0438\x0447"
        L"\x0430"; /* Иванова Ивана Ивановича */
    wchar_t Buffer[64];
    int32_t BufLen = 63;
    if (GetFIONuvar != NULL &&
        (GetFIONuvar((A)L"\x0418\x0432\x0430\x043D\x043E\x0432", (A)L"\x0418\x0432\x0430\x043D",
                     (A)L"\x0418\x0432\x0430\x043D\x043E\x0432\x0438\x0447", 1, 2, (A)Buffer,
                     (A)&BufLen) != 0 ||
         wcscmp(Buffer, Expected) != 0 || BufLen != (int32_t)wcslen(Expected)))
      Failures++, puts("GetFIONuvar did not decline a name called by its plain name");
  }
  FreeLibrary(Library);
  if (Failures == 0) puts("every export is found by its plain name and called as stdcall");
  return Failures == 0 ? 0 : 1;
}
