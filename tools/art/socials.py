"""The tiles of the Socials page."""

import emblems
import svg


def _tile(color):
    return svg.rect(4, 10, 56, 44, 12, svg.shaded(color), svg.lighten(color, 0.5))


def pictures():
    play = svg.path("M26 21 L44 32 L26 43 Z", svg.WHITE, svg.WHITE, 3)
    lines = "".join(svg.circle(16, y, 3, svg.WHITE) + svg.line(f"M24 {y} H{x}", width=4) for y, x in ((21, 48), (32, 42), (43, 46)))
    yield "socials/forum", _tile("#2fa8ff") + lines
    yield "socials/photos", (
        _tile("#34c98a") + svg.circle(45, 22, 5, "#fff3a8") + svg.path("M11 47 L24 26 L34 40 L40 33 L52 47 Z", svg.WHITE)
    )
    yield "socials/videos", _tile("#9a6bff") + play
    yield "socials/creator", _tile("#ff9d3c") + play + svg.sparkle(52, 13, 11)
    yield "socials/privacy", emblems.shield("#4fc3e8")
