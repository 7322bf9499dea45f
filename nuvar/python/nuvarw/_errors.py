"""The library's result codes as Python exceptions."""

from __future__ import annotations

from typing import NoReturn

INVALID_CASE = -1
INVALID_SEX = -2
INTERNAL_FAILURE = -6


class NuvarError(Exception):
    """A call the library refused or could not finish; ``code`` is the library's result code."""

    def __init__(self, code: int, message: str) -> None:
        super().__init__(message)
        self.code = code


class InvalidCaseError(NuvarError, ValueError):
    """A case that is none of the six (code -1)."""

    def __init__(self, message: str = "the case must be 1..6 or a case's name") -> None:
        super().__init__(INVALID_CASE, message)


class InvalidSexError(NuvarError, ValueError):
    """A sex that is neither a man's nor a woman's (code -2)."""

    def __init__(self, message: str = "the sex must be 'm' or 'f'") -> None:
        super().__init__(INVALID_SEX, message)


def raise_for(code: int) -> NoReturn:
    if code == INVALID_CASE:
        raise InvalidCaseError()
    if code == INVALID_SEX:
        raise InvalidSexError()
    if code == INTERNAL_FAILURE:
        raise NuvarError(code, "the library could not finish the call (out of memory)")
    raise NuvarError(code, f"the library failed with code {code}")
