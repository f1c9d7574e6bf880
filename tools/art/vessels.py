"""The flask, the tube and the cylinder, and the sheet of items that each of them makes."""

from typing import Callable, NamedTuple

import emblems
from svg import (
    DIAMOND, FIRE, GLASS, GOLD, GREEN, ICE, MYSTIC, NIGHT, SLATE, STEEL, TIER_COLORS, WHITE,
    circle, darken, ellipse, glow, is_dark, lighten, line, linear, mix, path, place, rect, sparkle,
)

FUEL = "#a8621c"
DARK = "#2a0f52"
FROST = "#3d9bff"


class Vessel(NamedTuple):
    """A piece of glassware, symmetrical about x = 32."""

    half_width: Callable[[float], float]  #: Of the inside, at a height above the rounded bottom.
    wall: str  #: The outline, open at the top.
    bottom: str  #: The outline from any point of the right wall, round the bottom, to the left wall.
    level: float  #: The usual height of the liquid's surface.
    shine: str  #: The streak of light on the glass.
    scale: str  #: The graduation.
    fittings: str  #: The lip and the foot.
    bubbles: tuple
    badge: tuple  #: Where a mark goes.


def _lip(half_width):
    return rect(32 - half_width, 2, 2 * half_width, 5, 2.5, linear(WHITE, STEEL))


_FLASK_BOTTOM = "L55.5 52Q59.5 60.5 50 60.5H14Q4.5 60.5 8.5 52"
FLASK = Vessel(
    half_width=lambda y: 7.5 + max(0, y - 22) * 16 / 30,
    wall=f"M39.5 6V22{_FLASK_BOTTOM}L24.5 22V6",
    bottom=_FLASK_BOTTOM,
    level=32,
    shine="M28.3 11V21M25.5 28 14 50",
    scale="M39 39h5M42.5 45h4.5M45.5 51h4.5",
    fittings=_lip(11.5),
    bubbles=((27, 51, 3), (36, 44, 2), (30, 40, 1.3), (38, 54, 1.3), (34, 25, 1.5), (34.5, 16, 1)),
    badge=(48, 18),
)

_TUBE_BOTTOM = "V49.5A11.5 11.5 0 0 1 20.5 49.5"
TUBE = Vessel(
    half_width=lambda y: 11.5,
    wall=f"M43.5 6{_TUBE_BOTTOM}V6",
    bottom=_TUBE_BOTTOM,
    level=21,
    shine="M25 12V47",
    scale="",
    fittings=_lip(15.5),
    bubbles=((33, 50, 2.8), (37, 39, 2), (31, 31, 1.4), (38, 28, 1), (35, 13, 1.4)),
    badge=(48, 44),
)

_CYLINDER_BOTTOM = "V55H22"
CYLINDER = Vessel(
    half_width=lambda y: 10,
    wall=f"M42 6{_CYLINDER_BOTTOM}V6",
    bottom=_CYLINDER_BOTTOM,
    level=18,
    shine="M26 11V49",
    scale="M35 13h6M38 19h3M35 25h6M38 31h3M35 37h6M38 43h3M35 49h6",
    fittings=path("M16 2H43a2.5 2.5 0 0 1 0 5H21Z", linear(WHITE, STEEL))
    + path("M20 54H44L52 59V62H12V59Z", linear(WHITE, STEEL, SLATE)),
    bubbles=((31, 46, 2.2), (32.5, 35, 1.5), (30.5, 26, 1.1)),
    badge=(48, 38),
)


def _body(shape, level):
    half = shape.half_width(level)
    return f"M{32 - half} {level}H{32 + half}{shape.bottom}Z"


def liquid(shape, color, level=None):
    """Liquid up to `level`, with its meniscus and bubbles."""
    level = level or shape.level
    half = shape.half_width(level)
    top = lighten(color, 0.2)
    if color == WHITE:
        color = mix(WHITE, STEEL, 0.3)  # Leaves room for the highlights.
    body = _body(shape, level)
    bubbles = "".join(
        circle(x, y, r, WHITE, lighten(color, 0.7), 0.6, 0.35) if y > level else circle(x, y, r, lighten(color, 0.4))
        for x, y, r in shape.bubbles
    )
    surface = SLATE if is_dark(color) else lighten(color, 0.55)
    return (
        path(body, linear(top, color, darken(color, 0.3)))
        + path(body, linear((color, 0.3), (color, 0), (darken(color, 0.7), 0.4), to=(1, 0)))
        + ellipse(32, level, half - 0.5, 2.2, linear(top, surface), surface, 0.7)
        + bubbles
    )


def glass(shape, color=GLASS):
    """The empty vessel, drawn over its contents."""
    return (
        path(shape.wall, linear((color, 0.16), (color, 0), (color, 0.1), to=(1, 0)))
        + line(shape.wall, NIGHT, 4.6, 0.45)
        + (line(shape.scale, WHITE, 1.2, 0.7) if shape.scale else "")
        + line(shape.shine, WHITE, 2, 0.6)
        + line(shape.wall, linear(lighten(color, 0.7), color, darken(color, 0.2), to=(1, 1)), 2.6)
        + shape.fittings
    )


def vessel(shape, color, glass_color=GLASS):
    """FLASK, TUBE or CYLINDER, filled with liquid of a colour."""
    return liquid(shape, color) + glass(shape, glass_color)


def marked(shape, color, mark):
    """A special item: tinted glass, and a mark that tells it apart without its colour."""
    return vessel(shape, color, lighten(MYSTIC if is_dark(color) else color, 0.65)) + place(mark, *shape.badge, 31)


def frozen(shape, color):
    """An item inside a block of ice."""
    return (
        rect(3, 5, 58, 56, 10, linear((ICE, 0.85), (FROST, 0.45), (FROST, 0.8), to=(1, 1)))
        + place(vessel(shape, color), 32, 34, 50)
        + rect(3, 5, 58, 56, 10, None, lighten(ICE, 0.4), 2)
        + path("M3 15Q3 4 13 4H51Q61 4 61 15L58 26 55 14 51 20 47 11H19L15 19 11 13 7 27Z", linear(WHITE, ICE))
        + sparkle(51, 34, 5)
    )


def _covered(shape, mark):
    return glass(shape, SLATE) + place(mark, 32, 40, 34)


def _full(shape):
    """Pale liquid up to the brim, for a screen to tint and reveal from the bottom."""
    return path(shape.wall + "Z", linear(WHITE, WHITE, "#c4c4c4", to=(1, 0)))


def sheet(shape):
    """The pictures of one layer's items, by their index in its sheet."""
    return {
        **{tier: vessel(shape, color) for tier, color in enumerate(TIER_COLORS)},
        9: marked(shape, GOLD, emblems.crown()) + sparkle(12, 22, 7, lighten(GOLD, 0.6)),
        10: marked(shape, MYSTIC, emblems.twinkle("#ff9bf2")) + sparkle(12, 20, 6, lighten(MYSTIC, 0.6)),
        12: marked(shape, FIRE, emblems.flame()),
        14: marked(shape, ICE, emblems.snowflake()),
        15: _covered(shape, emblems.padlock()),
        16: marked(shape, FUEL, emblems.drop(mix(FUEL, GOLD, 0.5))),
        17: _covered(shape, emblems.stroked(emblems.QUESTION, GLASS, 10)),
        **{18 + tier: frozen(shape, color) for tier, color in enumerate(TIER_COLORS)},
        27: _rainbow(shape) + place(emblems.stroked(emblems.CHECK, GREEN, 12), *shape.badge, 31),
        28: marked(shape, DIAMOND, line(emblems.GEM, NIGHT, 7) + emblems.gem()),
        29: glow(MYSTIC, strength=0.8) + marked(shape, DARK, emblems.crescent(lighten(MYSTIC, 0.4))),
        "glass": glass(shape),
        "liquid": _full(shape),
    }


def _rainbow(shape):
    return path(_body(shape, shape.level), linear(*TIER_COLORS[:7])) + glass(shape)


def pictures():
    for name, shape in (("flasksheet", FLASK), ("tubesheet", TUBE), ("cylindersheet", CYLINDER)):
        for index, drawing in sheet(shape).items():
            yield f"{name}/{index}", drawing
