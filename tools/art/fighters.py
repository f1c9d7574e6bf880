"""What turns a tube into a fighter, the seven bosses, and the marks that a fight leaves."""

import emblems
from svg import (
    BLUE, FIRE, GLASS, GOLD, GREEN, ICE, NIGHT, ORANGE, PINK, PURPLE, RED, SLATE, STEEL, WHITE, WOOD, YELLOW,
    circle, darken, element, ellipse, glow, lighten, line, linear, path, place, radial, rect, shaded, sparkle,
    star_outline,
)
from zones import CHEESE, bubble, wedge

BONE = "#fff0d8"


def _mirrored(fragment):
    return fragment + element("g", fragment, transform="translate(64 0) scale(-1 1)")


def _eye(x, y, radius, look, iris=NIGHT):
    pupil = x + look * radius * 0.35
    return (
        circle(x, y, radius, WHITE, NIGHT, 0.9)
        + circle(pupil, y + radius * 0.1, radius * 0.52, iris)
        + circle(pupil - radius * 0.15, y - radius * 0.15, radius * 0.17, WHITE)
    )


def _boots(color):
    return _mirrored(path("M30 58.5V63H19Q19 57.5 25 57.5Z", shaded(color), NIGHT, 0.9))


def _helmet():
    return (
        path("M17 5Q7-1 3 13 8 8 15 12Z", shaded(BLUE), NIGHT, 0.7)
        + path("M14 17C13 1 16 0.6 32 0.6S51 1 50 17Z", linear(WHITE, STEEL, SLATE, to=(1, 1)), NIGHT, 1)
        + rect(30, 0.6, 5, 15, 1, shaded(GOLD), NIGHT, 0.7)
        + rect(12.5, 15, 39, 4.5, 2, shaded(GOLD), NIGHT, 0.9)
    )


def soldier():
    """Worn over a tube, which then faces right."""
    face = _eye(29, 30, 3.8, 1) + _eye(38, 30, 3.8, 1) + line("M25 24.5 31.5 26.5M42 24.5 36 26.5", NIGHT, 1.5)
    mouth = path("M30 37.5H38Q37.5 41.5 34 41.5T30 37.5Z", WHITE, NIGHT, 0.9)
    return _boots(STEEL) + _helmet() + face + mouth + place(emblems.shield(BLUE), 19, 45, 21)


def _sleeper():
    face = line("M25.5 30q3 3.5 6 0M35 30q3 3.5 6 0", NIGHT, 1.5) + ellipse(33.5, 38, 1.8, 2.2, NIGHT)
    snore = line("M49 19h4l-4 5h4M55 7h6l-6 8h6", ICE, 1.4)
    return _boots(STEEL) + _helmet() + face + snore + place(emblems.shield(BLUE), 16, 53, 21, -15)


def _grin(left, right, y, depth):
    step = (right - left) / 4
    teeth = "".join(f"M{left + i * step} {y}l{step / 2} {depth * 0.42} {step / 2} {-depth * 0.42}Z" for i in range(4))
    return path(f"M{left} {y}H{right}Q{right} {y + depth} {(left + right) / 2} {y + depth}T{left} {y}Z", NIGHT) + path(teeth, WHITE)


def brute():
    """Worn over a tube, which then faces left."""
    horns = _mirrored(path("M20 15Q9 13 9 1 14 8 21 8Z", shaded(BONE), NIGHT, 0.9))
    band = rect(18.5, 8, 27, 8, 2, shaded(darken(SLATE, 0.35)), NIGHT, 0.9)
    studs = "".join(circle(x, 12, 1.2, STEEL) for x in (23, 29, 35, 41))
    eyes = _eye(26, 30, 3.8, -1, RED) + _eye(35, 30, 3.8, -1, RED) + line("M21.5 24 29 28M39.5 24 32 28", NIGHT, 2.2)
    return _boots(SLATE) + horns + band + studs + eyes + _grin(24, 37, 37, 7)


def _club():
    """Upright, like the sword."""
    return (
        rect(29, 24, 6, 38, 3, shaded(WOOD), NIGHT, 1.5)
        + path(star_outline(9, 17, 10, (32, 18)), shaded(STEEL), NIGHT, 1.5)
        + circle(32, 18, 10.5, shaded(SLATE), NIGHT, 1.5)
    )


def _boss(color, behind="", inside="", front="", face=None):
    """A great tube with fists, which each zone dresses in its own way."""
    wall = "M47 14V46A15 15 0 0 1 17 46V14"
    arm = line("M17 35Q8 36 7.5 45", NIGHT, 6) + line("M17 35Q8 36 7.5 45", darken(color, 0.25), 4)
    fist = circle(7.5, 47, 5.5, shaded(color), NIGHT, 1) + line("M5 48.5v3M8.5 49v3", NIGHT, 0.8)
    scowl = _eye(24.5, 31, 4.6, -1, RED) + _eye(37.5, 31, 4.6, -1, RED) + line("M19 24 29 29M43 24 33 29", NIGHT, 2.8)
    return (
        glow(color, strength=0.5)
        + behind
        + _mirrored(arm + fist + path("M29 57V63.5H14Q14 56 22 56Z", shaded(darken(color, 0.4)), NIGHT, 1))
        + path(wall + "Z", darken(color, 0.7))
        + path("M17 21Q24 17 32 21T47 20V46A15 15 0 0 1 17 46Z", shaded(color))
        + inside
        + line(wall, NIGHT, 4, 0.5)
        + line(wall, GLASS, 2.2)
        + line("M20.5 38V47", WHITE, 1.6, 0.6)
        + rect(13.5, 11.5, 37, 5, 2.5, linear(WHITE, STEEL), NIGHT, 0.6)
        + (face or scowl + _grin(22, 40, 39, 11))
        + front
    )


def _lava_boss():
    horns = _mirrored(path("M17 24Q1 22 3 2 8 14 17 15Z", shaded(BONE), NIGHT, 1))
    flames = place(emblems.flame(), 23, 9, 13) + place(emblems.flame(), 41, 9, 13) + place(emblems.flame(), 32, 8, 17)
    return _boss(RED, horns + flames, line("M24 56l4-4 4 4 4-3 5 1M44 38l-2 5 3 4", GOLD, 1.3))


def _soda_boss():
    straw = line("M38 12 43 2.5H55", WHITE, 3.5) + line("M40 8l1-2M45 2.5h2M51 2.5h2", RED, 3.5)
    cap = path("M17 7H47L52 17l-5-2-3 3-4-3-4 3-4-3-4 3-4-3-4 3-3-3-5 2Z", shaded(RED), NIGHT, 1)
    fizz = "".join(bubble(*spot, ORANGE) for spot in ((7, 22, 4), (10, 9, 2.6), (57, 24, 3.2), (58, 14, 2)))
    return _boss(ORANGE, straw + fizz, bubble(36, 55, 2.4, WHITE) + bubble(27, 54, 1.6, WHITE), cap)


def _cheese_boss():
    ears = _mirrored(circle(10, 13, 9, shaded(STEEL), NIGHT, 1) + circle(10.5, 13.5, 5.2, lighten(PINK, 0.6)))
    holes = "".join(circle(*hole, darken(ORANGE, 0.15)) for hole in ((37, 55, 2.8), (27, 54, 2), (43.5, 45, 1.8)))
    whiskers = _mirrored(line("M20 38 8 33M20 40.5 10 40", WHITE, 0.8))
    return _boss(CHEESE, ears, holes, whiskers + ellipse(31, 37, 2.6, 1.9, PINK, NIGHT, 0.6) + place(wedge(), 32, 6, 20))


def _acid_boss():
    lenses = _mirrored(circle(25, 30, 5.4, radial(WHITE, YELLOW, GREEN), STEEL, 1.6) + line("M19 24 30 28", NIGHT, 3))
    filters = _mirrored(circle(20, 46, 5, shaded(SLATE), NIGHT, 1) + circle(20, 46, 2, GREEN))
    mask = path("M16 24H48V35L38 50H26L16 35Z", shaded(darken(SLATE, 0.5)), NIGHT, 1)
    snout = circle(32, 44, 6, shaded(STEEL), NIGHT, 1) + line("M29 41.5v5M32 40.5v7M35 41.5v5", NIGHT, 1.1)
    slime = path("M13 13Q15 5 23 8 28 0 36 6 48 3 51 13V21q-2 4-4 0V17H39v3q-2 3-4 0V17H19v6q-3 4-6 0Z", shaded(GREEN), NIGHT, 0.8)
    return _boss(GREEN, bubble(8, 8, 3.5, GREEN) + bubble(57, 6, 2.5, GREEN), front=slime, face=mask + lenses + filters + snout)


def _hydro_boss():
    fins = _mirrored(path("M17 20 9 14l2 8-5 3 6 3-2 5 7-1Z", shaded(ICE), NIGHT, 0.9))
    wave = path("M17 13Q20 0 36 1 46 2 45 9 40 4 36 8q0 4 10 5Z", linear(WHITE, BLUE), NIGHT, 0.9)
    trident = emblems.stroked("M6 62V5M1.8 7v5q0 4 4.2 4t4.2-4V7", GOLD, 1.6)
    return _boss(BLUE, fins + wave, line("M24 54q3-3 6 0t6 0 5-1", WHITE, 1.1, 0.7), trident)


def _dna_boss():
    stalks = _mirrored(line("M25 13Q24 5 15 6", PURPLE, 2.6) + _eye(12, 6, 4.4, 1, GREEN))
    tentacles = _mirrored(line("M17 28Q4 30 4 22t6-3M20 55Q8 64 2 57", lighten(PURPLE, 0.2), 3))
    face = _eye(31, 30, 8, -1, darken(GREEN, 0.3)) + ellipse(28.3, 30.8, 1.1, 3.6, NIGHT) + line("M21 21.5 31 25 41 21.5", NIGHT, 3)
    return _boss(PURPLE, stalks + tentacles, face=face + _grin(21, 41, 41, 12))


def _bubble_boss():
    soap = lighten(PINK, 0.45)
    cape = path("M16 18Q2 34 3 60H61Q62 34 48 18Z", shaded(darken(PURPLE, 0.45)), GOLD, 1)
    bubbles = "".join(bubble(*spot, soap) for spot in ((8, 16, 6.5), (56, 12, 5.5), (58, 26, 3.5), (14, 4, 2.8)))
    return _boss(PINK, cape, bubble(33, 55, 2.6, WHITE), bubbles + place(emblems.crown(), 32, 7.5, 21))


def _barrier():
    return bubble(32, 32, 30.5, BLUE) + sparkle(52, 14, 4, ICE)


def _impact():
    return path(star_outline(9, 31, 13), radial(WHITE, GOLD, FIRE)) + path(star_outline(9, 17, 8), WHITE)


def _shard():
    return path("M30 4 54 30 36 60 12 38Z", linear(WHITE, (GLASS, 0.5)), WHITE, 3)


def pictures():
    bosses = (_lava_boss, _soda_boss, _cheese_boss, _acid_boss, _hydro_boss, _dna_boss, _bubble_boss)
    for zone, boss in enumerate(bosses):
        yield f"bosses/{zone}", boss()
    props = {
        "soldier": soldier(),
        "sleeper": _sleeper(),
        "brute": brute(),
        "sword": emblems.sword(),
        "club": _club(),
        "barrier": _barrier(),
        "impact": _impact(),
        "slash": path("M6 4Q66 10 54 62 48 22 6 4Z", linear((WHITE, 0.2), WHITE, ICE)),
        "shard": _shard(),
        "drop": circle(32, 32, 28, WHITE),
        "puddle": ellipse(30, 32, 24, 5, WHITE) + ellipse(46, 35, 16, 3.5, WHITE) + ellipse(6, 37, 5, 1.5, WHITE),
        "shadow": ellipse(32, 32, 32, 7, radial((NIGHT, 0.85), (NIGHT, 0.6), (NIGHT, 0))),
        "attack": place(emblems.sword(), size=76, turn=45),
        "protection": emblems.shield(STEEL),
        "shield": emblems.shield(BLUE),
        "health": emblems.heart(RED),
        "regeneration": emblems.cross(GREEN),
        "kills": emblems.skull(),
        "time": emblems.stopwatch(ORANGE),
        "spawn": emblems.stopwatch(PURPLE),
        "luck": emblems.twinkle(BLUE),
    }
    for name, drawing in props.items():
        yield f"arena/{name}", drawing
