"""White lights that the views tint."""

import svg


def pictures():
    yield "effects/glow", svg.glow(svg.WHITE, strength=1)
    yield "effects/bubble", (
        svg.circle(32, 32, 29, svg.WHITE, opacity=0.25)
        + svg.circle(32, 32, 29, stroke=svg.WHITE, width=3, opacity=0.6)
        + svg.line("M16 28 Q18 18 28 15", width=4, opacity=0.8)
    )
