"""Medals for the skills and the simulation upgrades. The emblem tells what is improved, the rim the skill's tab."""

import cauldrons
import emblems
import potions
import shards
import vessels
from svg import (
    BLUE_ENERGY, GOLD, ICE, NIGHT, ORANGE, RED, SINGULARITY, STEEL, TIER_COLORS, WHITE,
    circle, darken, lighten, line, linear, outline, path, place, polar, radial,
)


def _with_badge(emblem, badge):
    return place(emblem, 27, 29, 58) + place(badge, 49, 47, 34)


def _faster(emblem):
    return _with_badge(emblem, emblems.stopwatch("#ffe27a"))


def _more(emblem):
    return _with_badge(emblem, emblems.cross("#7dff8a"))


def _tube(color):
    return place(vessels.vessel(vessels.TUBE, color), size=70, turn=25)


def _study(color):
    return _with_badge(potions.book(), emblems.chevrons(color))


def _target():
    rings = ((29, RED), (21, WHITE), (13, RED), (5, WHITE))
    return "".join(circle(32, 32, radius, color, NIGHT, 1) for radius, color in rings)


def _lens():
    return (
        emblems.stroked("M41 41 57 57", GOLD, 8)
        + circle(26, 26, 20, radial((ICE, 0.35), (ICE, 0.8)), WHITE, 5)
        + line("M14 25a12 12 0 0 1 11-11", WHITE, 3)
    )


def _clover():
    leaf = place(emblems.heart("#3fe060"), 32, 17, 36)
    return "".join(place(leaf, turn=turn) for turn in range(45, 360, 90))


ATTACK = place(emblems.sword(), size=80, turn=45)
HP = emblems.heart("#ff2d4f")
PROTECTION = emblems.shield(STEEL)
SHIELD = emblems.shield(BLUE_ENERGY) + place(emblems.twinkle(WHITE), 32, 31, 30)
KILLS = emblems.skull()
SPAWN = _faster(KILLS)
ENERGY = emblems.bolt(BLUE_ENERGY)
ACCELERATOR = place(emblems.chevrons(BLUE_ENERGY), turn=90)
LUCK = _clover()
RESEARCH = _lens()
MASTERY = emblems.star("#c39bff")
GOLDEN = emblems.crown()
TUBES = place(potions.three_tubes(), size=52)
SKILL_SHARDS = emblems.crystal(ORANGE)
SINGULARITY_SHARDS = shards.singularity_shard()
FRAGMENTS = shards.raw_fragment(BLUE_ENERGY)
BREW = cauldrons.boiling(SINGULARITY, "")
BREW_SPEED = _faster(BREW)
BREW_COUNT = _more(potions.potion(*potions.POTIONS[0]))
TUBE = [_tube(color) for color in TIER_COLORS]
STUDY = [_study(color) for color in TIER_COLORS]

#: One row for each tab.
SKILLS = (
    (ATTACK, HP, ENERGY, BREW, LUCK, _faster(GOLDEN), _faster(TUBES), RESEARCH, TUBE[0], _faster(ATTACK)),
    (PROTECTION, BREW_SPEED, MASTERY, LUCK, SPAWN, TUBE[1], SHIELD, TUBES, STUDY[0], emblems.flame()),
    (HP, RESEARCH, KILLS, BREW_SPEED, TUBE[2], TUBES, ENERGY, STUDY[1], GOLDEN, emblems.gear(STEEL)),
    (_more(ENERGY), RESEARCH, MASTERY, KILLS, TUBE[3], SINGULARITY_SHARDS, FRAGMENTS, STUDY[2], BREW_COUNT, ACCELERATOR),
    (ENERGY, PROTECTION, BREW_SPEED, HP, BREW_COUNT, SKILL_SHARDS, SINGULARITY_SHARDS, TUBES, TUBE[4], STUDY[3]),
    (KILLS, SINGULARITY_SHARDS, _study(WHITE), TUBES, BREW_SPEED, BREW_COUNT, TUBE[5], STUDY[4], GOLDEN, ATTACK),
    (KILLS, LUCK, _target(), PROTECTION, SHIELD, emblems.heart(GOLD), ACCELERATOR, TUBE[6], STUDY[5],
     potions.potion(*potions.POTIONS[7])),
)

SIMULATION_UPGRADES = (
    FRAGMENTS, _study(WHITE), SKILL_SHARDS, GOLDEN, BREW_SPEED, _faster(ATTACK), ENERGY, HP, MASTERY, SPAWN,
    _more(KILLS), _more(MASTERY), PROTECTION, _faster(shards.purified_fragment(BLUE_ENERGY)), _more(SKILL_SHARDS),
    _with_badge(ATTACK, PROTECTION), SINGULARITY_SHARDS,
)


def _face(color):
    return radial(darken(color, 0.5), darken(color, 0.85))


def _rim(color):
    return linear(lighten(color, 0.5), color, darken(color, 0.3))


def pictures():
    for tab, (color, row) in enumerate(zip(TIER_COLORS, SKILLS)):
        for position, emblem in enumerate(row):
            yield f"skills/{tab * len(row) + position}", circle(32, 32, 30, _face(color), _rim(color), 3) + place(emblem, size=41)

    hexagon = outline(polar(30.5, degrees) for degrees in range(0, 360, 60))
    for index, emblem in enumerate(SIMULATION_UPGRADES):
        yield f"simulationupgrades/{index}", path(hexagon, _face(SINGULARITY), _rim(SINGULARITY), 2.5) + place(emblem, size=37)
