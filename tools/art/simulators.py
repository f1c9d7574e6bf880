"""The machines of the simulations: each zone's fragment projector, and the singularity that takes the purified ones."""

import shards
from svg import (
    NIGHT, SINGULARITY, SLATE, STEEL, WHITE,
    circle, darken, ellipse, glow, lighten, line, linear, path, place, polar, sparkle,
)


def projector(color):
    beam = lighten(color, 0.3)
    return (
        path("M19 52 7 3H57L45 52Z", linear((beam, 0), (beam, 0.3), (beam, 0.65)))
        + glow(color, 32, 24, 22, 0.5)
        + path("M10 53v4c0 8 44 8 44 0v-4Z", linear(SLATE, darken(SLATE, 0.6)), NIGHT, 1)
        + ellipse(32, 53, 22, 5.5, linear(WHITE, STEEL, SLATE), NIGHT, 1)
        + ellipse(32, 52.5, 14, 3, linear(WHITE, beam))
        + "".join(circle(x, y, 0.9, beam) for x, y in ((18, 59.4), (27, 60.7), (37, 60.7), (46, 59.4)))
        + ellipse(32, 45, 15, 2.6, None, beam, 0.8, 0.8)
        + ellipse(32, 38, 18, 3, None, beam, 0.6, 0.5)
        + place(shards.raw_fragment(color), 32, 23, 33, 8)
        + sparkle(13, 14, 3)
        + sparkle(50, 28, 2.4)
    )


def singularity():
    orbit = [polar(26, 360 * i / len(shards.ZONE_COLORS)) for i in range(len(shards.ZONE_COLORS))]
    return (
        glow(SINGULARITY, radius=28)
        + circle(32, 32, 26, None, SINGULARITY, 0.6, 0.6)
        + "".join(line(f"M{x} {y} 32 32", color, 1, 0.6) for (x, y), color in zip(orbit, shards.ZONE_COLORS))
        + "".join(place(shards.purified_fragment(color), x, y, 12) for (x, y), color in zip(orbit, shards.ZONE_COLORS))
        + place(shards.singularity_shard(), size=34)
    )


def pictures():
    for zone, color in enumerate(shards.ZONE_COLORS):
        yield f"simulators/{zone}", projector(color)
    yield "simulators/singularity", singularity()
