"""The achievement tiles. The subject stands in the middle, and the stars below it count its rank in its series.

A tile that is not completed yet is the same picture, drained of most of its colour and without the golden rim.
"""

import re
from typing import NamedTuple

import assembly
import emblems
import fighters
import icons
import potions
import shards
import skills
import vessels
import zones
from svg import (
    BLUE_ENERGY, FIRE, GOLD, GREEN, GREEN_ENERGY, ICE, MYSTIC, NIGHT, ORANGE, PANEL, PINK, RED, SINGULARITY, SLATE, STEEL,
    TIER_COLORS, WHITE, darken, is_dark, lighten, linear, mix, path, place, radial, rect, star_outline,
)

GOLDEN, MYSTICAL, BURNING, FROZEN, FUEL, FIRST_ICE_MAKER = 9, 10, 12, 14, 16, 18


class Tile(NamedTuple):
    subject: str
    color: str
    rank: int = 0
    ranks: int = 0


def _ranked(subject, color, ranks):
    return [Tile(subject, color, rank + 1, ranks) for rank in range(ranks)]


def _with_badge(subject, badge):
    return place(subject, 27, 31, 60) + place(badge, 50, 47, 34)


def _by_color(subjects):
    return [Tile(subject, SLATE if is_dark(color) else color) for subject, color in zip(subjects, TIER_COLORS)]


def _common(shape, energy):
    sheet = vessels.sheet(shape)
    items = [sheet[tier] for tier in range(len(TIER_COLORS))]
    return [
        *_by_color(_with_badge(item, skills.RESEARCH) for item in items),
        *_by_color(_with_badge(item, emblems.gear(STEEL)) for item in items),
        *_ranked(emblems.bolt(energy), energy, 5),
        *_ranked(_with_badge(emblems.crown(), emblems.chevrons(WHITE)), GOLD, 4),
        *_ranked(sheet[GOLDEN], GOLD, 4),
        *_ranked(sheet[FUEL], vessels.FUEL, 3),
        *_ranked(sheet[BURNING], FIRE, 4),
        *_ranked(sheet[MYSTICAL], MYSTIC, 3),
        *_ranked(sheet[FROZEN], ICE, 4),
        *(Tile(place(sheet[FIRST_ICE_MAKER + tier], size=58), vessels.FROST) for tier in range(len(items))),
    ]


def _flask_tiles():
    return [
        *_common(vessels.FLASK, GREEN_ENERGY),
        *_ranked(_with_badge(emblems.gear(STEEL), emblems.cross(GREEN)), STEEL, 2),
        *_ranked(assembly.juice(ORANGE), ORANGE, 3),
        *_ranked(assembly.all_samples(), GREEN, 3),
        Tile(dict(icons.pictures())["icons/map"], PINK),
    ]


def _tube_tiles():
    drawings = dict([*zones.pictures(), *fighters.pictures()])
    zone_numbers = range(len(zones.ZONE_COLORS))
    return [
        *_common(vessels.TUBE, BLUE_ENERGY),
        *_ranked(emblems.skull(), RED, 5),
        *_by_color(drawings[f"zones/{zone}"] for zone in zone_numbers),
        *_ranked(skills.SKILL_SHARDS, ORANGE, 4),
        Tile(_with_badge(potions.book(), skills.SKILL_SHARDS), ORANGE),
        *_ranked(dict(icons.pictures())["icons/potions"], PINK, 4),
        *_by_color(drawings[f"bosses/{zone}"] for zone in zone_numbers),
        *_ranked(shards.singularity_shard(), SINGULARITY, 6),
    ]


def _stars(tile, color):
    step = min(11, 51 / tile.ranks)
    stars = ""
    for position in range(tile.ranks):
        centre = (32 + step * (position - (tile.ranks - 1) / 2), 54.0)
        stars += path(star_outline(5, step * 0.52, step * 0.24, centre), color if position < tile.rank else NIGHT)
    return stars


def _subject(tile):
    return place(tile.subject, 32, 27, 41) if tile.ranks else place(tile.subject, size=48)


def _drained(fragment):
    def drain(match):
        color = match[0]
        grey = sum(int(color[i : i + 2], 16) for i in (1, 3, 5)) // 3
        return mix(mix(color, "#" + f"{grey:02x}" * 3, 0.65), PANEL, 0.45)

    return re.sub(r'(?<=")#[0-9a-fA-F]{6}(?=")', drain, fragment)


def completed(tile):
    face = radial(darken(tile.color, 0.45), darken(tile.color, 0.8), radius=0.7)
    rim = linear(lighten(GOLD, 0.6), GOLD, darken(GOLD, 0.35), to=(1, 1))
    return rect(1.5, 1.5, 61, 61, 11, face, rim, 3) + _subject(tile) + (_stars(tile, lighten(GOLD, 0.3)) if tile.ranks else "")


def uncompleted(tile):
    return rect(1.5, 1.5, 61, 61, 11, PANEL) + _drained(_subject(tile)) + (_stars(tile, SLATE) if tile.ranks else "")


def pictures():
    flask_tiles = _flask_tiles()
    secret = Tile(place(emblems.stroked(emblems.QUESTION, WHITE, 10), size=54), PINK)
    for layer, done, to_do in (
        ("flask", flask_tiles, [*flask_tiles[:-1], secret]),
        ("tube", _tube_tiles(), _tube_tiles()),
    ):
        for index, (won, wanted) in enumerate(zip(done, to_do)):
            yield f"completed{layer}achievements/{index}", completed(won)
            yield f"uncompleted{layer}achievements/{index}", uncompleted(wanted)
