"""The twelve potions: round bottles for the army, square for crafting and learning, tapered for riches."""

from typing import NamedTuple

import emblems
import shards
from svg import (
    BLUE_ENERGY, GLASS, GOLD, MYSTIC, NIGHT, RED, SINGULARITY, STEEL, WHITE, WOOD,
    circle, darken, ellipse, lighten, line, linear, path, place, rect, shaded,
)


class Bottle(NamedTuple):
    wall: str
    contents: str
    half_width: float  #: Of the liquid's surface, at y = 26.
    shine: str


ROUND = Bottle("M39 11V18.6A22 22 0 1 1 25 18.6V11", "M49.4 26A22 22 0 1 1 14.6 26Z", 17, "M15 42Q14 29 24 24")
SQUARE = Bottle(
    "M39 11V18h7q8 0 8 8V54q0 7-7 7H17q-7 0-7-7V26q0-8 8-8h7V11",
    "M54 26V54q0 7-7 7H17q-7 0-7-7V26Z",
    21.5,
    "M15 52V27q0-4 5-4",
)
TAPERED = Bottle("M39 11V17L58 32 45 61H19L6 32 25 17V11", "M50.4 26 58 32 45 61H19L6 32 13.6 26Z", 18, "M17 46 11.5 33 23 24")


def potion(bottle, color, emblem):
    return (
        path(bottle.wall, GLASS, opacity=0.15)
        + path(bottle.contents, linear(lighten(color, 0.1), darken(color, 0.1), darken(color, 0.45)))
        + ellipse(32, 26, bottle.half_width, 2.2, lighten(color, 0.5))
        + circle(34, 20, 1.4, lighten(color, 0.5))
        + line(bottle.wall, NIGHT, 4.6, 0.45)
        + line(bottle.shine, WHITE, 2, 0.6)
        + rect(26, 1, 12, 14, 2.5, shaded(WOOD))
        + line(bottle.wall, linear(WHITE, GLASS, STEEL, to=(1, 1)), 2.6)
        + rect(21.5, 8, 21, 4.5, 2.2, linear(WHITE, STEEL))
        + place(emblem, 32, 42, 29)
    )


def three_tubes():
    tube = emblems.solid("M23 6H41V50a9 9 0 0 1-18 0Z", WHITE) + path("M25 24H39V50a7 7 0 0 1-14 0Z", RED)
    return "".join(place(tube, x) for x in (7, 32, 57))


def book():
    cover = "M32 16Q18 6 3 11V51Q18 46 32 56 46 46 61 51V11Q46 6 32 16Z"
    return emblems.solid(cover, WHITE) + line("M32 16V55M11 23q7-1 14 3M11 35q7-1 14 3M53 23q-7-1-14 3M53 35q-7-1-14 3", MYSTIC, 3)


#: The bottle, colour and emblem of each potion.
POTIONS = (
    (ROUND, "#f0342b", place(emblems.sword(), size=80, turn=45)),  # Attack
    (SQUARE, "#ff9526", emblems.stopwatch("#ffe27a")),  # Crafting Speed
    (ROUND, "#3f6dff", emblems.shield("#d4e2ff")),  # Protection
    (SQUARE, "#b9e01e", three_tubes()),  # Crafting Count
    (ROUND, "#ff7fb4", emblems.heart("#ff2d4f")),  # HP
    (SQUARE, "#17c9c0", place(emblems.chevrons(WHITE), turn=90)),  # Skill Speed
    (ROUND, "#2bdc4a", emblems.cross("#f0fff0")),  # Regeneration
    (TAPERED, "#0a8cf0", line(emblems.BOLT, NIGHT, 7) + emblems.bolt(lighten(BLUE_ENERGY, 0.5))),  # Blue Energy
    (ROUND, "#8c1f6b", emblems.skull()),  # Kill Count
    (SQUARE, MYSTIC, book()),  # Mastery XP
    (TAPERED, darken(SINGULARITY, 0.55), shards.singularity_shard()),  # Singularity Shards
    (TAPERED, GOLD, emblems.crown(lighten(GOLD, 0.5))),  # Golden Tube Gain
)


def pictures():
    for index, recipe in enumerate(POTIONS):
        yield f"potionsheet/{index}", potion(*recipe)
