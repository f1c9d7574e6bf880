"""The Cylinders layer: planets, moons and ships in each tier's colour, the map's marks, and atoms."""

import math
import random

import emblems
from svg import (BLUE, FIRE, GLASS, GOLD, MYSTIC, NIGHT, PINK, SLATE, STEEL, TIER_COLORS, WHITE, around, circle, darken,
                 document, ellipse, glow, is_dark, lighten, line, linear, mix, path, place, radial, shaded, sparkle)

MOONS, SHIPS, EARTH = 9, 18, 30
RADIUS = 27


def _visible(color):
    return "#2b2b40" if is_dark(color) else color


def _globe(color, surface, radius=RADIUS):
    shade = radial((WHITE, 0.3), (WHITE, 0), (NIGHT, 0.15), (NIGHT, 0.7), centre=(0.35, 0.3), radius=0.8)
    return circle(32, 32, radius, color) + surface + circle(32, 32, radius, shade, lighten(color, 0.55), 0.9)


def _band(top, bottom, color):
    """A belt of the globe between two heights, measured from its equator."""
    upper, lower = (math.sqrt(RADIUS**2 - y**2) for y in (top, bottom))
    arc = f"A{RADIUS} {RADIUS} 0 0 1"
    return path(
        f"M{32 - upper} {32 + top}Q32 {37 + top} {32 + upper} {32 + top}{arc} {32 + lower} {32 + bottom}"
        f"Q32 {37 + bottom} {32 - lower} {32 + bottom}{arc} {32 - upper} {32 + top}Z",
        color,
    )


def _bands(color):
    light, dark = lighten(color, 0.45), darken(color, 0.28)
    return _band(-20, -15, light) + _band(-10, -4, dark) + _band(1, 4, light) + _band(9, 16, dark)


def _craters(color, spots):
    return "".join(circle(x, y, r, darken(color, 0.3), lighten(color, 0.3), 0.9) for x, y, r in spots)


def _continents(color):
    return path(
        "M14 17Q20 9 29 10 33 14 28 18 30 23 23 25 21 29 26 32 34 33 33 40 29 45 27 53 21 49 21 40 15 36 16 30 10 25 14 17Z"
        "M39 12Q49 13 54 23 50 27 54 33 53 42 47 46 42 42 43 35 36 32 38 26 44 23 38 19Z",
        color,
    )


CLOUDS = line("M12 36H22M16 40H27M35 20H46M33 49H42", WHITE, 2.4, 0.75)


def _volcanic(color):
    cracks = "M11 25 20 28 25 20 23 11M20 28 24 38 17 46M24 38 36 36 42 45 38 54M36 36 41 25 52 22M41 25 36 15M42 45 52 41"
    return _globe(darken(color, 0.15), line(cracks, FIRE, 3.4) + line(cracks, GOLD, 1.2))


def _giant(color):
    return _globe(color, _bands(color) + ellipse(41, 40, 7, 4.2, FIRE, lighten(color, 0.6), 1.2))


def _ringed(color):
    ring = lighten(color, 0.5)
    body = place(_globe(color, _bands(color)), size=48)
    return place(line("M2 32A30 9 0 0 1 62 32", darken(ring, 0.3), 3.5) + body + line("M2 32A30 9 0 0 0 62 32", ring, 3.5), turn=-22)


def _forest(color):
    return _globe(darken(color, 0.5), place(_continents(darken(color, 0.1)), turn=130))


def _ocean(color):
    waves = "".join(f"M{x} {y}q3-4 6 0t6 0t6 0" for x, y in ((17, 18), (33, 27), (10, 34), (26, 45)))
    return _globe(darken(color, 0.12), line(waves, lighten(color, 0.7), 2))


def _stormy(color):
    return _globe(darken(color, 0.12), around(line("M32 29Q42 26 43 36 42 48 27 54", lighten(color, 0.5), 3.2, 0.85), 3))


def _bubbly(color):
    spots = ((21, 21, 7), (42, 24, 5), (35, 42, 9), (16, 39, 4), (33, 12, 2.5), (51, 37, 2.5))
    return _globe(color, "".join(circle(x, y, r, lighten(color, 0.45)) for x, y, r in spots))


def _frozen(color):
    facets = path("M14 20 28 9 33 24 20 33ZM36 30 52 22 55 38 42 43ZM19 42 33 38 36 54 25 53Z", mix(color, BLUE, 0.3))
    return _globe(color, facets)


def _burnt(color):
    return _globe(color, around(line("M32 9 29 17 34 23", MYSTIC, 1.8), 5) + glow(MYSTIC, radius=11, strength=0.9))


WORLDS = (_volcanic, _giant, _ringed, _forest, _ocean, _stormy, _bubbly, _frozen, _burnt)


def _moon(color):
    rock = mix(color, STEEL, 0.35)
    return _globe(rock, _craters(rock, ((22, 23, 7), (42, 36, 8), (25, 44, 4.5), (40, 16, 3.5))))


def _ship(color, tier):
    """Points up. Every third tier has wider wings, and the stripes count the tiers between."""
    wings = ("M24 32 14 45V53L25 47H39L50 53V45L40 32Z", "M24 24 7 47 9 52 25 46H39L55 52 57 47 40 24Z",
             "M24 28 13 37 9 22 5 52 25 46H39L59 52 55 22 51 37 40 28Z")[tier // 3]
    edge = lighten(color, 0.55)
    return (
        path("M26 48Q26 57 32 64 38 57 38 48Z", linear(GOLD, FIRE))
        + path(wings, shaded(color), edge, 1.2)
        + path("M32 1C44 12 44 33 40 49H24C20 33 20 12 32 1Z", linear(WHITE, GLASS, STEEL, to=(1, 0)), NIGHT, 1)
        + path("M32 1Q38 7 40.2 14H23.8Q26 7 32 1Z", color, edge, 1)
        + circle(32, 23, 4.8, shaded(BLUE), SLATE, 2)
        + "".join(line(f"M27 {44 - 5 * stripe}H37", darken(color, 0.25), 2.4) for stripe in range(tier % 3 + 1))
    )


def _sky():
    rolls = random.Random(7)
    clouds = glow(MYSTIC, 110, 130, 190, 0.2) + glow(BLUE, 400, 330, 200, 0.12) + glow(PINK, 330, 90, 120, 0.08)
    place_at_random = lambda: (rolls.randrange(480), rolls.randrange(480))
    stars = "".join(circle(*place_at_random(), rolls.uniform(0.3, 1.1), GLASS, opacity=rolls.uniform(0.25, 0.8)) for _ in range(170))
    return document(clouds + stars + "".join(sparkle(*place_at_random(), 3.5, GLASS) for _ in range(9)), 480, 480)


def pictures():
    for tier, (world, color) in enumerate(zip(WORLDS, map(_visible, TIER_COLORS))):
        yield f"spacesheet/{tier}", world(color)
        yield f"spacesheet/{MOONS + tier}", _moon(color)
        yield f"spacesheet/{SHIPS + tier}", _ship(color, tier)
    yield f"spacesheet/{EARTH}", _globe("#1d7fe8", _continents("#4ed064") + CLOUDS)

    yield "space/sky", _sky()
    yield "space/outline", around(line("M16.5 6.3A30 30 0 0 1 47.5 6.3", GOLD, 1.8), 4)
    yield "space/locked", emblems.padlock()
    yield "space/arrow", emblems.solid("M32 5 50 53 32 43 14 53Z", GOLD)

    yield "atoms/ball", circle(32, 32, 31, radial(WHITE, WHITE, "#8a8a8a", centre=(0.38, 0.32), radius=0.75))
    yield "atoms/gloss", glow(WHITE, 23, 20, 15, 0.7) + circle(32, 32, 30.5, None, WHITE, 2, 0.35)
    yield "atoms/orbits", around(ellipse(32, 32, 12, 29, None, WHITE, 1.6, 0.7) + circle(32, 3.5, 3, WHITE), 3)
