"""The table of C interface calls that the library's own tests and the JavaScript package's tests
also run, made here through the Python functions."""

from __future__ import annotations

import re
from pathlib import Path

import pytest

import nuvarw

TABLE = Path(__file__).resolve().parents[2] / "tests" / "data" / "interface_cases.tsv"


def unescape(column: str) -> str:
    """In a column "\\t" stands for a tab and "\\\\" for a backslash."""
    return re.sub(r"\\(.)", lambda m: "\t" if m.group(1) == "t" else m.group(1), column)


def read_cases():
    for number, line in enumerate(TABLE.read_text(encoding="utf-8").split("\n"), start=1):
        if line and not line.startswith("#"):
            function, *columns = line.split("\t")
            yield pytest.param(function, [unescape(c) for c in columns], id=f"{number}-{function}")


def text_or_error(call):
    try:
        return call()
    except nuvarw.NuvarError as error:
        return f"error {error.code}"


# Each C function as the Python interface offers it: how many columns are its arguments, and
# the call giving its result columns.
CALLS = {
    "GetFIONuvar": (5, lambda a: [text_or_error(lambda: nuvarw.decline(
        surname=a[0], first_name=a[1], patronymic=a[2], sex=a[3], case=int(a[4])))]),
    "GetFIONuvarAS": (4, lambda a: [text_or_error(lambda: nuvarw.decline(
        surname=a[0], first_name=a[1], patronymic=a[2], case=int(a[3])))]),
    "GetFIONuvarFS": (3, lambda a: [text_or_error(
        lambda: nuvarw.decline(a[0], int(a[2]), sex=a[1]))]),
    "GetFIONuvarFSAS": (2, lambda a: [text_or_error(lambda: nuvarw.decline(a[0], int(a[1])))]),
    "GetIFNuvar": (4, lambda a: [text_or_error(lambda: nuvarw.decline_first_last(
        first_name=a[0], surname=a[1], sex=a[2], case=int(a[3])))]),
    "GetIFNuvarFS": (3, lambda a: [text_or_error(
        lambda: nuvarw.decline_first_last(a[0], int(a[2]), sex=a[1]))]),
    "GetNominativeNuvar": (1, lambda a: [nuvarw.nominative(a[0])]),
    "GetAppointmentNuvar": (2, lambda a: [text_or_error(
        lambda: nuvarw.appointment(a[0], int(a[1])))]),
    "GetOfficeNuvar": (2, lambda a: [text_or_error(lambda: nuvarw.department(a[0], int(a[1])))]),
    "GetFullAppointmentNuvar": (3, lambda a: [text_or_error(
        lambda: nuvarw.full_appointment(a[0], a[1], int(a[2])))]),
    "GetSex": (1, lambda a: [{"m": "1", "f": "0", None: "-1"}[nuvarw.sex_of(a[0])]]),
    "GetNuvarID": (1, lambda a: [str(nuvarw.detect_case(a[0]) or 0)]),
    "GetFIOParts": (1, lambda a: list(nuvarw.split(a[0]))),
}


@pytest.mark.parametrize("function,columns", read_cases())
def test_shared_interface_case(function, columns):
    arguments, call = CALLS[function]
    assert call(columns[:arguments]) == columns[arguments:]
