"""Speed of the Python interface: full names declined into all six cases, given as parts and as
one string, in calls per second of CPU time; and the time ``import nuvarw`` takes in a fresh interpreter.

    python -m nuvarw.bench [SECONDS]
"""

from __future__ import annotations

import subprocess
import sys
import time
from itertools import cycle, islice

import nuvarw

# Common surnames, first names and patronymics, men's and women's, combined into full names.
MEN = (
    ["Иванов", "Смирнов", "Кузнецов", "Попов", "Соколов", "Лебедев", "Козлов", "Новиков",
     "Морозов", "Волков", "Соловьёв", "Зайцев", "Черных", "Шевченко", "Бондаренко", "Ким"],
    ["Александр", "Сергей", "Дмитрий", "Андрей", "Алексей", "Илья", "Никита", "Павел"],
    ["Александрович", "Сергеевич", "Дмитриевич", "Ильич", "Никитич", "Павлович"],
)
WOMEN = (
    ["Иванова", "Смирнова", "Кузнецова", "Попова", "Соколова", "Лебедева", "Козлова",
     "Новикова", "Морозова", "Волкова", "Соловьёва", "Зайцева", "Черных", "Шевченко"],
    ["Анна", "Мария", "Елена", "Ольга", "Наталья", "Любовь", "Юлия", "Ирина"],
    ["Александровна", "Сергеевна", "Дмитриевна", "Ильинична", "Никитична", "Павловна"],
)


def sample_names(count: int = 1200) -> list[tuple[str, str, str, str]]:
    names = []
    for sex, (surnames, firsts, middles) in (("m", MEN), ("f", WOMEN)):
        for i in range(count // 2):
            names.append((surnames[i % len(surnames)], firsts[(i // 3) % len(firsts)],
                          middles[(i // 7) % len(middles)], sex))
    return names


def calls_per_second(call, names, seconds: float) -> float:
    """Calls per second of the process's CPU time, as the C benchmarks count, so that other
    programs on a busy machine do not show in the figure."""
    calls, start = 0, time.process_time()
    deadline = start + seconds
    batch = list(islice(cycle(names), 600))
    while time.process_time() < deadline:
        for name in batch:
            for case in range(1, 7):
                call(name, case)
        calls += 6 * len(batch)
    return calls / (time.process_time() - start)


def import_seconds() -> float:
    """Wall time of the first import: loading the library and reading its dictionary."""
    code = "import time; t = time.perf_counter(); import nuvarw; print(time.perf_counter() - t)"
    return float(subprocess.check_output([sys.executable, "-c", code], text=True))


def main() -> None:
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 2.0
    names = sample_names()
    strings = [(f"{s} {f} {m}", sex) for s, f, m, sex in names]
    parts = calls_per_second(
        lambda n, c: nuvarw.decline(surname=n[0], first_name=n[1], patronymic=n[2], sex=n[3],
                                    case=c),
        names, seconds)
    one_string = calls_per_second(lambda n, c: nuvarw.decline(n[0], c), strings, seconds)
    print(f"decline(surname=, first_name=, patronymic=, sex=, case=): {parts:,.0f} calls/s")
    print(f"decline(full_name, case), sex read from the patronymic: {one_string:,.0f} calls/s")
    print(f"import nuvarw: {import_seconds() * 1000:.1f} ms")


if __name__ == "__main__":
    main()
