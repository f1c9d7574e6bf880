"""The centrepieces of the Fire and Ice screens: a flame in frames, its brazier, and the glacier."""

import math

from svg import (FIRE, GOLD, ICE, NIGHT, SLATE, STEEL, WHITE, YELLOW, circle, darken, ellipse, lighten, line,
                 linear, mix, outline, path, rect, sparkle)

FRAMES = 16
FOOT = 62

# From the outermost tongues to the core: the colours at the tip and at the foot.
WARM = (("#ff3d14", "#d81e10"), (mix(FIRE, YELLOW, 0.4), FIRE), (YELLOW, "#ffb020"), (lighten(YELLOW, 0.6), WHITE))
COLD = (("#3f7bff", "#2a45d8"), ("#49c2ff", "#2f8cff"), (ICE, "#62d4ff"), (lighten(ICE, 0.6), WHITE))

# For each of those layers its tongues: the tip's x, the height, the half width, and the lead in the cycle.
TONGUES = (
    ((15, 33, 10, 0.3), (49, 37, 10, 0.65), (32, 56, 18, 0)),
    ((21, 28, 8, 0.5), (43, 30, 8, 0.85), (32, 44, 14, 0.12)),
    ((32, 31, 10.5, 0.24),),
    ((32, 18, 6, 0.36),),
)
# Where each ember rises, and its lead in the cycle.
EMBERS = ((14, 0.1), (22, 0.6), (41, 0.35), (50, 0.8), (46, 0.02))


def tongue(tip, height, half_width, phase):
    """A teardrop along a spine up which a wave travels once a cycle."""
    turn = 2 * math.pi * phase
    height *= 1 + 0.06 * math.sin(2 * turn) + 0.04 * math.sin(turn + 1)
    left, right = [], []
    for step in range(25):
        t = (1 - math.cos(math.pi * step / 24)) / 2
        spine = 32 + (tip - 32) * (0.35 + 0.65 * t**0.6) + 4.2 * t * math.sin(5.5 * t - turn)
        width = half_width * 2.9 * math.sqrt(t) * (1 - t) ** 1.25 * (1 + 0.1 * math.sin(9 * t - 2 * turn))
        left.append((round(spine - width, 1), round(FOOT - height * t, 1)))
        right.append((round(spine + width, 1), round(FOOT - height * t, 1)))
    return outline(left + right[::-1])


def ember(x, phase, color):
    age = phase % 1
    return circle(x + 2.5 * math.sin(7 * age + x), 34 - 32 * age, 1.1 - 0.6 * age, color, opacity=math.sin(math.pi * age))


def flame(palette, phase):
    drawing = ""
    for colors, tongues in zip(palette, TONGUES):
        for tip, height, half_width, lead in tongues:
            drawing += path(tongue(tip, height, half_width, phase + lead), linear(*colors))
    return drawing + "".join(ember(x, phase + lead, palette[2][0]) for x, lead in EMBERS)


def brazier():
    """Drawn over the flame's foot: its rim is at y = 38."""
    iron = linear(lighten(SLATE, 0.15), darken(SLATE, 0.55))
    legs = "M21 50 15 61H11M43 50 49 61H53M32 52V61"
    return (
        ellipse(32, 61.5, 26, 2, NIGHT, opacity=0.6)
        + line(legs, darken(STEEL, 0.35), 2.6)
        + path("M7 40H57C55 50 44 55 32 55 20 55 9 50 7 40Z", iron, darken(STEEL, 0.3), 0.8)
        + line("M13 45Q17 50 25 51.5", WHITE, 1.2, 0.3)
        + rect(4, 37.5, 56, 4.2, 2.1, linear(lighten(GOLD, 0.3), darken(GOLD, 0.4)))
        + "".join(circle(x, 39.6, 0.8, darken(GOLD, 0.6)) for x in range(10, 60, 11))
    )


def shard(x, foot, half_width, height, lean):
    tip, shoulder = (x + lean, foot - height), foot - height + 1.5 * half_width
    left = [(x - half_width * 0.7, foot), (x + lean * 0.8 - half_width, shoulder), tip]
    right = [tip, (x + lean * 0.8 + half_width, shoulder), (x + half_width * 0.7, foot)]
    return (
        path(outline(left + right), linear(mix(ICE, "#3f8cff", 0.45), "#2548a8"))
        + path(outline(left + [(x, foot)]), linear(lighten(ICE, 0.6), "#5aaef5"))
        + line(outline(left + right), lighten(ICE, 0.6), 0.5)
    )


def glacier():
    """Stands behind the golden item."""
    shards = ((24, 5, 46, -7), (41, 5, 50, 6), (32, 6, 57, 0), (15, 4.5, 33, -8), (49, 4.5, 36, 8), (9, 3, 17, -5),
              (55, 3, 19, 5))
    return "".join(shard(x, 60, *shape) for x, *shape in shards) + ellipse(32, 60, 30, 3, linear(WHITE, "#6fb4ec"))


def block():
    """Closes over the golden item during Freeze Mode."""
    return (
        path("M19 19H45L50 25V57L46 61H18L14 57V25Z", linear((ICE, 0.55), ("#4aa8ff", 0.35), (ICE, 0.6)), WHITE, 0.8)
        + line("M14 25H50M19 19 21 25V61M45 19 43 25V61", WHITE, 0.5, 0.45)
        + line("M17 38 27 28M17 44 22 39M39 57 47 49", WHITE, 1, 0.7)
        + sparkle(48, 22, 4)
        + sparkle(16, 53, 2.5)
    )


def pictures():
    for frame in range(FRAMES):
        yield f"flame/{frame}", flame(WARM, frame / FRAMES)
        yield f"coldflame/{frame}", flame(COLD, frame / FRAMES)
    yield "hearth/brazier", brazier()
    yield "hearth/glacier", glacier()
    yield "hearth/block", block()
