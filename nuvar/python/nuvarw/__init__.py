"""Declension of Russian personal names, job titles and department names.

    >>> import nuvarw
    >>> nuvarw.decline("Иванов Иван Иванович", "genitive")
    'Иванова Ивана Ивановича'
    >>> nuvarw.decline(surname="Иванова", first_name="Анна", patronymic="Петровна", sex="f", case=3)
    'Ивановой Анне Петровне'

A case is given by its number (1 nominative .. 6 prepositional), a ``Case`` or its name in
English or Russian ("genitive", "родительный"). A sex is "m" or "f"; where it may be left out,
it is read from the patronymic. The functions may be called from any number of threads.
"""

from __future__ import annotations

from typing import NamedTuple, Optional

from . import _native
from ._cases import Case, CaseLike, SexLike, case_number, sex_flag
from ._errors import InvalidCaseError, InvalidSexError, NuvarError
from ._native import call_for_text, encode, lib

__all__ = [
    "Case",
    "InvalidCaseError",
    "InvalidSexError",
    "NameParts",
    "NuvarError",
    "appointment",
    "decline",
    "decline_first_last",
    "department",
    "detect_case",
    "dictionary_path",
    "full_appointment",
    "nominative",
    "reload_dictionary",
    "set_dictionary",
    "sex_of",
    "split",
]

__version__ = "1.0.0"

_native.use_bundled_dictionary()


class NameParts(NamedTuple):
    surname: str
    first_name: str
    patronymic: str


def decline(
    full_name: Optional[str] = None,
    case: CaseLike = Case.NOMINATIVE,
    *,
    surname: Optional[str] = None,
    first_name: Optional[str] = None,
    patronymic: Optional[str] = None,
    sex: Optional[SexLike] = None,
) -> str:
    """Declines a full name, given as one string "surname first-name patronymic" or as its
    parts. Without ``sex`` it is read from the patronymic; a name whose sex cannot be read comes
    back undeclined, only capitalised."""
    number = case_number(case)
    parts_given = surname is not None or first_name is not None or patronymic is not None
    if full_name is not None and parts_given:
        raise TypeError("give either the full name or its parts, not both")
    if parts_given:
        last, first, middle = encode(surname), encode(first_name), encode(patronymic)
        if sex is None:
            return call_for_text(lib.GetFIONuvarAS, last, first, middle, number)
        return call_for_text(lib.GetFIONuvar, last, first, middle, sex_flag(sex), number)
    text = encode(full_name)
    if sex is None:
        return call_for_text(lib.GetFIONuvarFSAS, text, number)
    return call_for_text(lib.GetFIONuvarFS, text, sex_flag(sex), number)


def decline_first_last(
    name: Optional[str] = None,
    case: CaseLike = Case.NOMINATIVE,
    *,
    sex: SexLike,
    first_name: Optional[str] = None,
    surname: Optional[str] = None,
) -> str:
    """Declines first name(s) followed by a surname, with no patronymic: "Анна Петрова", or
    ``first_name`` and ``surname`` apart. In one string the surname is what follows the last
    space or full stop ("И.П.Петров")."""
    number = case_number(case)
    if name is not None and (first_name is not None or surname is not None):
        raise TypeError("give either the name or its parts, not both")
    if name is None:
        return call_for_text(
            lib.GetIFNuvar, encode(first_name), encode(surname), sex_flag(sex), number
        )
    return call_for_text(lib.GetIFNuvarFS, encode(name), sex_flag(sex), number)


def nominative(full_name: str) -> str:
    """The nominative of a full name given in any case: "Ивановой Анны Петровны" gives
    "Иванова Анна Петровна"."""
    return call_for_text(lib.GetNominativeNuvar, encode(full_name))


def detect_case(full_name: str) -> Optional[Case]:
    """The case a full name stands in, read from its endings; None when they do not tell."""
    number = lib.GetNuvarID(encode(full_name))
    return Case(number) if 1 <= number <= 6 else None


def sex_of(patronymic: str) -> Optional[str]:
    """The sex a patronymic (or a full name ending with one) shows: "m", "f" or None."""
    return {1: "m", 0: "f"}.get(lib.GetSex(encode(patronymic)))


def split(full_name: str) -> NameParts:
    """Surname, first name and patronymic of a full name written as one string, as written."""
    text = encode(full_name)
    return NameParts(*_native.split_parts(text, len(text) // 2))


def appointment(title: str, case: CaseLike) -> str:
    """Declines a job title: "главный бухгалтер" in the dative is "главному бухгалтеру"."""
    return call_for_text(lib.GetAppointmentNuvar, encode(title), case_number(case))


def department(name: str, case: CaseLike) -> str:
    """Declines a department name: "кафедра физики" in the instrumental is "кафедрой физики"."""
    return call_for_text(lib.GetOfficeNuvar, encode(name), case_number(case))


def full_appointment(title: str, department: str, case: CaseLike) -> str:
    """Declines a job title followed by its department, the department governed by the title:
    "заведующий" of "кафедра физики" in the genitive is "заведующего кафедрой физики"."""
    return call_for_text(
        lib.GetFullAppointmentNuvar, encode(title), encode(department), case_number(case)
    )


def dictionary_path() -> Optional[str]:
    """The exceptions dictionary file in use, None when there is none."""
    return _native.exceptions_file() or None


def set_dictionary(path: Optional[str]) -> bool:
    """Uses another exceptions dictionary file from now on (None or "" for none); True when it
    was read."""
    return bool(lib.SetDictionary(encode(str(path) if path is not None else "")))


def reload_dictionary() -> bool:
    """Reads the dictionary file in use again; True when it was read."""
    return bool(lib.UpdateExceptions())
