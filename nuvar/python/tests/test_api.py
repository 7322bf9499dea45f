"""What the Python interface adds to the library: case and sex names, exceptions, argument
checks, long results, threads and the dictionary the package carries."""

from __future__ import annotations

from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pytest

import nuvarw
from nuvarw import Case

NAME = "Иванов Иван Иванович"
GENITIVE = "Иванова Ивана Ивановича"


@pytest.mark.parametrize(
    "case",
    [2, Case.GENITIVE, "genitive", "Genitive", " GENITIVE ", "родительный", "Родительный"],
)
def test_a_case_by_number_enum_or_name(case):
    assert nuvarw.decline(NAME, case) == GENITIVE


@pytest.mark.parametrize("case", [0, 7, -1, 2**31, 2**32 + 2, "genitiv", "", None, 2.0, True])
def test_a_case_that_is_none_of_the_six(case):
    with pytest.raises(nuvarw.InvalidCaseError) as raised:
        nuvarw.decline(NAME, case)
    assert raised.value.code == -1
    assert isinstance(raised.value, ValueError)


@pytest.mark.parametrize("sex", ["m", "M", "male", "м", "мужской"])
def test_a_man_by_any_of_his_names(sex):
    assert nuvarw.decline("Иванов Иван", 3, sex=sex) == "Иванову Ивану"


@pytest.mark.parametrize("sex", ["f", "female", "ж", "женский"])
def test_a_woman_by_any_of_her_names(sex):
    assert nuvarw.decline("Иванова Анна", 3, sex=sex) == "Ивановой Анне"


@pytest.mark.parametrize("sex", ["x", "", 1, 0, True])
def test_a_sex_that_is_neither(sex):
    with pytest.raises(nuvarw.InvalidSexError) as raised:
        nuvarw.decline("Иванов Иван", 2, sex=sex)
    assert raised.value.code == -2


def test_a_name_whose_sex_cannot_be_read_stays_as_given():
    assert nuvarw.decline("иванов иван", 2) == "Иванов Иван"


def test_a_name_as_one_string_or_as_parts_not_both():
    with pytest.raises(TypeError):
        nuvarw.decline(NAME, 2, surname="Иванов")
    with pytest.raises(TypeError):
        nuvarw.decline_first_last("Анна Петрова", 2, sex="f", surname="Петрова")


def test_a_surname_alone():
    assert nuvarw.decline(surname="Петрова", sex="f", case="dative") == "Петровой"


@pytest.mark.parametrize(
    "bad,error", [(b"\xd0\x98", TypeError), (42, TypeError), ("Иван\0ов", ValueError)]
)
def test_a_text_must_be_a_string_without_zeros(bad, error):
    with pytest.raises(error):
        nuvarw.decline(bad, 2)


def test_a_result_longer_than_the_first_buffer():
    tail = " школы" * 400
    assert nuvarw.appointment("Директор" + tail, 3) == "Директору" + tail


def test_characters_outside_the_basic_plane_pass_through():
    assert nuvarw.department("Отдел 𝔸", 2) == "Отдела 𝔸"


def test_detect_case_and_nominative_undo_a_declension():
    declined = nuvarw.decline(surname="Иванова", first_name="Анна", patronymic="Петровна", case=5)
    assert nuvarw.detect_case(declined) is Case.INSTRUMENTAL
    assert nuvarw.nominative(declined) == "Иванова Анна Петровна"
    assert nuvarw.detect_case("Иванов Иван") is None


def test_split_gives_named_parts():
    parts = nuvarw.split("Иванов Иван Иванович")
    assert (parts.surname, parts.first_name, parts.patronymic) == ("Иванов", "Иван", "Иванович")
    assert nuvarw.split("") == ("", "", "")


def test_threads_share_the_library():
    calls = [(NAME, 2, GENITIVE), ("Петрова Анна Сергеевна", 3, "Петровой Анне Сергеевне")] * 200
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda c: nuvarw.decline(c[0], c[1]) == c[2], calls))
    assert all(results)


def test_the_dictionary_carried_by_the_package_can_be_replaced(tmp_path):
    shipped = nuvarw.dictionary_path()
    assert shipped is not None and Path(shipped).is_file()
    # "Левша" is in the dictionary: the general rules alone would give "Левшей".
    assert nuvarw.decline(surname="Левша", sex="m", case=5) == "Левшой"
    try:
        custom = tmp_path / "Except.dic"
        custom.write_bytes(b"\xef\xbb\xbf[LastName]\n")
        assert nuvarw.set_dictionary(str(custom))
        assert nuvarw.dictionary_path() == str(custom)
        assert nuvarw.reload_dictionary()
        assert not nuvarw.set_dictionary(str(tmp_path / "missing.dic"))
        assert nuvarw.set_dictionary(None) is False
        assert nuvarw.dictionary_path() is None
        assert nuvarw.decline(surname="Левша", sex="m", case=5) == "Левшей"
    finally:
        assert nuvarw.set_dictionary(shipped)
    assert nuvarw.decline(surname="Левша", sex="m", case=5) == "Левшой"
