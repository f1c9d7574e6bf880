"""What the simulations yield: each zone's fragments, raw and purified, and the singularity shard."""

import emblems
from svg import (
    INK, SINGULARITY, TIER_COLORS, WHITE,
    circle, darken, glow, lighten, line, linear, outline, path, place, polar, sparkle,
)

ZONE_COLORS = TIER_COLORS[:7]


def singularity_shard():
    return (
        glow(SINGULARITY, strength=0.45)
        + place(line("M2 32a30 9 0 0 1 60 0", lighten(SINGULARITY, 0.5), 2.5), turn=-22)
        + emblems.crystal(SINGULARITY)
        + circle(32, 29, 6.5, INK, WHITE, 1.5)
        + place(line("M2 32a30 9 0 0 0 60 0", WHITE, 2.5), turn=-22)
    )


def raw_fragment(color):
    edge = "M27 5 40 17 47 14 54 38 38 58 14 53 7 33Z"
    return (
        path(edge, darken(color, 0.2))
        + path("M27 5 26 31 7 33Z", lighten(color, 0.3))
        + path("M27 5 40 17 38 36 26 31Z", color)
        + path("M38 36 54 38 38 58Z", darken(color, 0.55))
        + path("M26 31 38 36 38 58 14 53Z", darken(color, 0.38))
        + line("M38 36 30 43 31 49M26 31 19 40", darken(color, 0.7), 1.4)
        + line(edge, lighten(color, 0.35), 2)
        + path("M55 48 62 52 56 60 50 57ZM9 12 16 9 13 19Z", color)
    )


def purified_fragment(color):
    outer = [polar(28, 60 * i) for i in range(6)]
    inner = [polar(15, 60 * i) for i in range(6)]
    tones = (lighten(color, 0.35), color, darken(color, 0.35), darken(color, 0.15), lighten(color, 0.2), lighten(color, 0.7))
    facets = "".join(path(outline((outer[i], outer[(i + 1) % 6], (32, 32))), tone) for i, tone in enumerate(tones))
    return (
        glow(color)
        + facets
        + path(outline(inner), linear(lighten(color, 0.7), color, color, to=(1, 1)), lighten(color, 0.7), 1)
        + line(outline(outer), lighten(color, 0.85), 2.2)
        + sparkle(51, 13, 12)
        + sparkle(11, 51, 7)
    )


def pictures():
    drawings = [singularity_shard(), *map(raw_fragment, ZONE_COLORS), *map(purified_fragment, ZONE_COLORS)]
    for index, drawing in enumerate(drawings):
        yield f"shardsheet/{index}", drawing
