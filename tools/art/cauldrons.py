"""A cauldron for each potion, cold and on the boil."""

import emblems
from potions import POTIONS
from svg import (
    FIRE, NIGHT, SLATE, STEEL, WHITE, WOOD,
    circle, darken, ellipse, glow, lighten, line, linear, mix, path, place, radial,
)

BELLY = "M12 21C1 33 7 52 32 52S63 33 52 21Z"


def _logs():
    logs = "M19 61 45 56M19 56 45 61"
    return line(logs, NIGHT, 5.5) + line(logs, darken(WOOD, 0.25), 3.6)


def _pot(color, emblem, surface):
    iron = mix(SLATE, color, 0.18)
    return (
        line("M17 46 12 59M47 46 52 59", darken(iron, 0.15), 4.5)
        + circle(7, 29, 4.4, None, STEEL, 2)
        + circle(57, 29, 4.4, None, STEEL, 2)
        + path(BELLY, radial(lighten(iron, 0.15), darken(iron, 0.35), darken(iron, 0.7), centre=(0.35, 0.2), radius=0.9), iron, 1.2)
        + line("M12.5 31Q11 39 17 44", WHITE, 1.8, 0.35)
        + ellipse(32, 20, 24, 7, linear(lighten(STEEL, 0.4), SLATE), NIGHT, 1)
        + ellipse(32, 19.6, 20, 4.6, surface)
        + circle(32, 38.5, 10, darken(color, 0.45), color, 1.4)
        + place(emblem, 32, 38.5, 15)
    )


def cold(color, emblem):
    return _logs() + _pot(color, emblem, linear(NIGHT, darken(color, 0.45)))


def boiling(color, emblem):
    bubbles = ((22, 17.5, 3.2), (40, 17, 4), (31, 19, 2.2), (28, 9, 2.8), (39, 5.5, 2), (47, 9.5, 1.5), (19, 6, 1.4))
    flames = ((22, 53, 14), (42, 53, 14), (32, 55, 15))
    return (
        glow(color, 32, 18, 18, 0.7)
        + glow(FIRE, 32, 51, 13, 0.8)
        + _logs()
        + _pot(color, emblem, linear(lighten(color, 0.5), color))
        + "".join(circle(x, y, r, lighten(color, 0.2), lighten(color, 0.7), 0.8) for x, y, r in bubbles)
        + "".join(place(emblems.flame(), *flame) for flame in flames)
    )


def pictures():
    for index, (_, color, emblem) in enumerate(POTIONS):
        yield f"cauldrons/{index}", cold(color, emblem)
        yield f"boilingcauldrons/{index}", boiling(color, emblem)
