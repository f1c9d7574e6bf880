"""The dark panels: each layer's eclipse, and the glacier of the Ice Age."""

import random

import emblems
from svg import (
    BLUE_ENERGY, GREEN_ENERGY, ICE, MYSTIC, NIGHT, WHITE,
    around, circle, darken, document, glow, lighten, line, linear, mix, path, place, radial, rect, sparkle,
)

GLACIER_WIDTH, GLACIER_HEIGHT = 320, 200


def eclipse(color):
    flare = linear((color, 0), (color, 0.8))
    return (
        glow(MYSTIC, strength=0.8)
        + around(path("M32 1Q33 12 36 18H28Q31 12 32 1Z", flare), 10)
        + place(around(path("M32 6Q33 13 35 18H29Q31 13 32 6Z", flare), 10), turn=18)
        + glow(color, radius=25, strength=1)
        + circle(32, 32, 16.5, radial("#1c1238", "#05040c", centre=(0.35, 0.3), radius=0.7), lighten(color, 0.6), 0.7)
        + sparkle(43.7, 20.3, 5)
    )


def _berg(x, top, half, color):
    foot = GLACIER_HEIGHT
    ridge = f"M{x} {top} {x + half * 0.2} {(top + foot) / 2} {x - half * 0.1} {foot}H{x + half}L{x + half * 0.45} {top + 26}Z"
    body = f"M{x - half} {foot} {x - half * 0.4} {top + 18} {x} {top} {x + half * 0.45} {top + 26} {x + half} {foot}Z"
    return path(body, linear(lighten(color, 0.25), darken(color, 0.55))) + path(ridge, NIGHT, opacity=0.3)


def glacier():
    dice = random.Random(5)
    snow = "".join(
        circle(dice.randrange(GLACIER_WIDTH), dice.randrange(GLACIER_HEIGHT), dice.uniform(0.5, 1.4), WHITE, opacity=0.45)
        for _ in range(60)
    )
    far, near = mix(ICE, "#1d3566", 0.75), mix(ICE, "#1d3566", 0.5)
    return (
        rect(0, 0, GLACIER_WIDTH, GLACIER_HEIGHT, 0, linear((ICE, 0), (ICE, 0.14)))
        + "".join(_berg(x, top, 46, far) for x, top in ((48, 104), (110, 124), (205, 118), (272, 96)))
        + "".join(_berg(x, top, 34, near) for x, top in ((36, 140), (88, 156), (160, 146), (236, 158), (285, 136)))
        + line(f"M4 {GLACIER_HEIGHT - 1}H{GLACIER_WIDTH - 4}", ICE, 1, 0.3)
        + snow
    )


def pictures():
    for index, color in enumerate((GREEN_ENERGY, BLUE_ENERGY)):
        yield f"eclipses/{index}", eclipse(color)
    yield "iceage/emblem", eclipse(ICE) + place(emblems.snowflake(), size=27)
    yield "iceage/glacier", document(glacier(), GLACIER_WIDTH, GLACIER_HEIGHT)
