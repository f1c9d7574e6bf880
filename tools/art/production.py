"""The accelerators' rings and emblems, the rays behind the golden item, and the wreath of mastery."""

import emblems
from emblems import solid, stroked
from svg import (
    BLUE, GLASS, GOLD, GREEN, MYSTIC, NIGHT, ORANGE, PINK, RED, WHITE, WOOD,
    around, circle, darken, element, lighten, line, linear, outline, path, place, polar, rect, sparkle,
)

TRACK = 26


def _ring(magnet, count):
    """White for tinting. The particles of the view run along TRACK."""
    return (
        circle(32, 32, TRACK, darken(WHITE, 0.9), opacity=0.7)
        + circle(32, 32, TRACK, None, darken(WHITE, 0.45), 5)
        + circle(32, 32, TRACK, None, darken(WHITE, 0.8), 2.2)
        + around(magnet, count)
    )


def _rings():
    paint = linear(WHITE, darken(WHITE, 0.25))
    yield "ring", _ring(rect(29, 1.5, 6, 9, 1.6, paint) + line("M32 3V9", darken(WHITE, 0.5), 0.8), 10)
    yield "boosterring", _ring(path("M27 1H32L37 6 32 11H27L31 6Z", paint), 12)
    yield "itemring", _ring(circle(32, 6, 4.6, paint) + circle(32, 6, 2, darken(WHITE, 0.6)), 8)


def _magnifier():
    return (
        stroked("M40 40 56 56", WOOD, 9)
        + circle(27, 27, 20, darken(BLUE, 0.45), lighten(GLASS, 0.3), 6)
        + line("M16 26Q17 17 26 16", WHITE, 4, 0.8)
    )


def _pile():
    cube = solid("M32 4 58 18V46L32 60 6 46V18Z", ORANGE) + line("M8 19 32 32 56 19M32 32V58", darken(ORANGE, 0.5), 4)
    return "".join(place(cube, x, y, 36) for x, y in ((32, 18), (17, 44), (47, 44)))


def _price_tag():
    return (
        place(solid("M32 2 52 22V60H12V22Z", GREEN) + circle(32, 17, 4, NIGHT), turn=35)
        + line("M20 47 38 29", NIGHT, 4)
        + circle(21, 31, 4, NIGHT)
        + circle(36, 46, 4, NIGHT)
    )


def _emblems():
    """By accelerator. Energy production (3) shows the layer's own bolt."""
    yield 0, emblems.stopwatch(RED)
    yield 1, _magnifier()
    yield 2, _pile()
    yield 4, _price_tag()
    yield 5, emblems.star(MYSTIC)
    yield 6, emblems.flame()
    yield 7, emblems.chevrons(PINK)
    yield 8, place(emblems.crown(), y=38, size=58) + sparkle(13, 11, 10) + sparkle(52, 10, 8)
    yield 9, place(emblems.crown(), x=29, y=28, size=58) + place(emblems.cross(GREEN), 47, 47, 34)


def _rays():
    def ray(length, spread):
        edge = outline([(32, 32), polar(length, -spread), polar(length, spread)])
        return path(edge, linear((GOLD, 0), (GOLD, 0.4), (GOLD, 0.7)))

    glints = ((9, 17, 2.6), (55, 24, 2), (13, 50, 1.6), (53, 52, 2.4), (22, 6, 1.4))
    return (
        around(ray(32, 5), 12)
        + place(around(ray(25, 3), 12), turn=15)
        + "".join(sparkle(x, y, radius, lighten(GOLD, 0.7)) for x, y, radius in glints)
    )


def _wreath():
    """White for tinting: two branches that rise from the bottom."""
    leaf = path("M32 32Q20 14 32 0Q44 14 32 32Z", linear(WHITE, darken(WHITE, 0.3)))
    branch = line("M{} {}A25 25 0 0 1 {} {}".format(*polar(25, 172), *polar(25, 318)), darken(WHITE, 0.2), 1)
    for angle in range(192, 320, 18):
        branch += "".join(place(leaf, *polar(25, angle), size=18, turn=angle + 90 + lean) for lean in (-34, 40))
    branch += place(leaf, *polar(25, 320), size=18, turn=55)
    return branch + element("g", branch, transform="translate(64 0) scale(-1 1)") + circle(32, 57, 2.2, WHITE)


def pictures():
    for name, drawing in (*_rings(), *_emblems()):
        yield f"accelerators/{name}", drawing
    yield "prestige/rays", _rays()
    yield "mastery/wreath", _wreath()
