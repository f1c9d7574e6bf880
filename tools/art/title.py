"""The title menu's stand: a plinth under a rainbow-shaped track, on which the view places the items."""

from svg import (BLUE_ENERGY, GLASS, GREEN_ENERGY, NIGHT, PANEL, SLATE, STEEL, WHITE, circle, document, ellipse, lighten,
                 line, linear, path, polar, sparkle)

CENTRE = (170, 170)
TRACK = 144


def _arc(radius, color, width, opacity):
    x, y = CENTRE
    return line(f"M{x - radius} {y} A{radius} {radius} 0 0 1 {x + radius} {y}", color, width, opacity)


def _dial():
    ticks = "".join(circle(*polar(108, degrees, CENTRE), 0.9, STEEL, opacity=0.5)
                    for degrees in range(0, 360, 5) if polar(108, degrees, CENTRE)[1] <= CENTRE[1])
    return _arc(TRACK, SLATE, 44, 0.1) + _arc(TRACK, GLASS, 1.2, 0.3) + ticks


def _disc(y, radius, height):
    x, depth = CENTRE[0], radius * 0.11
    side = f"M{x - radius} {y} v{height} a{radius} {depth} 0 0 0 {2 * radius} 0 v{-height} z"
    return (path(side, linear(NIGHT, "#323c70", NIGHT, to=(1, 0)))
            + ellipse(x, y, radius, depth, linear(PANEL, "#3b4680"), SLATE, 0.8))


def stand():
    stars = [(96, 118, 5, WHITE), (238, 108, 4, lighten(BLUE_ENERGY, 0.5)), (252, 160, 6, WHITE),
             (86, 168, 3.5, lighten(GREEN_ENERGY, 0.5)), (24, 44, 5, WHITE), (312, 34, 6, lighten(BLUE_ENERGY, 0.6))]
    return document(_dial() + _disc(208, 104, 8) + _disc(196, 72, 9) + "".join(sparkle(*star) for star in stars),
                    width=340, height=230)


def pictures():
    yield "app/stand", stand()
