"""The jacks, queens and kings: half-length portraits on a 100 by 140 card, within x = 8 to 92 and y = 34 to 132."""

from typing import NamedTuple

import emblems
from svg import GOLD, STEEL, WHITE, WOOD, around, circle, darken, element, ellipse, lighten, line, linear, path, place, rect
from vessels import FLASK, vessel

EDGE = "#262038"
ERMINE = "#fbf7ee"


class House(NamedTuple):
    """What the three figures of a suit have in common."""

    robe: str
    trim: str
    skin: str
    hair: str
    kings_hair: str
    martial: bool  # Its men bear arms, and all three are drawn mirrored.


HOUSES = (
    House(robe="#e8641f", trim="#b3202c", skin="#f3c49b", hair="#a8441c", kings_hair="#b85a26", martial=False),
    House(robe="#2c47a8", trim="#6fb7f0", skin="#f6d7bd", hair="#2b2b45", kings_hair="#dfe3ee", martial=True),
    House(robe="#cf2440", trim="#7b2a8c", skin="#fad2b4", hair="#eab53c", kings_hair="#f4efe2", martial=True),
    House(robe="#1f8259", trim="#e3b23c", skin="#b97d52", hair="#3a2418", kings_hair="#9a9aa6", martial=False),
)


def _part(d, color):
    return path(d, color, EDGE, 1.1)


def _mirrored(fragment):
    return element("g", fragment, transform="translate(100 0) scale(-1 1)")


def _both_sides(fragment):
    return fragment + _mirrored(fragment)


def _jewel(x, y, color, radius=2):
    return circle(x, y, radius, color, EDGE, 0.7)


def _robe(color):
    return _part("M11 132C11 108 24 100 41 95H59C76 100 89 108 89 132Z", linear(lighten(color, 0.15), darken(color, 0.25)))


def _face(house, brows):
    eye = ellipse(44, 71, 3, 2, WHITE, EDGE, 0.7) + circle(44, 71, 1.5, EDGE) + line("M40 67Q44 64.5 47.5 66.5", brows, 1.5)
    return (
        _part("M44 84H56V96Q50 104 44 96Z", darken(house.skin, 0.12))
        + _part("M36 58H64V74C64 84 57 90 50 90S36 84 36 74Z", house.skin)
        + _both_sides(eye + circle(41, 78, 3, "#ff5a5a", opacity=0.25))
        + line("M50.5 72 52 78H49", darken(house.skin, 0.4), 1)
    )


def _hand(house):
    return ellipse(79, 116, 5.5, 5, house.skin, EDGE, 1.1) + line("M79 114.5H84M79 117.5H84", darken(house.skin, 0.4), 0.7)


def _sword():
    return (
        _part("M79 44 82.5 52V105H75.5V52Z", linear(WHITE, STEEL, to=(1, 0)))
        + line("M79 53V104", darken(STEEL, 0.3), 0.7)
        + rect(77, 107, 4, 19, 1, WOOD, EDGE, 1)
        + rect(69.5, 104, 19, 4.5, 2, GOLD, EDGE, 1)
        + _jewel(79, 126, GOLD, 3)
    )


def _staff(head):
    return rect(77.4, 62, 3.2, 69, 1, GOLD, EDGE, 1) + head


def _sceptre(house):
    return _staff(_jewel(79, 64, GOLD, 3.5) + place(emblems.gem(lighten(house.robe, 0.2)), 79, 54, 20))


def _halberd():
    return _staff(_part("M79 40 82 50V66H76V50Z", STEEL) + _part("M82 54 88 50Q92 61 88 72L82 66Z", lighten(STEEL, 0.5)))


def _flower(house):
    petals = around(ellipse(32, 16, 11, 14, lighten(house.robe, 0.35), EDGE, 3), 6) + circle(32, 32, 9, GOLD, EDGE, 3)
    return line("M79 124V90", "#1d6b3a", 2) + _part("M79 108Q80 99 89 98Q88 107 79 108Z", "#3fae5a") + place(petals, 79, 85, 22)


def _flask(house):
    return place(vessel(FLASK, lighten(house.trim, 0.2)), 78, 99, 29)


def _king(house):
    fur = _part("M41 93C30 96 20 100 16 108 26 112 36 120 41 132H47C47 118 45 104 41 93Z", ERMINE)
    spots = line("M25 105v2.5M33 102v2.5M33 111v2.5M40 109v2.5M41 121v2.5", EDGE, 1.6)
    hair = house.kings_hair
    return (
        _part("M35 58C28 68 31 76 28 84Q32 92 40 88H60Q68 92 72 84C69 76 72 68 65 58Z", hair)
        + _robe(house.robe)
        + rect(44, 98, 12, 34, 0, house.trim)
        + _both_sides(fur + spots)
        + _face(house, darken(hair, 0.35))
        + _part("M36 74C34 92 42 102 50 109 58 102 66 92 64 74 62 82 56 82 50 82S38 82 36 74Z", hair)
        + line("M44 91Q45 97 47 100M56 91Q55 97 53 100M50 92V103", darken(hair, 0.25), 0.7)
        + line("M47 86Q50 87.5 53 86", "#9c2a33", 1.5)
        + _both_sides(_part("M50 80C45 78 43 84 38 83 42 88 48 85 50 83Z", lighten(hair, 0.2)))
        + _part("M37 56C36 42 64 42 63 56Z", house.robe)
        + _part("M34 62 30 43 41 52 50 40 59 52 70 43 66 62Q50 59 34 62Z", linear(lighten(GOLD, 0.4), GOLD))
        + _both_sides(_jewel(30, 43, WHITE) + _jewel(40, 57, house.trim, 1.7))
        + _jewel(50, 39.5, WHITE)
        + _jewel(50, 54.5, house.robe, 2.8)
        + _jewel(50, 120, GOLD, 4.5)
        + (_sword() if house.martial else _sceptre(house))
    )


def _queen(house):
    pearls = "".join(_jewel(x, y, WHITE, 1.4) for x, y in ((43, 96), (45, 98.5), (47.5, 100)))
    return (
        _part("M50 50C30 50 29 68 29 78S20 96 26 106H74C80 96 71 88 71 78S70 50 50 50Z", house.hair)
        + _both_sides(line("M33 76C33 86 27 92 28 100", lighten(house.hair, 0.3), 1))
        + _robe(house.robe)
        + _part("M39 106H61L56 132H44Z", house.trim)
        + line("M44 114 55 120 46 126M56 114 45 120 54 126", lighten(GOLD, 0.4), 1)
        + _part("M42 94 29 98Q34 114 50 114T71 98L58 94Z", ERMINE)
        + _part("M43 93 35 97Q39 108 50 108T65 97L57 93Z", house.skin)
        + _face(house, darken(house.hair, 0.3))
        + path("M46 83Q48 81 50 82 52 81 54 83 50 87.5 46 83Z", "#d0243f")
        + _both_sides(_part("M50 56Q47 64 35 68 32 56 42 53Z", house.hair) + pearls + _jewel(35, 80, GOLD, 1.8))
        + _jewel(50, 103, house.robe, 2.3)
        + _part("M37 58 33 45 40 50 43 43 47 49 50 40 53 49 57 43 60 50 67 45 63 58Q50 54 37 58Z", linear(lighten(GOLD, 0.4), GOLD))
        + _both_sides(_jewel(33, 45, WHITE, 1.6))
        + _jewel(50, 40, WHITE, 1.8)
        + _jewel(50, 52, house.robe)
        + _flower(house)
    )


def _jack(house):
    return (
        _part("M35 58C30 68 30 78 33 84Q37 87 41 83H59Q63 87 67 84C70 78 70 68 65 58Z", house.hair)
        + _robe(house.robe)
        + _part("M50 95H59C76 100 89 108 89 132H50Z", house.trim)
        + line("M23 110Q19 119 19 128M30 106Q26 117 26 128", lighten(house.robe, 0.5), 2)
        + _face(house, darken(house.hair, 0.3))
        + line("M45.5 82.5Q50 86 54.5 82", "#9c2a33", 1.3)
        + _both_sides(_part("M43 91 33 98 42 108 50 99Z", ERMINE))
        + "".join(_jewel(50, y, GOLD) for y in (109, 117, 125))
        + _part("M40 55C26 56 16 48 14 38 26 36 38 42 40 55Z", ERMINE)
        + line("M39 54Q30 44 18 40", STEEL, 0.9)
        + _part("M34 60C24 48 46 41 58 44S76 54 66 60Z", house.robe)
        + _part("M34 57Q50 53 66 57V63Q50 59 34 63Z", house.trim)
        + _jewel(39, 58.5, GOLD, 2.8)
        + (_halberd() if house.martial else _flask(house))
    )


def portrait(suit, rank):
    """The framed figure of rank "J", "Q" or "K"."""
    house = HOUSES[suit]
    figure = {"J": _jack, "Q": _queen, "K": _king}[rank](house) + _hand(house)
    return (
        rect(8, 34, 84, 98, 4, linear(lighten(house.robe, 0.85), lighten(house.robe, 0.6)))
        + circle(50, 72, 33, WHITE, opacity=0.5)
        + (_mirrored(figure) if house.martial else figure)
        + rect(8, 34, 84, 98, 4, None, darken(GOLD, 0.2), 1.6)
    )
