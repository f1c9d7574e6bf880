"""Plain white signs for buttons, tinted by the screens."""

from emblems import CHECK, CRESCENT
from svg import WHITE, circle, line, path, place, rect, star_outline

WEIGHT = 6


def _drawn(d):
    return line(d, WHITE, WEIGHT)


def _bold(d):
    return line(d, WHITE, 9)


def _filled(d):
    return path(d, WHITE, WHITE, 5)


def _frame(x, y, w, h):
    return rect(x, y, w, h, 6, None, WHITE, WEIGHT)


def pictures():
    ring = circle(32, 32, 26, None, WHITE, WEIGHT)
    chevron = _bold("M12 42 32 21 52 42")
    tray = "M8 40V51q0 6 6 6H50q6 0 6-6V40"
    glyphs = {
        "close": _bold("M14 14 50 50M50 14 14 50"),
        "check": _bold(CHECK),
        "right": place(chevron, turn=90),
        "down": place(chevron, turn=180),
        "left": place(chevron, turn=270),
        "plus": _bold("M32 11V53M11 32H53"),
        "minus": _bold("M11 32H53"),
        "info": ring + line("M32 31V45M32 19v.1", WHITE, 7.5),
        "lock": _drawn("M20 28V19a12 12 0 0 1 24 0V28")
        + path("M16 27H48q6 0 6 6V54q0 6-6 6H16q-6 0-6-6V33q0-6 6-6ZM29 44v8h6V44a5.5 5.5 0 1 0-6 0Z", WHITE),
        "play": _filled("M17 9 55 32 17 55Z"),
        "pause": _filled("M15 11h9V53H15ZM40 11h9V53H40Z"),
        "save": _drawn("M13 8H45L56 19V51q0 5-5 5H13q-5 0-5-5V13q0-5 5-5ZM20 55V37H44V55") + rect(19, 8, 21, 15, 2, WHITE),
        "cloud": _filled("M17 50a12 12 0 0 1-2-24 17 17 0 0 1 33 1 11.5 11.5 0 0 1-1 23Z"),
        "copy": _frame(23, 22, 33, 36) + _drawn("M12 42Q8 42 8 36V12q0-6 6-6H35q6 0 6 5"),
        "paste": _frame(11, 11, 42, 47) + rect(21, 3, 22, 15, 4, WHITE) + _drawn("M23 32H41M23 44H35"),
        "import": _drawn(tray + "M32 7V42M19 29 32 42 45 29"),
        "export": _drawn(tray + "M32 7V42M19 20 32 7 45 20"),
        "backup": _drawn("M10 22A24 24 0 1 1 9 39M7 9V23H21M32 20V33L41 39"),
        "bug": path("M17 27H30V58Q17 56 17 40ZM47 27H34V58Q47 56 47 40ZM20 23a12 12 0 0 1 24 0Z", WHITE)
        + line("M26 13 21 5M38 13 43 5M18 31 7 23M46 31 57 23M17 39H5M47 39H59M19 48 9 57M45 48 55 57", WHITE, 4.5),
        "link": place(_drawn("M26 20H13a12 12 0 0 0 0 24H26M38 20H51a12 12 0 0 1 0 24H38M21 32H43"), turn=-45),
        "music": _drawn("M23 49V13L54 7V43M23 21 54 15") + circle(16, 50, 10, WHITE) + circle(47, 44, 10, WHITE),
        "clock": ring + _drawn("M32 17V33L43 39"),
        "star": _filled(star_outline(5, 28, 13, (32, 35))),
        "warning": _drawn("M32 7 59 56H5Z") + _drawn("M32 26V38M32 47v.1"),
        "power": line("M18 16A23 23 0 1 0 46 16M32 6V31", WHITE, 7),
        "repeat": _drawn("M8 31V27q0-11 11-11H55M45 6 55 16 45 26M56 33V37q0 11-11 11H9M19 38 9 48 19 58"),
        "trash": _drawn("M8 16H56M24 15V7H40V15M14 17 17 58H47L50 17") + line("M27 28V47M37 28V47", WHITE, 4.5),
        "moon": path(CRESCENT, WHITE),
        "arrow": _filled("M23 6H41V30H56L32 58 8 30H23Z"),
    }
    for name, drawing in glyphs.items():
        yield f"glyphs/{name}", drawing
