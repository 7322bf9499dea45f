"""The six grammatical cases of Russian and the names a caller may give them by."""

from __future__ import annotations

from enum import IntEnum
from typing import Union

from ._errors import InvalidCaseError, InvalidSexError


class Case(IntEnum):
    NOMINATIVE = 1  # именительный: кто? что?
    GENITIVE = 2  # родительный: кого? чего?
    DATIVE = 3  # дательный: кому? чему?
    ACCUSATIVE = 4  # винительный: кого? что?
    INSTRUMENTAL = 5  # творительный: кем? чем?
    PREPOSITIONAL = 6  # предложный: о ком? о чём?


CaseLike = Union[int, str, Case]

_RUSSIAN = {
    "именительный": Case.NOMINATIVE,
    "родительный": Case.GENITIVE,
    "дательный": Case.DATIVE,
    "винительный": Case.ACCUSATIVE,
    "творительный": Case.INSTRUMENTAL,
    "предложный": Case.PREPOSITIONAL,
}
_BY_NAME = {**{case.name.lower(): case for case in Case}, **_RUSSIAN}


def case_number(case: CaseLike) -> int:
    """A case number for the library: 1..6 (a ``Case`` among them), or a name in English or
    Russian, in any letter case."""
    if type(case) is int and 1 <= case <= 6:  # the common call, checked first
        return case
    if isinstance(case, int) and not isinstance(case, bool) and 1 <= case <= 6:
        return int(case)
    if isinstance(case, str):
        found = _BY_NAME.get(case.strip().lower())
        if found is None:
            raise InvalidCaseError(f"not a case: {case!r}")
        return int(found)
    raise InvalidCaseError(f"not a case: {case!r}")


SexLike = str

_MAN = {"m", "male", "man", "м", "муж", "мужской"}
_WOMAN = {"f", "female", "woman", "ж", "жен", "женский"}


def sex_flag(sex: SexLike) -> int:
    """The library's sex flag: 1 a man, 0 a woman."""
    if isinstance(sex, str):
        key = sex.strip().lower()
        if key in _MAN:
            return 1
        if key in _WOMAN:
            return 0
    raise InvalidSexError(f"the sex must be 'm' or 'f', not {sex!r}")
