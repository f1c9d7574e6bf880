"""The pictures of the side bar's entries."""

import assembly
import emblems
import energies
import potions
import shards
from emblems import solid, stroked
from svg import (
    BLUE, DIAMOND, FIRE, GLASS, GOLD, GREEN, INK, MYSTIC, NIGHT, ORANGE, PAPER, PINK, RED, SINGULARITY, SLATE,
    STEEL, WHITE, WOOD,
    circle, darken, lighten, line, linear, path, place, radial, rect, shaded, sparkle,
)


def _map():
    return (
        solid("M4 16 22 10 42 16 60 10V52L42 58 22 52 4 58Z", "#7fdc8a")
        + path("M5 41Q16 36 22 45L25 52 22 51 5 57Z", BLUE)
        + path("M22 10 42 16V58L22 52Z", NIGHT, opacity=0.2)
        + line("M11 27h4M21 30l3 3M28 40l3 3M37 46h3", WHITE, 3)
        + solid("M45 42C40 32 33 26 33 17a12 12 0 0 1 24 0C57 26 50 32 45 42Z", RED)
        + circle(45, 17, 4.5, WHITE)
    )


def _factory():
    return (
        circle(15, 9, 5, GLASS, opacity=0.8)
        + circle(27, 7, 6, GLASS, opacity=0.5)
        + circle(40, 8, 4, GLASS, opacity=0.3)
        + solid("M4 59 7 18H17L18 36 32 25V36L46 25V36L60 25V59Z", "#f0713c")
        + rect(7, 22, 10, 4, 0, WHITE)
        + "".join(rect(x, 43, 9, 9, 1.5, lighten(GOLD, 0.6)) for x in (12, 28, 44))
    )


def _crate(x, y):
    box = solid("M5 5H59V59H5Z", WOOD) + line("M14 14H50V50H14ZM14 50 50 14", darken(WOOD, 0.45), 5)
    return place(box, x, y, 33)


def _compass():
    needle = path("M32 9 40 32H24Z", RED) + path("M32 55 40 32H24Z", SLATE) + circle(32, 32, 3, WHITE)
    return (
        circle(32, 32, 27, PAPER, shaded(GOLD), 6)
        + line("M32 11v4M32 49v4M11 32h4M49 32h4", WOOD, 2.5)
        + place(needle, turn=45)
    )


def _robot():
    return (
        line("M32 8V18M5 33V43M59 33V43", STEEL, 5)
        + circle(32, 7, 5, shaded(RED))
        + rect(9, 17, 46, 41, 11, shaded("#5aa2ff"), lighten(BLUE, 0.6))
        + rect(15, 25, 34, 18, 8, NIGHT)
        + circle(24, 34, 4.5, GREEN)
        + circle(40, 34, 4.5, GREEN)
        + line("M25 50H39", NIGHT, 3.5)
    )


def _monitor():
    return (
        path("M27 46H37L39 55H47V60H17V55H25Z", shaded(STEEL))
        + rect(4, 6, 56, 40, 5, darken(SINGULARITY, 0.8), shaded(STEEL), 4)
        + line("M11 28H20L26 15 35 38 41 24H53", SINGULARITY, 4)
    )


def _chip():
    pins = "".join(f"M{at} 4V60M4 {at}H60" for at in (21, 32, 43))
    return (
        line(pins, GOLD, 4.5)
        + rect(11, 11, 42, 42, 7, shaded("#1b9e77"), SINGULARITY)
        + rect(20, 20, 24, 24, 4, NIGHT)
        + path("M27 24 40 32 27 40Z", SINGULARITY)
    )


def _funnel():
    return solid("M5 6H59L38 30V38H26V30Z", MYSTIC) + line("M15 12H33", WHITE, 3, 0.6) + place(
        shards.purified_fragment(DIAMOND), 32, 51, 27
    )


def _rocket():
    ship = (
        path("M25 48Q25 58 32 66 39 58 39 48Z", linear(GOLD, FIRE))
        + solid("M22 30 11 43V54L25 46H39L53 54V43L42 30Z", RED)
        + solid("M32-2C46 10 46 32 41 48H23C18 32 18 10 32-2Z", GLASS)
        + path("M32-2Q39 4 41.5 12H22.5Q25 4 32-2Z", RED)
        + circle(32, 25, 6, shaded(BLUE), SLATE, 2.5)
    )
    return place(ship, 34, 30, 64, 45) + sparkle(11, 12, 7, GOLD) + sparkle(55, 53, 5)


def _tiles():
    corners = ((5, 5, PINK), (35, 5, GOLD), (5, 35, BLUE))
    return "".join(rect(x, y, 24, 24, 7, shaded(color)) for x, y, color in corners) + line("M47 37V57M37 47H57", GREEN, 7)


def _key():
    key = (
        stroked("M32 26V62M32 59H43M32 48H41", GOLD, 7)
        + circle(32, 15, 15, shaded(GOLD), lighten(GOLD, 0.55))
        + circle(32, 13, 6, NIGHT)
    )
    return place(key, 30, 32, 64, -45) + sparkle(52, 13, 9)


def _trophy():
    return (
        line("M16 12H5Q4 31 20 32M48 12H59Q60 31 44 32", darken(GOLD, 0.15), 4.5)
        + solid("M15 5H49V20Q49 37 36 41V48L43 53H21L28 48V41Q15 37 15 20Z", GOLD)
        + rect(16, 52, 32, 9, 2.5, shaded(WOOD))
        + sparkle(32, 21, 10)
    )


def _shop():
    return (
        line("M22 22V14a10 10 0 0 1 20 0V22", GLASS, 4)
        + solid("M10 19H54L58 60H6Z", "#5646d8")
        + place(emblems.gem(), 32, 40, 37)
    )


def _book():
    return (
        rect(10, 40, 44, 20, 6, PAPER, darken(BLUE, 0.3), 3)
        + path("M9 12q0-8 8-8H55V49H17q-8 0-8 6Z", shaded("#2f8cff"))
        + line("M17 5V48", NIGHT, 2, 0.35)
        + path("M40 53h8V63l-4-3-4 3Z", RED)
        + place(line(emblems.QUESTION, WHITE, 10), 36, 26, 34)
    )


def cards():
    def card(face):
        return rect(14, 6, 36, 52, 5, linear(WHITE, GLASS), SLATE, 1.5) + face

    spade = path("M32 16C12 32 22 46 31 38L28 47H36L33 38C42 46 52 32 32 16Z", INK)
    return place(card(place(spade, 26, 24, 46)), 23, 31, 60, -16) + place(card(place(emblems.heart(RED), size=28)), 41, 34, 60, 14)


def _chat():
    return (
        solid("M34 24H52q8 0 8 8V44q0 8-7 8V60L43 52H34q-8 0-8-8V32q0-8 8-8Z", PINK)
        + solid("M13 5H38q9 0 9 9V29q0 9-9 9H23L11 48V38Q4 37 4 29V14q0-9 9-9Z", "#6f8bff")
        + line("M15 22h.1M25.5 22h.1M36 22h.1", WHITE, 6.5)
    )


def _door():
    return (
        rect(8, 6, 34, 51, 3, radial(PAPER, GOLD, radius=0.9), darken(WOOD, 0.2), 4)
        + solid("M7 5 26 12V61L7 57Z", WOOD)
        + circle(21, 36, 2.2, PAPER)
        + solid("M33 27H46V18L61 32 46 46V37H33Z", GREEN)
    )


def pictures():
    icons = {
        "map": _map(),
        "accelerators": energies.accelerator(),
        "assembly": _factory(),
        "juice": assembly.juice(ORANGE),
        "samples": assembly.all_samples(),
        "warehouse": _crate(17.5, 46) + _crate(46.5, 46) + _crate(32, 17.5),
        "adventure": _compass(),
        "arena": emblems.crossed_swords(),
        "autodeploy": _robot(),
        "skilling": energies.skill_shard(),
        "potions": potions.potion(potions.ROUND, PINK, sparkle(32, 30, 26)),
        "simulations": _monitor(),
        "simulators": _chip(),
        "purification": _funnel(),
        "upgrades": emblems.chevrons(SINGULARITY),
        "space": _rocket(),
        "extras": _tiles(),
        "unlockables": _key(),
        "achievements": _trophy(),
        "diamondshop": _shop(),
        "settings": emblems.gear(STEEL),
        "guide": _book(),
        "solitaire": cards(),
        "socials": _chat(),
        "menu": _door(),
    }
    for name, drawing in icons.items():
        yield f"icons/{name}", drawing
