"""The night sky of the report of time away, and the unlockables that have no picture elsewhere."""

import emblems
import energies
import vessels
from svg import GOLD, ICE, PAPER, RED, WHITE, circle, darken, line, linear, path, place, sparkle


def _night():
    moon = path(emblems.CRESCENT, linear(PAPER, GOLD, to=(1, 1)))
    craters = "".join(circle(x, y, r, darken(GOLD, 0.25), opacity=0.35) for x, y, r in ((12, 32, 2.6), (21, 48, 3.4), (35, 54, 2)))
    stars = sparkle(57, 30, 3, ICE) + sparkle(5, 9, 3.4, WHITE) + sparkle(58, 56, 2.4, WHITE) + sparkle(5, 57, 1.8, ICE)
    snores = line("M47 14h4l-4 4.5h4", ICE, 1.1) + line("M53 4h6l-6 7h6", ICE, 1.4)
    return place(moon + craters, 31, 33, 60) + stars + snores


def pictures():
    yield "offline/night", _night()
    for name, shape in (("flask", vessels.FLASK), ("tube", vessels.TUBE)):
        yield f"unlockables/{name}accelerator", energies.accelerator(RED, vessels.vessel(shape, RED))
