"""The map: a sea chart by night, with an island for each layer and a dark isle south of each."""

import math
import random

import emblems
from svg import (
    BLUE_ENERGY, GLASS, GOLD, GREEN_ENERGY, MYSTIC, NIGHT, PAPER, STEEL, WHITE, WOOD,
    around, circle, darken, document, element, ellipse, glow, lighten, line, linear, mix, path, place, radial, rect,
)

WIDTH, HEIGHT = 1080, 900
SEA = "#10254a"
CHART_LINE = "#7fa6e0"
SAND = "#c9b98a"
MEADOW = "#3d7a45"
TUNDRA = "#356f94"
BASALT = "#241a45"


def _at(dx, dy):
    """The view places its cards from the chart's centre too."""
    return WIDTH / 2 + dx, HEIGHT / 2 + dy


def _coast(x, y, rx, ry, seed, grow=0):
    """A wavy closed curve; the same seed with another `grow` gives a contour line of it."""
    dice = random.Random(seed)
    waves = [(count, dice.uniform(0, math.tau), 0.2 / count) for count in (3, 4, 5, 7, 11, 17)]
    points = []
    for step in range(56):
        angle = step * math.tau / 56
        reach = 1 + sum(height * math.sin(count * angle + phase) for count, phase, height in waves)
        points.append((x + (rx * reach + grow) * math.cos(angle), y + (ry * reach + grow) * math.sin(angle)))
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    curves = "".join(f"Q{p[0]:.1f} {p[1]:.1f} {m[0]:.1f} {m[1]:.1f}" for p, m in zip(points, middles))
    return f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}{curves}Z"


def _island(dx, dy, rx, ry, land, seed, shore=SAND, shallows=CHART_LINE):
    def coast(grow):
        return _coast(*_at(dx, dy), rx, ry, seed, grow)

    return (
        line(coast(19), shallows, 0.8, 0.2)
        + path(coast(12), shallows, opacity=0.09)
        + path(coast(6), shallows, opacity=0.16)
        + path(coast(0), shore, darken(shore, 0.6), 1.2)
        + path(coast(-min(4.5, ry / 6)), linear(lighten(land, 0.12), darken(land, 0.25)))
        + path(coast(-ry * 0.4), lighten(land, 0.3), opacity=0.16)
    )


def _peak(rock, cap=WHITE):
    return (
        path("M4 56 30 10 60 56Z", rock, darken(rock, 0.6), 2)
        + path("M30 10 60 56H36L39 40 31 30Z", darken(rock, 0.4))
        + path("M30 10 41 27 35 25 31 31 27 24 21 26Z", cap)
    )


def _tree(leaves):
    return line("M32 58V40", darken(WOOD, 0.3), 6) + circle(32, 28, 19, linear(lighten(leaves, 0.3), leaves), NIGHT, 2)


def _pine(needles):
    return line("M32 60V48", darken(WOOD, 0.3), 6) + path("M32 4 46 28H40L52 50H12L24 28H18Z", needles, NIGHT, 2)


def _scatter(fragment, spots):
    return "".join(place(fragment, *_at(dx, dy), size) for dx, dy, size in spots)


def _ship():
    return (
        path("M6 42H58L48 56H15Z", linear(WOOD, darken(WOOD, 0.4)), NIGHT, 1.5)
        + line("M31 42V4", WOOD, 2.5)
        + path("M34 9Q54 22 52 38H34Q40 24 34 9Z", PAPER, NIGHT, 1.2)
        + path("M28 14Q14 26 11 38H28Z", darken(PAPER, 0.15), NIGHT, 1.2)
        + path("M32 2 42 5 32 8Z", GOLD)
        + line("M2 58q5-4 10 0t10 0 10 0 10 0 10 0 10 0", GLASS, 2, 0.7)
    )


def _serpent(color="#3fb6a0"):
    humps = "M3 48Q9 26 17 48M24 48Q31 22 39 48M46 48Q52 34 47 24Q46 15 55 16"
    return (
        line(humps, NIGHT, 7)
        + line(humps, color, 5)
        + path("M51 11Q62 12 63 20L52 21Z", color, NIGHT, 1)
        + circle(56, 15.5, 1.1, GOLD)
        + line("M0 51q4-3 8 0t8 0 8 0 8 0 8 0 8 0 8 0", GLASS, 1.5, 0.6)
    )


def _compass():
    def point(length, color):
        tip = 32 - length
        return path(f"M32 {tip} 36 28 32 32Z", darken(color, 0.45)) + path(f"M32 {tip} 28 28 32 32Z", color)

    return (
        circle(32, 32, 23, NIGHT, GOLD, 1, 0.5)
        + circle(32, 32, 19.5, None, GOLD, 0.5, 0.6)
        + around(line("M32 9v3.5", GOLD, 0.5), 24)
        + place(around(point(21, STEEL), 4), turn=45)
        + around(point(31, GOLD), 4)
        + circle(32, 32, 2, PAPER, NIGHT, 0.6)
    )


def _sea():
    grid = "".join(f"M{x} 0V{HEIGHT}" for x in range(0, WIDTH, 90)) + "".join(f"M0 {y}H{WIDTH}" for y in range(0, HEIGHT, 90))
    dice = random.Random(3)
    ripples = [(dice.randrange(WIDTH), dice.randrange(HEIGHT)) for _ in range(170)]
    return (
        rect(0, 0, WIDTH, HEIGHT, 0, radial(lighten(SEA, 0.05), SEA, darken(SEA, 0.55), radius=0.7))
        + line(grid, CHART_LINE, 0.7, 0.16)
        + element(
            "g",
            "".join(element("path", d=knot) for knot in _knots(ripples)),
            fill="none", stroke=CHART_LINE, stroke_width=0.9, stroke_opacity=0.3,
        )
    )


def _knots(ripples):
    """The ripples as paths of those that touch: a stroke spread over the whole sea fills many times slower.

    Ripples that touch share a path, so that where they cross the sea is not lit twice.
    """
    group = list(range(len(ripples)))

    def root(index):
        while group[index] != index:
            index = group[index]
        return index

    for a, (ax, ay) in enumerate(ripples):
        for b, (bx, by) in enumerate(ripples[:a]):
            # A ripple is 18 wide and 3 high, and its stroke and a pixel of smoothing lie around that.
            if abs(ax - bx) < 21 and abs(ay - by) < 6:
                group[root(a)] = root(b)
    knots = {}
    for index, (x, y) in enumerate(ripples):
        knots[root(index)] = knots.get(root(index), "") + f"M{x} {y}q3-3 6 0t6 0 6 0"
    return knots.values()


def _route(start, bend, end, color, dots):
    def along(t):
        return _at(*((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t**2 * c for a, b, c in zip(start, bend, end)))

    return "".join(circle(*along(i / (dots - 1)), 1.6, color, opacity=0.85) for i in range(dots))


def _homeland(side, land, accent, tree, seed):
    """A layer's island and its dark isle, west of the centre for `side` -1 and east for 1."""

    def mirrored(*spots):
        return [(side * dx, dy, size) for dx, dy, size in spots]

    trees = mirrored((70, -78, 15), (62, -62, 14), (76, -46, 16), (96, -20, 15), (112, -12, 13), (152, -14, 15))
    return (
        _island(side * 178, -66, 132, 76, land, seed)
        + _scatter(_peak(mix(STEEL, land, 0.45)), mirrored((156, -124, 36), (100, -114, 28), (128, -122, 42)))
        + _scatter(tree, trees)
        + ellipse(*_at(side * 124, -36), 32, 10, darken(land, 0.55), accent, 1.2)
        + _route((side * 128, 14), (side * 146, 38), (side * 116, 60), lighten(MYSTIC, 0.3), 7)
        + glow(MYSTIC, *_at(side * 108, 104), 84, 0.3)
        + _island(side * 112, 106, 58, 35, BASALT, seed + 1, darken(MYSTIC, 0.35), MYSTIC)
        + _scatter(_peak(lighten(BASALT, 0.15), accent), mirrored((74, 94, 26), (138, 84, 30), (84, 116, 18)))
    )


def _far_islands():
    isles = ((-330, -290, 70, 36), (-215, -235, 22, 13), (60, -300, 46, 28), (340, -250, 62, 40), (-440, 40, 34, 52),
             (-250, 290, 80, 38), (-120, 235, 18, 11), (310, 280, 52, 30), (445, 90, 30, 22), (400, 340, 20, 12))
    drawing = ""
    for seed, (dx, dy, rx, ry) in enumerate(isles, 20):
        land = MEADOW if dx < 0 else TUNDRA
        drawing += _island(dx, dy, rx, ry, darken(land, 0.25), seed, darken(SAND, 0.25))
        if rx > 40:
            drawing += _scatter(_peak(mix(STEEL, land, 0.6)), [(dx - 14, dy - 10, 34), (dx + 12, dy - 2, 26)])
    return drawing


def chart():
    return (
        _sea()
        + _far_islands()
        + _route((-60, -40), (0, 16), (60, -40), PAPER, 15)
        + _homeland(-1, MEADOW, GREEN_ENERGY, _tree("#2f9440"), 4)
        + _homeland(1, TUNDRA, BLUE_ENERGY, _pine("#a8dcf0"), 11)
        + _scatter(_ship(), [(0, -32, 36), (-100, -235, 30)])
        + _scatter(_serpent(), [(110, 235, 76)])
        + _scatter(_compass(), [(0, 62, 70)])
        + rect(8, 8, WIDTH - 16, HEIGHT - 16, 4, None, GOLD, 2, 0.5)
        + rect(14, 14, WIDTH - 28, HEIGHT - 28, 2, None, GOLD, 0.8, 0.35)
    )


def pin():
    return emblems.solid("M32 62C22 46 12 37 12 23a20 20 0 0 1 40 0C52 37 42 46 32 62Z", GOLD) + circle(32, 23, 8, NIGHT)


def pictures():
    yield "map/chart", document(chart(), WIDTH, HEIGHT)
    yield "map/pin", pin()
    yield "map/ship", _ship()
