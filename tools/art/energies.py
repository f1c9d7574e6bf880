"""The currencies: energies, dark matter, accelerators, skill shards, diamonds and particles."""

import emblems
from svg import (
    BLUE_ENERGY, GREEN_ENERGY, INK, ORANGE, RED_ENERGY, WHITE,
    around, circle, darken, ellipse, glow, lighten, line, linear, path, place, radial, rect, sparkle,
)


def energy(color):
    return glow(color, strength=0.3) + emblems.bolt(color)


def dark_energy(color):
    return (
        glow(color, strength=0.45)
        + path(emblems.BOLT, linear(darken(color, 0.65), INK, INK), darken(color, 0.1), 3.2)
        + line("M33 18 22 31H35L31 43", color, 1.2, 0.6)
    )


def dark_matter(color):
    arm = path("M32 3C50 3 61 19 54 36 53 22 44 16 30 16Q40 9 32 3Z", linear(lighten(color, 0.4), darken(color, 0.4)))
    return (
        glow(color)
        + around(arm, 3)
        + circle(32, 32, 17, radial(darken(color, 0.65), INK, INK, centre=(0.35, 0.3), radius=0.8), color, 2.4)
        + sparkle(27, 27, 5, lighten(color, 0.7))
    )


def accelerator(color=WHITE, core=None):
    """A ring of magnets round a core, by default a double arrow."""
    magnet = rect(28.5, 1.5, 7, 11, 2, linear(lighten(color, 0.75), color))
    core = core or line("M14 34 32 16 50 34M14 53 32 35 50 53", color, 11)
    return (
        circle(32, 32, 25, darken(color, 0.85), darken(color, 0.25), 4.5)
        + around(magnet, 10)
        + place(core, 32, 31.5, 35)
    )


def particles():
    orbits = around(ellipse(32, 32, 11, 28, None, WHITE, 3, 0.8), 3)
    return orbits + around(circle(32, 6, 5, WHITE), 3) + circle(32, 32, 7.5, WHITE)


def skill_shard():
    return glow(ORANGE, strength=0.4) + place(emblems.crystal(ORANGE), size=70, turn=30) + sparkle(13, 14, 9) + sparkle(53, 50, 6)


def pictures():
    for prefix, color in (("", GREEN_ENERGY), ("blue", BLUE_ENERGY), ("red", RED_ENERGY)):
        yield f"{prefix}energy/0", energy(color)
        yield f"{prefix}energyaccelerator/0", accelerator(color, emblems.bolt(color))
    for prefix, color in (("dark", GREEN_ENERGY), ("darkblue", BLUE_ENERGY)):
        yield f"{prefix}energy/0", dark_energy(color)
        yield f"{prefix}matter/0", dark_matter(color)
    yield "accelerator/0", accelerator()
    yield "skillshard/0", skill_shard()
    yield "diamonds/0", emblems.gem()
    yield "particles/0", particles()
