"""The Diamond shop: upgrades set in cut stones, boosts on seals, each layer's hoard, and the ad rewards."""

import assembly
import emblems
import potions
import shards
from svg import (
    BLUE, DIAMOND, FIRE, GOLD, GREEN, ICE, MYSTIC, NIGHT, ORANGE, PINK, PURPLE, SINGULARITY, SLATE, STEEL, WHITE,
    circle, darken, document, ellipse, glow, lighten, line, linear, outline, path, place, polar, radial, rect, shaded,
    sparkle, star_outline,
)
from vessels import FLASK, TUBE, glass, liquid, vessel


def _cut_stone(color, emblem):
    outer = [polar(32.5, 22.5 + 45 * i) for i in range(8)]
    inner = [polar(25.5, 22.5 + 45 * i) for i in range(8)]
    shades = (0.1, 0.3, 0.5, 0.4, 0.2, 0, 0, 0)
    lights = (0.2, 0, 0, 0, 0, 0.25, 0.75, 0.5)
    facets = "".join(
        path(outline((outer[i], outer[(i + 1) % 8], inner[(i + 1) % 8], inner[i])), lighten(darken(DIAMOND, shade), light))
        for i, (shade, light) in enumerate(zip(shades, lights))
    )
    table = path(outline(inner), radial(darken(color, 0.45), darken(color, 0.85)))
    return facets + table + place(emblem, size=37) + sparkle(12, 12, 6)


def _seal(color, emblem):
    return (
        path(star_outline(16, 31, 27.5), shaded(color), lighten(color, 0.5), 1)
        + circle(32, 32, 24, radial(darken(color, 0.5), darken(color, 0.85)), lighten(color, 0.4), 1.2)
        + place(emblem, size=37)
    )


def _badged(emblem, badge):
    return place(emblem, 28, 29, 56) + place(badge, 48, 47, 34)


def _gift():
    bow = "M32 18C22 0 6 12 20 18ZM32 18C42 0 58 12 44 18Z"
    return (
        rect(9, 28, 46, 32, 4, shaded(darken(DIAMOND, 0.25)), NIGHT, 1.5)
        + rect(5, 18, 54, 13, 3, shaded(DIAMOND), NIGHT, 1.5)
        + rect(27, 18, 10, 42, 0, shaded(GOLD))
        + line(bow, GOLD, 4.5)
    )


def _bell():
    return circle(32, 55, 7, darken(GOLD, 0.2)) + emblems.solid("M32 6C54 6 44 36 57 50H7C20 36 10 6 32 6Z", GOLD)


def _hourglass():
    bulbs = "M16 8H48Q48 24 35 32 48 40 48 56H16Q16 40 29 32 16 24 16 8Z"
    sand = "M21 18H43L32 30ZM19 55Q32 36 45 55Z"
    return path(bulbs, ICE, WHITE, 2.5, 0.25) + path(sand, GOLD) + emblems.stroked("M12 6H52M12 58H52", ORANGE, 6)


def _hoard(shape, gems_inside):
    """A great gem over a vessel of diamonds, on a plinth."""
    rays = "".join(
        path(outline(((64, 36), polar(36, turn - 5, (64, 36)), polar(36, turn + 5, (64, 36)))), DIAMOND, opacity=0.14)
        for turn in range(0, 360, 30)
    )
    plinth = (
        path("M8 158v7a56 10 0 0 0 112 0v-7Z", linear(darken(SLATE, 0.3), darken(SLATE, 0.65), to=(1, 0)))
        + ellipse(64, 158, 56, 10, linear(darken(SLATE, 0.4), SLATE), STEEL, 1)
    )
    contents = "".join(place(emblems.gem(), *gem) for gem in gems_inside)
    filled = liquid(shape, darken(DIAMOND, 0.45)) + contents + glass(shape, lighten(DIAMOND, 0.65))
    spilled = ((21, 149, 24, -24), (107, 150, 22, 20), (38, 159, 15, 12), (91, 160, 14, -16))
    sparkles = ((18, 70, 6), (108, 84, 7), (100, 22, 4), (24, 24, 4), (26, 106, 3), (112, 118, 3))
    return document(
        glow(DIAMOND, 64, 104, 64, 0.3) + rays + plinth + place(filled, 64, 114, 102)
        + "".join(place(emblems.gem(), *gem) for gem in spilled)
        + place(emblems.gem(), 64, 36, 50)
        + "".join(sparkle(*spot, lighten(DIAMOND, 0.6)) for spot in sparkles),
        128, 176,
    )


def pictures():
    upgrades = {
        "crafting": (PURPLE, emblems.gear(STEEL)),
        "prestige": (GOLD, emblems.crown()),
        "fire": (FIRE, emblems.flame()),
        "ice": (BLUE, emblems.snowflake()),
        "assembly": (GREEN, assembly.juice(ORANGE)),
        "skills": (MYSTIC, emblems.crystal(ORANGE)),
        "simulations": (SINGULARITY, shards.singularity_shard()),
        "special": (PINK, emblems.star()),
    }
    for name, upgrade in upgrades.items():
        yield f"shop/{name}", _cut_stone(*upgrade)

    yield "shop/flaskhoard", _hoard(FLASK, ((19, 53, 13, -20), (32, 53, 13, 8), (45, 53, 13, 24), (26, 42, 12, 14), (38, 42, 12, -16)))
    yield "shop/tubehoard", _hoard(TUBE, ((32, 53, 14, -8), (29, 41, 13, 18), (35, 30, 13, -20)))

    boosts = {
        "researcher": (PINK, vessel(FLASK, PINK)),
        "crafter": (PURPLE, emblems.gear(STEEL)),
        "master": (GOLD, _badged(potions.book(), emblems.twinkle(MYSTIC))),
        "melter": (FIRE, emblems.flame()),
        "timebender": (SINGULARITY, emblems.stopwatch(SINGULARITY)),
        "freezer": (BLUE, emblems.snowflake()),
        "freeads": (DIAMOND, _gift()),
        "moreads": (ORANGE, _bell()),
        "longerads": (MYSTIC, _hourglass()),
    }
    for name, boost in boosts.items():
        yield f"boosts/{name}", _seal(*boost)

    yield "ads/gift", _gift()
    yield "ads/craftingresearch", _badged(vessel(FLASK, GREEN), emblems.stopwatch(GOLD))
    yield "ads/fireburning", _badged(emblems.flame(), emblems.stopwatch(GOLD))
