"""The assembly's goods: a jug of juice and a dish of samples for each tier."""

from svg import (
    GLASS, NIGHT, SLATE, STEEL, TIER_COLORS, WHITE,
    circle, darken, ellipse, is_dark, lighten, line, linear, path, polar, radial,
)


def juice(color):
    jug = "M6 8H47V52q0 8-8 8H20q-8 0-8-8V17Z"
    surface = SLATE if is_dark(color) else lighten(color, 0.55)
    return (
        line("M47 17h5q7 0 7 7V36q0 7-7 7H47", linear(GLASS, STEEL), 4.5)
        + path(jug, GLASS, opacity=0.12)
        + path("M12 22H47V52q0 8-8 8H20q-8 0-8-8Z", linear(lighten(color, 0.15), color, darken(color, 0.35)))
        + ellipse(29.5, 22, 17, 2.6, surface)
        + path("M31 31C33 36 38 39 38 44a7 7 0 0 1-14 0C24 39 29 36 31 31Z", WHITE, darken(color, 0.3), 1, 0.8)
        + line(jug, NIGHT, 4.8, 0.45)
        + line("M17.5 15V51", WHITE, 2.4, 0.6)
        + line(jug, linear(WHITE, GLASS, STEEL, to=(1, 1)), 2.8)
    )


def _culture(x, y, radius, color):
    paint = radial(lighten(color, 0.4), color, darken(color, 0.25), centre=(0.35, 0.3), radius=0.75)
    edge = STEEL if is_dark(color) else lighten(color, 0.5)
    return circle(x, y, radius, paint, edge, 1) + circle(x - radius / 3, y - radius / 3, radius / 5, WHITE, opacity=0.8)


def _dish(color, cultures):
    return (
        circle(32, 32, 28.5, radial(darken(color, 0.7), darken(color, 0.6), darken(color, 0.35)))
        + cultures
        + circle(32, 32, 25.5, None, GLASS, 1, 0.4)
        + circle(32, 32, 28.5, None, linear(WHITE, GLASS, STEEL, to=(1, 1)), 2.8)
        + line("M10.5 25A23 23 0 0 1 22 11.5", WHITE, 2, 0.6)
    )


def sample(color):
    cultures = ((25, 27, 11), (41, 41, 8.5), (44, 22, 5.5), (24, 46, 5), (34, 13, 2.5), (13, 37, 2.5))
    return _dish(SLATE if is_dark(color) else color, "".join(_culture(*spot, color) for spot in cultures))


def all_samples():
    ring = "".join(_culture(*polar(16.5, 360 * i / 7), 6.8, color) for i, color in enumerate(TIER_COLORS[:7]))
    return _dish(SLATE, ring + _culture(32, 32, 7, WHITE))


def pictures():
    drawings = [*map(juice, TIER_COLORS), *map(sample, TIER_COLORS), all_samples()]
    for index, drawing in enumerate(drawings):
        yield f"assemblysheet/{index}", drawing
