"""Drawing helpers and the palette, limited to what Qt's SVG Tiny 1.2 renderer understands.

A drawing is a *fragment*: a string of SVG elements on a 64 by 64 canvas. Fragments are joined with
`+`, moved with `place` and turned into a file by `document`. Each carries its own gradients.
"""

import math
import re
import zlib
from typing import NamedTuple

WHITE = "#ffffff"
BLACK = "#000000"
NIGHT = "#0b1020"
PANEL = "#1b2240"
GLASS = "#dcebff"
STEEL = "#aab6d8"
SLATE = "#66719c"
GOLD = "#ffc526"
WOOD = "#c98a4b"
PAPER = "#fff0cf"
FIRE = "#ff5a1f"
ICE = "#9fe6ff"
MYSTIC = "#9a5cff"
DIAMOND = "#37eff4"
SINGULARITY = "#39ff9c"
GREEN_ENERGY = "#adff00"
BLUE_ENERGY = "#00d1ff"
RED_ENERGY = "#ff2a2a"

RED = "#ff1a1a"
ORANGE = "#ff9e42"
YELLOW = "#fff22e"
GREEN = "#2eff33"
BLUE = "#00bfff"
PURPLE = "#b674e2"
PINK = "#ff06c2"
INK = "#0d0d14"
TIER_COLORS = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK, WHITE, INK)


def _channels(color):
    return [int(color[i : i + 2], 16) for i in (1, 3, 5)]


def mix(color, other, amount):
    pairs = zip(_channels(color), _channels(other))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def lighten(color, amount):
    return mix(color, WHITE, amount)


def darken(color, amount):
    return mix(color, NIGHT, amount)


def is_dark(color):
    """Whether a shape of this colour needs a light edge to show on a panel."""
    return max(_channels(color)) < 96


def _text(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


class Gradient(NamedTuple):
    """A paint for `fill` or `stroke`. Its id comes from its content, so fragments never clash."""

    id: str
    markup: str


def element(tag, content="", **attributes):
    """One element. Underscores in attribute names become hyphens; None leaves an attribute out."""
    gradients = written = ""
    for name, value in attributes.items():
        if isinstance(value, Gradient):
            gradients += value.markup
            value = f"url(#{value.id})"
        if value is not None:
            written += f' {name.replace("_", "-")}="{_text(value)}"'
    return gradients + (f"<{tag}{written}>{content}</{tag}>" if content else f"<{tag}{written}/>")


def _gradient(tag, stops, **geometry):
    content = ""
    for index, stop in enumerate(stops):
        color, opacity = (stop, None) if isinstance(stop, str) else stop
        content += element("stop", offset=index / (len(stops) - 1), stop_color=color, stop_opacity=opacity)
    name = f"g{zlib.crc32(element(tag, content, **geometry).encode()):x}"
    return Gradient(name, element(tag, content, id=name, **geometry))


def linear(*stops, to=(0, 1)):
    """Evenly spaced stops, each a colour or (colour, opacity), from the shape's top left towards `to`."""
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _gradient("radialGradient", stops, cx=centre[0], cy=centre[1], r=radius)


def shaded(color):
    """The usual paint of a solid thing: lit from above."""
    return linear(lighten(color, 0.4), color, darken(color, 0.3))


def _shape(tag, fill, stroke, width, opacity, /, **geometry):
    return element(
        tag,
        **geometry,
        fill=fill or "none",
        fill_opacity=opacity if fill else None,
        stroke=stroke,
        stroke_width=width if stroke else None,
        stroke_opacity=None if fill else opacity,
    )


def path(d, fill=None, stroke=None, width=2, opacity=None):
    """As with every shape, `opacity` is the fill's, or the stroke's when there is no fill."""
    return _shape("path", fill, stroke, width, opacity, d=re.sub(r"\d+\.\d{3,}", lambda m: _text(float(m[0])), d))


def line(d, color=WHITE, width=2, opacity=None):
    return path(d, None, color, width, opacity)


def circle(x, y, radius, fill=None, stroke=None, width=2, opacity=None):
    return _shape("circle", fill, stroke, width, opacity, cx=x, cy=y, r=radius)


def ellipse(x, y, rx, ry, fill=None, stroke=None, width=2, opacity=None):
    return _shape("ellipse", fill, stroke, width, opacity, cx=x, cy=y, rx=rx, ry=ry)


def rect(x, y, w, h, corner=0, fill=None, stroke=None, width=2, opacity=None):
    return _shape("rect", fill, stroke, width, opacity, x=x, y=y, width=w, height=h, rx=corner or None)


def polar(radius, degrees, centre=(32, 32)):
    """The point at `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def outline(points):
    """The path data of a closed polygon."""
    return "M" + " ".join(f"{_text(x)} {_text(y)}" for x, y in points) + "Z"


def star_outline(points, outer, inner, centre=(32, 32)):
    return outline(polar(inner if i % 2 else outer, 180 * i / points, centre) for i in range(2 * points))


def place(fragment, x=32, y=32, size=64, turn=0):
    """The fragment with its centre at (x, y), `size` units wide and turned clockwise by `turn` degrees."""
    rotation = f" rotate({_text(turn)})" if turn else ""
    transform = f"translate({_text(x)} {_text(y)}){rotation} scale({size / 64:.3g}) translate(-32 -32)"
    return element("g", fragment, transform=transform)


def around(fragment, count):
    """`count` copies of the fragment, evenly turned about the centre."""
    return "".join(element("g", fragment, transform=f"rotate({360 * i / count:g} 32 32)") for i in range(count))


def glow(color, x=32, y=32, radius=32, strength=0.6):
    return circle(x, y, radius, radial((color, strength), (color, strength * 0.55), (color, 0)))


def sparkle(x, y, radius, color=WHITE):
    r = radius
    return path(f"M{x} {y - r}q0 {r} {r} {r}q{-r} 0 {-r} {r}q0 {-r} {-r} {-r}q{r} 0 {r} {-r}Z", color)


_GRADIENT = re.compile(r"<(?:linear|radial)Gradient.*?Gradient>")


def document(fragment, width=64, height=64):
    """The text of an SVG file: the fragment's gradients once each, then its shapes."""
    gradients = "".join(dict.fromkeys(_GRADIENT.findall(fragment)))
    definitions = f"<defs>{gradients}</defs>\n" if gradients else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">\n{definitions}'
        f'<g stroke-linecap="round" stroke-linejoin="round">{_GRADIENT.sub("", fragment)}</g>\n</svg>\n'
    )
