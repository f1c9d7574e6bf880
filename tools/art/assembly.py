"""The assembly's goods: a jug of juice and a dish of samples for each tier."""

from svg import (
    GLASS, NIGHT, RED, SLATE, STEEL, TIER_COLORS, WHITE, WOOD,
    circle, darken, document, ellipse, is_dark, lighten, line, linear, path, polar, radial, rect,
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


def machine():
    """The frame of a producer or a processor, 128 by 96. The view fills the tank and stands the product on the bench."""
    metal = linear(STEEL, SLATE)
    pipe = "M38 72H45q5 0 5-5V17q0-6 6-6H79q6 0 6 6"
    marks = "".join(f"M31 {y}h5" for y in range(39, 76, 8))
    return (
        line(pipe, NIGHT, 7)
        + line(pipe, SLATE, 5)
        + line(pipe, STEEL, 1.4, 0.8)
        + path("M79 16H91L88 23H82Z", metal, NIGHT, 0.8)
        + circle(66, 11, 6, GLASS, SLATE, 1.8)
        + line("M66 11 69 8", RED, 1.2)
        + rect(46, 44, 8, 4, 1, metal, NIGHT, 0.6)
        + rect(10, 31, 28, 48, 4, None, GLASS, 1.6)
        + line("M14.5 36V72", WHITE, 1.6, 0.4)
        + line(marks, GLASS, 0.8, 0.7)
        + rect(8, 25, 32, 7, 2, metal, NIGHT, 0.8)
        + path("M8 78H40L43 89H5Z", metal, NIGHT, 0.8)
        + rect(1, 88, 126, 6, 2, linear(SLATE, darken(SLATE, 0.5)), NIGHT, 0.8)
    )


def crate():
    """The front of an open crate, to put over the samples in it."""
    boards = linear(WOOD, darken(WOOD, 0.35))
    edge = darken(WOOD, 0.7)
    return (
        "".join(rect(4, y, 56, 11, 1, boards, edge, 1) for y in (40, 52))
        + "".join(rect(x, 37, 7, 26, 1, boards, edge, 1) for x in (3, 54))
        + "".join(circle(x, y, 1, edge) for x in (6.5, 57.5) for y in (45, 57))
    )


def pictures():
    yield "assembly/machine", document(machine(), 128, 96)
    yield "assembly/crate", crate()
    drawings = [*map(juice, TIER_COLORS), *map(sample, TIER_COLORS), all_samples()]
    for index, drawing in enumerate(drawings):
        yield f"assemblysheet/{index}", drawing
