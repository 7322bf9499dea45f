/*
 * nuvarw.h: the C interface of the NuvarW declension library.
 *
 * The library declines Russian personal names, job titles and department names into the six
 * grammatical cases, splits a full name written as one string, tells the sex of a person from the
 * patronymic, finds the case a full name stands in and rebuilds its nominative. Words that break
 * the general rules are listed in an exceptions dictionary file ("Except.dic").
 *
 * STRINGS
 *   Every text argument is a zero-terminated string of 16-bit characters (UTF-16 code units).
 *   A null pointer reads as the empty string. The library copies its arguments and keeps no
 *   pointer of the caller after a call returns. All lengths count 16-bit characters, never bytes.
 *
 * CASE NUMBERS
 *   1 nominative, 2 genitive, 3 dative, 4 accusative, 5 instrumental, 6 prepositional.
 *   Any other value makes a declension function return NUVAR_INVALID_CASE.
 *
 * SEX
 *   A Sex argument is a 32-bit value of which only the low byte counts: non-zero means a man,
 *   zero a woman. The "AS" functions take no sex and read it from the patronymic.
 *
 * RESULT CODES
 *   NUVAR_OK                            0   the whole result was stored
 *   NUVAR_INVALID_CASE                 -1   CaseNumber outside 1..6
 *   NUVAR_INVALID_SEX                  -2   a sex the full-name declension cannot use
 *                                           (not reachable through these functions)
 *   NUVAR_BUFFER_TOO_SMALL             -3   the result is longer than the buffer, BufLen is
 *                                           negative, or Buffer or BufLen is null; for
 *                                           GetFIOParts: the surname did not fit
 *   NUVAR_FIRST_NAME_BUFFER_TOO_SMALL  -4   GetFIOParts only: the first name did not fit
 *   NUVAR_MIDDLE_NAME_BUFFER_TOO_SMALL -5   GetFIOParts only: the patronymic did not fit
 *   NUVAR_INTERNAL_FAILURE             -6   the library could not finish the call (it ran out
 *                                           of memory); BufLen is set to 0
 *
 * BUFFER PROTOCOL (every function with Buffer and BufLen)
 *   1. *BufLen holds, on entry, the capacity of Buffer in characters NOT counting the
 *      terminating zero: Buffer must have room for *BufLen + 1 characters.
 *   2. If Buffer or BufLen is null, the result is -3 and nothing is written anywhere.
 *   3. The first *BufLen characters of Buffer are set to zero (none when *BufLen <= 0). This
 *      happens before the text arguments are read, so passing the buffer itself as a text
 *      argument gives the empty text.
 *   4. The call computes its result text of N characters.
 *   5. If *BufLen is negative: result -3, nothing is stored, *BufLen is unchanged.
 *   6. If N > *BufLen: result -3; the first *BufLen characters and a terminating zero are
 *      stored; *BufLen is unchanged.
 *   7. Otherwise the N characters and a terminating zero are stored, *BufLen is set to N and
 *      the result is 0.
 *   8. If the call fails with -1 or -2 (or -6), *BufLen is set to 0 and the buffer keeps the
 *      zeros of step 3.
 *
 * THREADS
 *   Any number of threads may call the library at the same time. SetDictionary and
 *   UpdateExceptions load the new dictionary completely before it replaces the old one; a call
 *   that is already running finishes with the dictionary it started with.
 *
 * DICTIONARY AND SETTINGS
 *   When the library is loaded it looks for "Except.dic" beside the executable of the host
 *   program, then in the folder named by the setting ExceptionDicDir. The settings
 *   ExceptionDicDir, AccentSymbol and AccentPosition come from the section [Nuvar] of
 *   /etc/nuvar/nuvar.conf, overridden by $XDG_CONFIG_HOME/nuvar/nuvar.conf (default
 *   ~/.config/nuvar/nuvar.conf), overridden by the environment variables
 *   NUVAR_EXCEPTION_DIC_DIR, NUVAR_ACCENT_SYMBOL and NUVAR_ACCENT_POSITION. Without a dictionary
 *   the library works by the general rules alone. The file is Windows-1251 text, or UTF-8 when
 *   it starts with a UTF-8 byte-order mark.
 *
 * WINDOWS
 *   NuvarW.dll (32- or 64-bit) exports the functions below under their plain names; on 32-bit
 *   Windows they are stdcall functions (NUVAR_CALL), as most Windows languages expect. The
 *   settings come from the registry alone: the string values ExceptionDicDir and AccentSymbol
 *   and the number AccentPosition of the key HKEY_LOCAL_MACHINE\Software\Nuvar, read in the
 *   registry view of the DLL's width (a 32-bit DLL on 64-bit Windows reads
 *   HKEY_LOCAL_MACHINE\Software\WOW6432Node\Nuvar). The dictionary is found and loaded by the
 *   first call that needs it rather than while Windows loads the DLL; the answers are the same.
 */
#ifndef NUVARW_H
#define NUVARW_H

#include <stdint.h>

#ifdef __cplusplus
#define NUVAR_EXTERN_C extern "C"
#else
#include <stdbool.h>
#include <uchar.h>
#define NUVAR_EXTERN_C
#endif

#if defined(_WIN32)
#define NUVAR_CALL __stdcall
#if defined(NUVAR_BUILDING)
#define NUVAR_API NUVAR_EXTERN_C __declspec(dllexport)
#else
#define NUVAR_API NUVAR_EXTERN_C __declspec(dllimport)
#endif
#else
#define NUVAR_CALL
#if defined(NUVAR_BUILDING)
#define NUVAR_API NUVAR_EXTERN_C __attribute__((visibility("default")))
#else
#define NUVAR_API NUVAR_EXTERN_C
#endif
#endif

#define NUVAR_OK 0
#define NUVAR_INVALID_CASE (-1)
#define NUVAR_INVALID_SEX (-2)
#define NUVAR_BUFFER_TOO_SMALL (-3)
#define NUVAR_FIRST_NAME_BUFFER_TOO_SMALL (-4)
#define NUVAR_MIDDLE_NAME_BUFFER_TOO_SMALL (-5)
#define NUVAR_INTERNAL_FAILURE (-6)

/* The three parts of a full name as GetFIOParts stores them. Each *Len field holds, on entry,
 * the capacity of its buffer (as BufLen in the buffer protocol) and, on success, the number of
 * characters stored. */
typedef struct TFIOParts {
  char16_t* LastNameBuf;
  char16_t* FirstNameBuf;
  char16_t* MiddleNameBuf;
  int32_t LastNameLen;
  int32_t FirstNameLen;
  int32_t MiddleNameLen;
} TFIOParts;

/* ---- Full names ---------------------------------------------------------------------------- */

/* Declines surname, first name and patronymic for the given sex into CaseNumber; the result is
 * the three declined parts in that order, joined by single spaces (run-together initials stay
 * together: "Иванова И.И."). Every word comes back capitalised ("Иванов-Петров"), whatever the
 * letter case it was given in. Any part may be empty or null. A patronymic followed by a full
 * stop declines without it and the stop ends the result. A Turkic patronymic ("Гусейн оглы")
 * stays as written. A name that cannot be declined consistently, for example a woman's
 * patronymic with Sex for a man, comes back undeclined, only capitalised; so does a word that
 * no rule fits. Codes: 0, -1, -3, -6. */
NUVAR_API int32_t NUVAR_CALL GetFIONuvar(const char16_t* LastName, const char16_t* FirstName,
                                         const char16_t* MiddleName, int32_t Sex,
                                         int32_t CaseNumber, char16_t* Buffer, int32_t* BufLen);

/* As GetFIONuvar, with the sex read from the patronymic (-вич, -ич, "оглы" for a man; -вна,
 * -чна, "кызы" for a woman). Without a patronymic, with an initial in its place, or with one
 * that tells no sex, the name comes back undeclined, only capitalised. */
NUVAR_API int32_t NUVAR_CALL GetFIONuvarAS(const char16_t* LastName, const char16_t* FirstName,
                                           const char16_t* MiddleName, int32_t CaseNumber,
                                           char16_t* Buffer, int32_t* BufLen);

/* As GetFIONuvar, with the full name in one string ("surname first-name patronymic", words
 * separated by spaces or tabs; "Иванов И.И." is split into its initials). A name of short
 * syllables such as "Ким Ен Сон" is recognised; for a man only its last word declines. */
NUVAR_API int32_t NUVAR_CALL GetFIONuvarFS(const char16_t* FIO, int32_t Sex, int32_t CaseNumber,
                                           char16_t* Buffer, int32_t* BufLen);

/* As GetFIONuvarFS, with the sex read from the patronymic. */
NUVAR_API int32_t NUVAR_CALL GetFIONuvarFSAS(const char16_t* FIO, int32_t CaseNumber,
                                             char16_t* Buffer, int32_t* BufLen);

/* Declines a first name and a surname (no patronymic); the result is first name, then surname.
 * FirstName may hold several names and initials: "Иван И." gives "Ивана И. Петрова". */
NUVAR_API int32_t NUVAR_CALL GetIFNuvar(const char16_t* FirstName, const char16_t* LastName,
                                        int32_t Sex, int32_t CaseNumber, char16_t* Buffer,
                                        int32_t* BufLen);

/* As GetIFNuvar, with first name(s) and surname in one string: the surname is what follows the
 * last space, tab or full stop ("И.П.Петров" gives "И.П. Петрова"); a single word is taken as
 * the surname. */
NUVAR_API int32_t NUVAR_CALL GetIFNuvarFS(const char16_t* IF, int32_t Sex, int32_t CaseNumber,
                                          char16_t* Buffer, int32_t* BufLen);

/* Rebuilds the nominative of a full name "surname first-name patronymic" given in any case:
 * "Ивановой Анны Петровны" gives "Иванова Анна Петровна". Every word comes back capitalised; a
 * Turkic patronymic keeps its form ("Гусейн оглы" gives "Гусейн Оглы"); a full stop after the
 * patronymic stays at the end. A name that lacks one of its three words and is not a syllabic
 * name comes back exactly as given. Codes: 0, -3, -6. */
NUVAR_API int32_t NUVAR_CALL GetNominativeNuvar(const char16_t* FIO, char16_t* Buffer,
                                                int32_t* BufLen);

/* ---- Job titles and departments ------------------------------------------------------------ */

/* Declines a job title. Codes: 0, -1, -3, -6. */
NUVAR_API int32_t NUVAR_CALL GetAppointmentNuvar(const char16_t* Appointment, int32_t CaseNumber,
                                                 char16_t* Buffer, int32_t* BufLen);

/* Declines a department name. Codes: 0, -1, -3, -6. */
NUVAR_API int32_t NUVAR_CALL GetOfficeNuvar(const char16_t* Office, int32_t CaseNumber,
                                            char16_t* Buffer, int32_t* BufLen);

/* Declines a job title followed by its department. Codes: 0, -1, -3, -6. */
NUVAR_API int32_t NUVAR_CALL GetFullAppointmentNuvar(const char16_t* Appointment,
                                                     const char16_t* Office, int32_t CaseNumber,
                                                     char16_t* Buffer, int32_t* BufLen);

/* ---- Analysis ------------------------------------------------------------------------------ */

/* The sex shown by a patronymic (or by any text ending with one): 1 man, 0 woman,
 * -1 not determined. */
NUVAR_API int32_t NUVAR_CALL GetSex(const char16_t* MiddleName);

/* Splits a full name written as one string and stores surname, first name and patronymic,
 * exactly as written, in the three buffers of *Parts, each by the buffer protocol. The name is
 * split before the buffers are cleared. Codes: 0; -3, -4, -5 when the surname, first name or
 * patronymic did not fit (the last of them in that order when several did not fit); -3 when
 * Parts is null (nothing written); -6. */
NUVAR_API int32_t NUVAR_CALL GetFIOParts(const char16_t* FIO, TFIOParts* Parts);

/* The case number (1..6) a full name "surname first-name patronymic" stands in, read from the
 * patronymic's ending or, when that tells nothing, from the first name's; 0 when it cannot be
 * determined (no patronymic, an unknown ending, a null or empty FIO). Where an ending fits two
 * cases, a man's genitive is kept unless the first name or surname shows the accusative
 * ("Иванова Фому Ивановича" gives 4), and a woman's dative is preferred to the prepositional. */
NUVAR_API int32_t NUVAR_CALL GetNuvarID(const char16_t* FIO);

/* ---- Exceptions dictionary ----------------------------------------------------------------- */

/* Reloads the dictionary from its file; true when the file was opened and read. On false the
 * library goes on without exceptions. */
NUVAR_API bool NUVAR_CALL UpdateExceptions(void);

/* Uses the dictionary file FileName (taken exactly as passed) from now on and loads it; true when
 * the file was opened and read. An empty name unloads the dictionary. */
NUVAR_API bool NUVAR_CALL SetDictionary(const char16_t* FileName);

/* Stores the full path of the dictionary file in use, empty when there is none.
 * Codes: 0, -3, -6. */
NUVAR_API int32_t NUVAR_CALL GetExceptionsFileName(char16_t* Buffer, int32_t* BufLen);

#endif /* NUVARW_H */
