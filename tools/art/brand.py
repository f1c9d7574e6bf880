"""The game's icon and its logo."""

import emblems
from svg import (
    BLUE_ENERGY, GLASS, GREEN_ENERGY, WHITE,
    circle, darken, document, element, glow, lighten, line, linear, path, place, rect, sparkle,
)
from vessels import FLASK, TUBE, vessel

#: Each letter's left edge in the logo, and its stroke between y = 28 and y = 72. A tube is the I.
LETTERS = (
    (94, "M0 28H32L0 72H32"),
    (146, "M28 28H0V72H28M0 50H22"),
    (194, "M0 72V28L33 72V28"),
    (249, "M0 28H12a22 22 0 0 1 0 44H0Z"),
    (304, "M0 72V28H17a13 13 0 0 1 0 26H0M16 54 30 72"),
    (389, "M0 28V72M30 28 1 53M12 45 31 72"),
)


def _charged_flask():
    plain = FLASK._replace(scale="", level=29, bubbles=((44, 53, 2), (20, 54, 1.3), (34, 22, 1.6), (35, 14, 1.1)))
    return vessel(plain, GREEN_ENERGY) + place(path(emblems.BOLT, darken(GREEN_ENERGY, 0.88)), 32, 45, 27)


def icon():
    stars = "".join(circle(x, y, 0.7, GLASS) for x, y in ((9, 33), (55, 33), (46, 25)))
    return (
        rect(1, 1, 62, 62, 14, linear("#141c44", "#2a1a5e"), "#3d4888", 1)
        + glow(GREEN_ENERGY, 32, 37, 26, 0.4)
        + stars
        + sparkle(14, 18, 4.5, lighten(BLUE_ENERGY, 0.5))
        + sparkle(51, 15, 3.2)
        + place(_charged_flask(), 32, 31.5, 52)
    )


def _letter(x, d):
    shadow = element("g", line(d, "#4a4fb0", 11), transform="translate(0 4)")
    return element("g", shadow + line(d, linear(WHITE, WHITE, "#b9d4ff"), 11), transform=f"translate({x} 0)")


def logo():
    return document(
        glow(GREEN_ENERGY, 44, 52, 44, 0.35)
        + place(_charged_flask(), 44, 44, 82)
        + "".join(_letter(*letter) for letter in LETTERS)
        + place(vessel(TUBE, BLUE_ENERGY), 361, 51, 64)
        + circle(359, 13, 3.5, BLUE_ENERGY)
        + circle(366, 5, 2.2, lighten(BLUE_ENERGY, 0.4))
        + sparkle(72, 16, 7)
        + sparkle(13, 30, 4.5, lighten(GREEN_ENERGY, 0.5)),
        width=432,
        height=96,
    )


def pictures():
    yield "app/icon", icon()
    yield "app/logo", logo()
