"""The tutorial's arrows, and the marks on its window."""

from svg import WHITE, around, line, path, place, shaded

GOLD = "#ffc933"


def pictures():
    arrow = path("M23 5H41V29H56L32 59 8 29H23Z", shaded(GOLD), "#3a2a00", 4)
    for name, turn in {"down": 0, "left": 90, "up": 180, "right": 270}.items():
        yield f"tutorial/{name}", place(arrow, turn=turn)
    yield "tutorial/move", around(line("M32 32V6M23 14 32 5 41 14", WHITE, 5), 4)
    yield "tutorial/grip", line("M6 58 58 6M28 58 58 28M50 58 58 50", WHITE, 6)
