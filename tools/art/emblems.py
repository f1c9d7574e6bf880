"""Small things that many pictures share. Each function returns a fragment that fills the canvas."""

from svg import (
    DIAMOND, FIRE, GOLD, ICE, INK, NIGHT, STEEL, WHITE, WOOD, YELLOW,
    around, circle, darken, lighten, line, linear, mix, outline, path, place, polar, rect, shaded, sparkle,
    star_outline,
)

BOLT = "M41 3 10 37H28L22 61 54 25H35Z"
CHECK = "M11 34 26 49 53 16"
CRESCENT = "M30 6A27 27 0 1 0 58 37 21 21 0 0 1 30 6Z"
GEM = "M17 9H47L61 25 32 58 3 25Z"
QUESTION = "M19 20C19 4 45 4 45 20 45 30 32 29 32 41M32 56v.1"


def solid(d, color):
    """A shaded shape with a dark edge that parts it from whatever lies behind."""
    return line(d, NIGHT, 7) + path(d, shaded(color), lighten(color, 0.55), 2)


def stroked(d, color, width):
    """A thick line with a dark edge."""
    return line(d, NIGHT, width + 6) + line(d, color, width)


def bolt(color):
    return (
        path(BOLT, linear(lighten(color, 0.45), color, darken(color, 0.2)))
        + path("M54 25 22 61 33 32Z", darken(color, 0.55), opacity=0.4)
        + path("M41 3 10 37 30 31Z", WHITE, opacity=0.4)
        + line(BOLT, lighten(color, 0.55), 2)
    )


def gem(color=DIAMOND):
    return (
        path(GEM, color)
        + path("M17 9 21 25H3ZM47 9 43 25 32 9Z", lighten(color, 0.45))
        + path("M32 9 43 25H21Z", lighten(color, 0.8))
        + path("M3 25H21L32 58Z", darken(color, 0.18))
        + path("M43 25H61L32 58Z", darken(color, 0.42))
        + path("M21 25H43L32 58Z", linear(lighten(color, 0.35), color))
        + line(GEM, lighten(color, 0.75), 2.4)
        + sparkle(17, 17, 7)
    )


def crystal(color):
    edge = "M32 3 47 19 45 44 32 61 19 44 17 19Z"
    return (
        path(edge, darken(color, 0.3))
        + path("M32 3 28 22 29 43 32 61 19 44 17 19Z", lighten(color, 0.4))
        + path("M32 3 38 22 37 43 32 61 28 43 27 22Z", linear(lighten(color, 0.75), color, color))
        + line("M17 19 27 22H38L47 19M19 44 28 43H37L45 44", WHITE, 1, 0.5)
        + line(edge, lighten(color, 0.7), 2)
    )


def flame(color=FIRE):
    edge = "M31 3C33 16 46 19 44 30 48 28 50 24 50 21 62 40 52 61 32 61 12 61 4 43 15 26 16 31 18 33 20 34 17 20 24 10 31 3Z"
    core = "M32 28C34 38 44 41 43 50 42 61 22 61 21 50 21 42 29 38 32 28Z"
    return (
        line(edge, NIGHT, 6)
        + path(edge, linear(mix(color, YELLOW, 0.5), color, color), mix(color, YELLOW, 0.5), 1.5)
        + path(core, linear(YELLOW, lighten(YELLOW, 0.8)))
    )


def snowflake(color=ICE):
    arm = "M32 32V5M23 10 32 18 41 10"
    return around(line(arm, NIGHT, 11), 6) + around(line(arm, lighten(color, 0.6), 5), 6)


def drop(color):
    edge = "M32 4C38 17 52 28 52 41A20 20 0 0 1 12 41C12 28 26 17 32 4Z"
    return solid(edge, color) + line("M20 40Q20 50 28 53", WHITE, 4, 0.7)


def crown(color=GOLD):
    return solid("M10 53 4 17 20 31 32 9 44 31 60 17 54 53Z", color) + line("M13 45H51", darken(color, 0.4), 3)


def star(color=GOLD):
    return solid(star_outline(5, 30, 14, (32, 35)), color)


def twinkle(color):
    return solid(star_outline(4, 30, 10), color)


def crescent(color):
    return solid(CRESCENT, color)


def heart(color):
    edge = "M32 58C-10 30 10-4 32 18 54-4 74 30 32 58Z"
    return solid(edge, color) + line("M14 26Q14 18 21 18", WHITE, 4, 0.7)


def padlock(color=STEEL):
    return (
        stroked("M20 30V20a12 12 0 0 1 24 0V30", lighten(STEEL, 0.5), 7)
        + solid("M15 28H49q5 0 5 5V55q0 5-5 5H15q-5 0-5-5V33q0-5 5-5Z", color)
        + circle(32, 41, 5, INK)
        + rect(29.5, 42, 5, 11, 2, INK)
    )


def sword():
    """Upright; turn it with `place`."""
    return (
        stroked("M32 46V58", WOOD, 6)
        + solid("M32 2 39 11V44H25V11Z", lighten(STEEL, 0.5))
        + path("M32 2 39 11V44H32Z", NIGHT, opacity=0.2)
        + stroked("M19 45H45", GOLD, 6)
        + circle(32, 59, 4.5, GOLD)
    )


def shield(color):
    return solid("M32 4Q43 12 56 12C56 38 50 51 32 60 14 51 8 38 8 12Q21 12 32 4Z", color) + path(
        "M32 12Q24 17 15 18C16 36 20 46 32 53Z", WHITE, opacity=0.45
    )


def skull():
    return (
        solid("M32 5C62 5 64 40 47 46V58H17V46C0 40 2 5 32 5Z", lighten(STEEL, 0.7))
        + circle(21, 30, 7, INK)
        + circle(43, 30, 7, INK)
        + path("M32 37 36 44H28Z", INK)
        + line("M27 51v7M37 51v7", INK, 3)
    )


def stopwatch(color):
    return (
        stroked("M25 5H39M32 5V14", color, 6)
        + circle(32, 37, 26, NIGHT)
        + circle(32, 37, 21, WHITE, color, 6)
        + line("M32 24V37L41 43", INK, 5)
    )


def cross(color):
    return solid("M23 6H41V23H58V41H41V58H23V41H6V23H23Z", color)


def chevrons(color):
    """Two arrowheads pointing up."""
    return solid("M32 30 56 48V61L32 45 8 61V48Z", color) + solid("M32 4 56 22V35L32 19 8 35V22Z", color)


def gear(color):
    tooth = ((22, -15), (29, -9), (29, 9), (22, 15))
    edge = outline(polar(radius, 45 * i + angle) for i in range(8) for radius, angle in tooth)
    return solid(edge, color) + circle(32, 32, 10, NIGHT, darken(color, 0.35), 4)


def crossed_swords():
    return place(sword(), size=76, turn=-45) + place(sword(), size=76, turn=45)
