"""The solitaire's deck, on a 100 by 140 canvas, and the pictures around its table."""

import courts
import emblems
from svg import (
    DIAMOND, GOLD, WHITE, around, circle, document, element, glow, lighten, line, linear, path, place, rect, sparkle,
)

WIDTH, HEIGHT = 100, 140
RED_INK, BLACK_INK = "#d41f3c", "#1a1d33"
DIAMONDS, SPADES, HEARTS, CLUBS = range(4)

SUITS = (
    "M32 1Q43 19 57 32 43 45 32 63 21 45 7 32 21 19 32 1Z",
    "M32 2C40 15 59 24 59 39 59 53 42 56 35 46Q36 57 43 62H21Q28 57 29 46C22 56 5 53 5 39 5 24 24 15 32 2Z",
    "M32 61C24 47 3 37 3 20 3 2 27 0 32 17 37 0 61 2 61 20 61 37 40 47 32 61Z",
    "M23 27A14.5 14.5 0 1 1 41 27A14.5 14.5 0 1 1 35 46Q36 57 43 62H21Q28 57 29 46A14.5 14.5 0 1 1 23 27Z",
)

# Each rank as pen strokes, 14 wide and 20 high.
RANKS = {
    "A": "M0 20 7.5 0 15 20M3 14H12",
    "2": "M1 5C1-2 13-2 13 5.5 13 10 5 14 1 20H14",
    "3": "M1.5 0H12.5L6 8C16 7 16 20 6.5 20Q2.5 20 .5 17",
    "4": "M10.5 20V0L0 14H15",
    "5": "M12.5 0H3L2 9C16 3 18 20 6.5 20Q2.5 20 .5 17.5",
    "6": "M11 0C4 0 .5 7 .5 13.5A6.5 6.5 0 1 0 .5 13.4",
    "7": "M.5 0H13.5L5 20",
    "8": "M7 9C0 9 0 0 7 0S14 9 7 9C-2 9-2 20 7 20S16 9 7 9Z",
    "9": "M3 20C10 20 13.5 13 13.5 6.5A6.5 6.5 0 1 0 13.5 6.6",
    "10": "M0 3 4 0V20M18 0C9.5 0 9.5 20 18 20S26.5 0 18 0Z",
    "J": "M11 0V14C11 22 0 22 0 15",
    "Q": "M8.5 0C-2.5 0-2.5 20 8.5 20S19.5 0 8.5 0ZM10 14 17 21",
    "K": "M1 0V20M13 0 1 12M6 8 14 20",
}

# Where the pips lie: across from -1 to 1, and down from -1 to 1.
_CORNERS = [(x, y) for x in (-1, 1) for y in (-1, 1)]
_SIX = [*_CORNERS, (-1, 0), (1, 0)]
_EIGHT = [*_CORNERS, *((x, y / 3) for x, y in _CORNERS)]
PIPS = {
    "2": [(0, -0.8), (0, 0.8)],
    "3": [(0, -1), (0, 0), (0, 1)],
    "4": _CORNERS,
    "5": [*_CORNERS, (0, 0)],
    "6": _SIX,
    "7": [*_SIX, (0, -0.5)],
    "8": [*_SIX, (0, -0.5), (0, 0.5)],
    "9": [*_EIGHT, (0, 0)],
    "10": [*_EIGHT, (0, -2 / 3), (0, 2 / 3)],
}


def _blank(fill, edge):
    return rect(0.75, 0.75, WIDTH - 1.5, HEIGHT - 1.5, 8, fill, edge, 1.5)


def _paper():
    return _blank(linear(WHITE, "#f1ecdf"), "#6d7391")


def _pips(rank, pip):
    places = PIPS[rank]
    size = 30 if len(places) < 4 else 26 if len(places) < 7 else 22
    return "".join(place(pip, 50 + 24 * x, 83 + 35 * y, size, 180 if y > 0 else 0) for x, y in places)


def _ace(pip):
    wreath = circle(32, 32, 27, None, GOLD, 0.9) + around(sparkle(32, 2.5, 2.5, GOLD), 12)
    return place(wreath, 50, 83, 86) + place(pip, 50, 83, 48)


def face(suit, rank):
    """Rank and suit stand in the top 30 units, which is all that a long column leaves in sight."""
    ink = BLACK_INK if suit in (SPADES, CLUBS) else RED_INK
    pip = path(SUITS[suit], ink)
    index = element("g", line(RANKS[rank], ink, 4), transform="translate(11 7.5)") + place(pip, 80, 17, 24)
    middle = _pips(rank, pip) if rank in PIPS else _ace(pip) if rank == "A" else courts.portrait(suit, rank)
    return _paper() + index + middle


def _seal(color, width):
    """A flask in a ring of rays."""
    flask = "M27 17H37M28.5 17V27L20 42Q19 45 22 45H42Q45 45 44 42L35.5 27V17M24 36Q28 34 32 36T40 36"
    rays = around(line("M32 2V6", color, width), 24)
    return rays + circle(32, 32, 23, None, color, width) + line(flask, color, 1.5 * width)


def back():
    stars = "".join(sparkle(x, y, 4.5, lighten(GOLD, 0.3)) for x in (22, 50, 78) for y in (22, 118))
    return (
        _blank("#e9e6f7", "#4b4f78")
        + rect(4, 4, 92, 132, 5.5, linear("#5b3fc4", "#27206b"))
        + rect(10, 10, 80, 120, 3, None, GOLD, 1, 0.8)
        + stars
        + glow(DIAMOND, 50, 70, 38, 0.35)
        + place(_seal(lighten(GOLD, 0.3), 1.4), 50, 70, 72)
    )


def _fan(cards):
    """Cards spread in a hand, on a 200 by 200 canvas."""
    middle = (len(cards) - 1) / 2
    return "".join(
        element("g", card, transform=f"translate(100 190) rotate({17 * (i - middle):g}) scale(.76) translate(-50 -195)")
        for i, card in enumerate(cards)
    )


def _illustration(light, cards, token):
    stars = sparkle(26, 28, 7, light) + sparkle(172, 22, 9, light) + sparkle(182, 150, 5, light) + sparkle(20, 156, 6, light)
    return document(glow(light, 100, 100, 100, 0.4) + stars + _fan(cards) + token, 200, 200)


def _gems(*places):
    return "".join(place(emblems.gem(), x, y, size) for x, y, size in places)


def pictures():
    for suit, shape in enumerate(SUITS):
        yield f"suits/{suit}", path(shape, WHITE)
        for number, rank in enumerate(RANKS):
            yield f"cards/{suit * len(RANKS) + number}", document(face(suit, rank), WIDTH, HEIGHT)
    yield "cards/back", document(back(), WIDTH, HEIGHT)
    yield "cards/light", document(_paper(), WIDTH, HEIGHT)
    yield "cards/dark", document(_blank(linear("#c4203c", "#8a1230"), "#ffb3bf"), WIDTH, HEIGHT)

    royals = [face(SPADES, "A"), face(DIAMONDS, "J"), face(CLUBS, "Q"), face(HEARTS, "K")]
    kings = [face(suit, "K") for suit in (CLUBS, DIAMONDS, SPADES, HEARTS)]
    yield "cardtable/fan", _illustration(DIAMOND, royals, _gems((100, 168, 48)))
    yield "cardtable/win", _illustration(
        GOLD, kings, _gems((62, 172, 34), (138, 172, 34), (100, 170, 50)) + place(emblems.crown(), 100, 22, 44)
    )
    yield "cardtable/rest", _illustration("#9a8cff", [back()] * 4, place(emblems.stopwatch(GOLD), 100, 164, 58))
    yield "cardtable/crown", path("M10 53 4 17 20 31 32 9 44 31 60 17 54 53Z", WHITE)
    yield "cardtable/emblem", _seal("#1c5f5b", 0.8)
