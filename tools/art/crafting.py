"""The icons of the crafting screen's buttons, one for each layer."""

from svg import BLUE, GREEN, RED, YELLOW, place
from vessels import CYLINDER, FLASK, TUBE, vessel


def _trio(shape, left, middle, right):
    behind = place(vessel(shape, left), x=16, y=28, size=40) + place(vessel(shape, right), x=48, y=28, size=40)
    return behind + place(vessel(shape, middle), y=38, size=50)


def pictures():
    for layer, shape in enumerate((FLASK, TUBE, CYLINDER)):
        yield f"changeall/{layer}", _trio(shape, BLUE, BLUE, BLUE)
        yield f"presets/{layer}", _trio(shape, RED, YELLOW, GREEN)
