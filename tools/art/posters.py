"""The cards of the built-in ads: the game's own wares, lined up on a lit shelf."""

import cauldrons
import emblems
import fighters
import icons
import potions
from svg import (
    BLUE, BLUE_ENERGY, FIRE, GOLD, GREEN, GREEN_ENERGY, ICE, ORANGE, PINK, PURPLE, RED, SLATE, TIER_COLORS, YELLOW,
    darken, document, ellipse, lighten, linear, place, radial, rect, sparkle,
)
from vessels import FLASK, TUBE, frozen, vessel

WIDTH, HEIGHT, SHELF = 400, 140, 130


def _poster(color, wares, spacing):
    """The middle one of the wares is the largest."""
    middle = len(wares) // 2
    light = ellipse(WIDTH / 2, 72, 190, 68, radial((color, 0.4), (color, 0.18), (color, 0)))
    shelf = rect(6, SHELF, WIDTH - 12, 6, 3, linear(SLATE, darken(SLATE, 0.6)))
    spots = ((44, 46, 5), (98, 22, 3), (138, 14, 6), (268, 20, 4), (312, 30, 7), (362, 52, 3))
    drawing = light + shelf + "".join(sparkle(*spot, lighten(color, 0.6)) for spot in spots)
    for offset, ware in sorted(enumerate(wares, -middle), key=lambda item: -abs(item[0])):
        size = 120 if offset == 0 else 84 - 40 * abs(offset) / middle + 8
        elbow_room = 0 if offset == 0 else 22 if offset > 0 else -22
        drawing += place(ware, WIDTH / 2 + offset * spacing + elbow_room, SHELF - size * 0.46, size)
    return document(drawing, WIDTH, HEIGHT)


def pictures():
    colors = (RED, YELLOW, BLUE, PINK, GREEN)
    soldiers = [vessel(TUBE, color) + fighters.soldier() for color in (ORANGE, GREEN, BLUE)]
    brutes = [vessel(TUBE, color) + fighters.brute() for color in (RED, PURPLE, PINK)]
    bottles = [potions.potion(*recipe) for recipe in potions.POTIONS]
    _, brew, brew_emblem = potions.POTIONS[1]
    embers, gems = [vessel(FLASK, ORANGE), emblems.flame(GOLD)], [emblems.gem()] * 2

    yield "posters/glassware", _poster(GREEN_ENERGY, [vessel(FLASK, color) for color in TIER_COLORS], 38)
    yield "posters/fire", _poster(FIRE, [*embers, emblems.flame(), *reversed(embers)], 66)
    yield "posters/ice", _poster(ICE, [frozen(FLASK, color) for color in colors], 72)
    yield "posters/army", _poster(BLUE_ENERGY, [*soldiers, place(emblems.crossed_swords(), size=44), *brutes], 48)
    yield "posters/potions", _poster(PURPLE, [*bottles[:3], cauldrons.boiling(brew, brew_emblem), *bottles[3:6]], 50)
    yield "posters/solitaire", _poster(GREEN, [*gems, icons.cards(), *gems], 72)
