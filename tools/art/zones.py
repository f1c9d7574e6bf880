"""The seven zones of the adventure: each one's emblem, and the hall that its fights take place in."""

import math

import emblems
from svg import (
    BLUE, FIRE, GLASS, GOLD, GREEN, ICE, NIGHT, ORANGE, PINK, PURPLE, RED, SLATE, STEEL, WHITE, YELLOW,
    circle, darken, document, element, ellipse, glow, lighten, line, linear, mix, path, place, radial, rect,
)

WIDTH, HEIGHT = 640, 320
FLOOR = 212
MIDDLE = WIDTH // 2
CHEESE = "#ffc93a"
COLA = "#d9641c"
ZONE_COLORS = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK)


def bubble(x, y, radius, color):
    gleam = f"M{x - radius * 0.62} {y - radius * 0.15}q{radius * 0.1} {-radius * 0.42} {radius * 0.5} {-radius * 0.48}"
    return (
        circle(x, y, radius, radial((color, 0.05), (color, 0.12), (lighten(color, 0.3), 0.55)))
        + circle(x, y, radius, None, lighten(color, 0.6), max(0.6, radius / 16), 0.8)
        + line(gleam, WHITE, max(0.6, radius / 8), 0.8)
    )


def wedge():
    holes = ((17, 41, 4.5), (33, 46, 3), (47, 39, 5.5), (30, 35, 2))
    return (
        path("M4 30 40 10Q58 16 60 28Z", lighten(CHEESE, 0.45), NIGHT, 1.5)
        + path("M4 30 60 28V52L4 54Z", linear(CHEESE, darken(CHEESE, 0.2)), NIGHT, 1.5)
        + "".join(circle(*hole, mix(CHEESE, COLA, 0.7)) for hole in holes)
        + ellipse(39, 21, 6, 2.5, CHEESE)
    )


def bottle(color=COLA):
    body = "M28 7H36C36 18 43 21 43 30Q41 39 43 47V57Q43 61 39 61H25Q21 61 21 57V47Q23 39 21 30C21 21 28 18 28 7Z"
    return (
        path(body, linear(lighten(color, 0.5), color, darken(color, 0.45)), lighten(color, 0.7), 1.4)
        + rect(21.5, 32, 21, 12, 1, WHITE)
        + circle(32, 38, 4.2, ORANGE, GREEN, 1)
        + rect(26.5, 3, 11, 5, 1.5, RED)
    )


def helix(x, top, bottom, radius, turns, width):
    steps = 16 * turns
    points = [(radius * math.sin(i * math.pi / 8), top + (bottom - top) * i / steps) for i in range(steps + 1)]
    rungs = "".join(f"M{x - dx} {y}H{x + dx}" for dx, y in points[1::2])
    strands = ("M" + " ".join(f"{x + side * dx} {y}" for dx, y in points) for side in (1, -1))
    return line(rungs, GLASS, width * 0.5, 0.8) + "".join(map(line, strands, ("#ff8cf0", ICE), (width, width)))


def _hazard(color):
    blade = path("M32 32 21 13A22 22 0 0 1 43 13Z", NIGHT)
    blades = "".join(place(blade, turn=turn) for turn in (60, 180, 300))
    return circle(32, 32, 28, color, NIGHT, 3) + blades + circle(32, 32, 6, NIGHT, color, 3)


def _metal(color):
    dull = mix(SLATE, color, 0.18)
    return linear(darken(dull, 0.65), darken(dull, 0.15), darken(dull, 0.5), darken(dull, 0.75), to=(1, 0))


def _pipe(d, color, width=12):
    dull = mix(SLATE, color, 0.2)
    return line(d, darken(dull, 0.8), width + 3) + line(d, darken(dull, 0.5), width) + line(d, dull, width / 4, 0.5)


def _tank(x, top, width, color, level=0.3):
    """A riveted tank with a window on what it holds."""
    left, height = x - width / 2, FLOOR - top
    window = (x - width * 0.28, top + 22, width * 0.56, height - 44)
    surface = window[1] + window[3] * level
    return (
        rect(left, top, width, height + 6, 12, _metal(color), NIGHT, 1.5)
        + rect(*window, 6, darken(color, 0.88), NIGHT, 2)
        + rect(window[0], surface, window[2], window[3] * (1 - level), 5, linear(color, darken(color, 0.65)), opacity=0.8)
        + "".join(bubble(x + dx * width, surface + dy, r, color) for dx, dy, r in ((-0.1, 14, 3), (0.1, 28, 4.5)))
        + line(f"M{left} {top + 13}h{width}M{left} {FLOOR - 11}h{width}", NIGHT, 2, 0.6)
        + "".join(circle(left + width * i / 5, top + 8, 1.3, STEEL, opacity=0.6) for i in range(1, 5))
    )


def _stream(x, top, width, color):
    return (
        glow(color, x, FLOOR - 10, width * 3, 0.45)
        + rect(x - width / 2, top, width, FLOOR - top, 3, linear(color, lighten(color, 0.65), color, to=(1, 0)))
        + line(f"M{x - width / 5} {top + 14}v22m{width / 2.5} 10v26", WHITE, 1.2, 0.55)
        + "".join(circle(x + side * width, FLOOR - rise, 2.2, lighten(color, 0.5)) for side, rise in ((-1, 19), (1.2, 25)))
    )


def _channel(color):
    """A trough of something bright, between the machines and the floor."""
    ripples = "".join(f"M{x} {FLOOR - 7 + x % 3 * 2}h{18 + x % 17}" for x in range(10, WIDTH, 59))
    return (
        rect(0, FLOOR - 52, WIDTH, 40, 0, linear((color, 0), (color, 0.35)))
        + rect(0, FLOOR - 12, WIDTH, 14, 0, linear(lighten(color, 0.45), color, darken(color, 0.3)))
        + line(ripples, WHITE, 1.2, 0.5)
    )


def _conveyor(goods, size, spacing, y=FLOOR - 24):
    return (
        "".join(place(goods, x, y - size * 0.42, size) for x in range(MIDDLE % spacing, WIDTH, spacing))
        + line("".join(f"M{x} {y}V{FLOOR}" for x in range(40, WIDTH, 80)), darken(SLATE, 0.6), 6)
        + rect(-5, y, WIDTH + 10, 11, 0, darken(SLATE, 0.7), darken(SLATE, 0.2), 1.5)
        + "".join(circle(x, y + 5.5, 3, darken(STEEL, 0.4)) for x in range(8, WIDTH, 16))
    )


def _wall(color):
    windows = "".join(
        path(f"M{x - 26} 150V62a26 26 0 0 1 52 0V150Z", linear((color, 0.2), (color, 0.03)), darken(color, 0.72), 3)
        + line(f"M{x} 36V150M{x - 26} 76h52M{x - 26} 112h52", darken(color, 0.85), 2)
        for x in range(40, WIDTH, 112)
    )
    # Two teeth a path: as one path the truss renders twice as slowly. The paths meet where a tooth touches the top
    # beam, and the stroke is opaque, so the joins look as before.
    truss = "".join(
        line(f"M{start} 4L{start + 16} 20 {start + 32} 4 {start + 48} 20 {start + 64} 4"
             f"M{start} 4H{start + 64}M{start} 20H{start + 64}", darken(mix(SLATE, color, 0.2), 0.6), 3)
        for start in range(0, WIDTH, 64)
    )
    return (
        rect(0, 0, WIDTH, HEIGHT, 0, linear(darken(color, 0.95), darken(color, 0.8), darken(color, 0.72)))
        + windows
        + truss
        + glow(color, MIDDLE, 140, 190, 0.25)
    )


def _seam(x0, y0, x1, y1):
    """The ends of the quarters of a line that reach into the picture: a stroke far outside it is costly to render all
    the same. None if no quarter does.

    The line is cut only where a quarter ends, so the part that is drawn keeps its exact course.
    """
    def at(t):
        return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t

    margin = 3
    inside = [q for q in range(4) if max(at(q / 4)[0], at((q + 1) / 4)[0]) >= -margin
              and min(at(q / 4)[0], at((q + 1) / 4)[0]) <= WIDTH + margin]
    if not inside:
        return None
    # Both ends reach a little further, under the band at the wall and below the picture, as the cut ends are square.
    reach = 2 / (y1 - y0)
    first = inside[0] / 4 - (reach if inside[0] == 0 else 0)
    last = (inside[-1] + 1) / 4 + (reach if inside[-1] == 3 else 0)
    return at(first), at(last)


def _seams():
    """The floor's seams: each line from the wall in a path with the pieces of the cross seams about it.

    One path of them all renders many times slower, as its cost grows with the square of its length. A cross seam is
    cut midway between two lines, so that no two paths meet where the seams cross and are drawn darker there twice.
    """
    seams = (_seam(MIDDLE + i * 44, FLOOR + 7, MIDDLE + i * 100, HEIGHT) for i in range(-8, 9))
    lines = [ends for ends in seams if ends]
    knots = [f"M{a[0]:g} {a[1]:g}L{b[0]:g} {b[1]:g}" for a, b in lines]
    for y in (FLOOR + dy for dy in (22, 46, 80)):
        crossings = sorted((a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), index)
                           for index, (a, b) in enumerate(lines) if min(a[1], b[1]) <= y <= max(a[1], b[1]))
        cuts = [0] + [(left[0] + right[0]) / 2 for left, right in zip(crossings, crossings[1:])] + [WIDTH]
        for (_, index), start, end in zip(crossings, cuts, cuts[1:]):
            start, end = max(start, 0), min(end, WIDTH)
            if end > start:
                knots[index] += f"M{start:g} {y}H{end:g}"
    return "".join(element("path", d=knot) for knot in knots)


def _floor(color):
    plate = mix(SLATE, color, 0.2)
    stripes = "".join(f"M{x} {FLOOR + 7}l6-7h11l-6 7Z" for x in range(0, WIDTH, 22))
    return (
        rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, 0, linear(darken(plate, 0.5), darken(plate, 0.88)))
        + ellipse(MIDDLE, FLOOR + 42, 280, 38, radial((color, 0.3), (color, 0)))
        + element("g", _seams(), fill="none", stroke=NIGHT, stroke_width=1.2, stroke_opacity=0.45,
                  stroke_linecap="butt")
        + rect(0, FLOOR, WIDTH, 7, 0, NIGHT)
        + path(stripes, darken(mix(GOLD, color, 0.35), 0.45))
    )


def _lava():
    lava = mix(FIRE, ORANGE, 0.25)
    chains = line(f"M{MIDDLE - 44} 20V62M{MIDDLE + 44} 20V62", darken(STEEL, 0.5), 4)
    crucible = (
        path(f"M{MIDDLE - 54} 58h108q0 58-40 62h-28q-40-4-40-62Z", _metal(RED), NIGHT, 2)
        + ellipse(MIDDLE, 58, 54, 9, linear(GOLD, FIRE), darken(SLATE, 0.4), 4)
        + place(emblems.flame(), MIDDLE, 92, 32)
    )
    furnaces = "".join(
        rect(x - 13, 20, 26, 80, 0, _metal(RED))
        + path(f"M{x - 52} {FLOOR}V124l30-30h44l30 30V{FLOOR}Z", _metal(RED), NIGHT, 2)
        + path(f"M{x - 28} 190V156a28 28 0 0 1 56 0V190Z", linear(darken(RED, 0.5), FIRE, GOLD), NIGHT, 3)
        + line("".join(f"M{x + dx} 132V190" for dx in (-14, 0, 14)), NIGHT, 3.5)
        for x in (88, 552)
    )
    embers = "".join(circle(x, 60 + x * 7 % 120, 1 + x % 2, GOLD, opacity=0.7) for x in range(23, WIDTH, 37))
    return furnaces + chains + _channel(lava) + _stream(MIDDLE, 116, 16, lava) + crucible + embers


def _soda():
    pipes = _pipe("M80 70V44H560V70", ORANGE) + _pipe(f"M{MIDDLE} 44V60", ORANGE)
    tanks = _tank(80, 66, 92, COLA) + _tank(560, 66, 92, COLA, 0.5)
    fizz = "".join(bubble(x, 62 + x * 5 % 70, 3 + x % 5, ORANGE) for x in range(160, 500, 41))
    giant = glow(ORANGE, MIDDLE, 115, 80, 0.5) + place(bottle(), MIDDLE, 122, 142)
    return pipes + tanks + fizz + giant + _conveyor(bottle(darken(COLA, 0.3)), 34, 40)


def _cheese():
    def wheel(x, y):
        return rect(x - 21, y - 17, 42, 17, 7, linear(darken(CHEESE, 0.15), darken(CHEESE, 0.6)), NIGHT, 1)

    shelves = "".join(
        wheel(x - 24, y) + wheel(x + 24, y) + rect(x - 56, y, 112, 5, 1, darken(COLA, 0.55))
        for x in (84, 556)
        for y in (72, 106, 140)
    )
    hoist = line(f"M{MIDDLE} 20V52M{MIDDLE - 48} 102 {MIDDLE} 52 {MIDDLE + 50} 96", darken(STEEL, 0.4), 2.5)
    giant = glow(CHEESE, MIDDLE, 108, 86, 0.45) + place(wedge(), MIDDLE, 106, 118)
    return shelves + hoist + giant + _conveyor(wedge(), 26, 64)


def _acid():
    acid = mix(GREEN, YELLOW, 0.3)
    pipes = _pipe("M70 80V40H250V96M570 80V52H390V96", GREEN, 14)
    tanks = _tank(70, 74, 88, GREEN, 0.2) + _tank(570, 74, 88, GREEN, 0.45)
    fumes = "".join(glow(acid, x, 170 - x % 40, 44, 0.16) for x in range(130, 540, 63))
    sign = glow(acid, MIDDLE, 110, 66, 0.5) + place(_hazard(acid), MIDDLE, 110, 84)
    spills = _stream(250, 100, 8, acid) + _stream(390, 100, 8, acid)
    return tanks + fumes + _channel(acid) + spills + pipes + sign


def _hydro():
    dam = rect(-5, 78, WIDTH + 10, FLOOR - 78, 0, linear(darken(mix(SLATE, BLUE, 0.2), 0.5), darken(BLUE, 0.85)), NIGHT)
    rail = line("M0 66H640" + "".join(f"M{x} 66V78" for x in range(0, WIDTH, 20)), darken(STEEL, 0.5), 1.5)
    falls = "".join(
        rect(x - 25, 96, 50, 26, 9, NIGHT, darken(STEEL, 0.5), 3) + _stream(x, 108, 34, darken(BLUE, 0.2))
        for x in (44, 124, 516, 596)
    )
    blade = path("M32 32Q20 18 30 5 44 12 32 32Z", linear(ICE, darken(BLUE, 0.3)))
    turbine = (
        circle(32, 32, 30, darken(BLUE, 0.85), darken(STEEL, 0.3), 3.5)
        + "".join(place(blade, turn=turn) for turn in range(0, 360, 45))
        + circle(32, 32, 6, STEEL, NIGHT, 1)
    )
    return dam + rail + falls + glow(BLUE, MIDDLE, 128, 92) + place(turbine, MIDDLE, 128, 124) + _channel(BLUE)


def _dna():
    def pod(x, top, half):
        return (
            glow(PURPLE, x, 130, half * 2.4, 0.4)
            + rect(x - half, top, 2 * half, FLOOR - top, 8, linear((PURPLE, 0.5), (NIGHT, 0.6), (PURPLE, 0.5), to=(1, 0)))
            + helix(x, top + 14, FLOOR - 20, half * 0.55, 2, half / 9)
            + "".join(rect(x - half - 5, y, 2 * half + 10, 16, 5, _metal(PURPLE), NIGHT, 1.5) for y in (top - 6, FLOOR - 16))
        )

    screens = "".join(
        rect(x - 28, 70, 56, 36, 4, darken(PURPLE, 0.85), darken(STEEL, 0.45), 2.5)
        + line(f"M{x - 22} 90h11l5-12 7 21 5-13 3 4h13", ICE, 1.5, 0.8)
        for x in (208, 432)
    )
    cables = _pipe("M44 84Q70 30 124 96M596 84Q570 30 516 96", PURPLE, 4) + _pipe(f"M{MIDDLE} 20V48", PURPLE, 18)
    return cables + screens + pod(44, 84, 24) + pod(124, 100, 22) + pod(516, 100, 22) + pod(596, 84, 24) + pod(MIDDLE, 50, 40)


def _bubbles():
    soap = lighten(PINK, 0.3)
    blowers = "".join(
        path(f"M{x - 14} 130 {x - 30} 98h60L{x + 14} 130Z", _metal(PINK), NIGHT, 1.5) + _tank(x, 124, 84, PINK)
        for x in (76, 564)
    )
    wand = _pipe(f"M{MIDDLE} {FLOOR}V160", PINK, 9) + circle(MIDDLE, 106, 54, None, darken(mix(STEEL, PINK, 0.3), 0.3), 7)
    drift = "".join(bubble(x, 42 + x * 11 % 90, 6 + x * 3 % 17, (soap, ICE)[x % 2]) for x in range(30, WIDTH, 47))
    foam = "".join(circle(x, FLOOR - x % 7, 9 + x % 6, darken(soap, 0.4), soap, 1) for x in range(0, WIDTH + 9, 17))
    return blowers + drift + wand + glow(PINK, MIDDLE, 106, 70, 0.35) + bubble(MIDDLE, 106, 49, soap) + foam


def _emblem(color, mark):
    return rect(2, 2, 60, 60, 13, linear(darken(color, 0.55), darken(color, 0.85)), color, 2.5) + place(mark, size=48)


def pictures():
    soap = lighten(PINK, 0.4)
    zones = (
        (_lava(), emblems.flame()),
        (_soda(), bottle()),
        (_cheese(), wedge()),
        (_acid(), _hazard(GREEN)),
        (_hydro(), emblems.drop(BLUE)),
        (_dna(), place(helix(32, 2, 62, 15, 1, 6), turn=35)),
        (_bubbles(), bubble(26, 37, 22, soap) + bubble(50, 15, 11, soap) + bubble(55, 48, 7, soap)),
    )
    for zone, (color, (machines, mark)) in enumerate(zip(ZONE_COLORS, zones)):
        yield f"zones/{zone}", _emblem(color, mark)
        yield f"zonebackgrounds/{zone}", document(_wall(color) + machines + _floor(color), WIDTH, HEIGHT)
