"""Hands, particles, lights and ribbons."""
from palette import *
from svg import *

# Deep enough for white lettering, except the sun, which takes ink.
RIBBONS = {"coral": "#CF4327", "teal": TEAL, "sun": SUN, "lilac": LILAC, "blue": "#2F74C0"}


def hand():
    """A pointing hand whose finger tip is at the origin."""
    outline = (
        "M-8 8A8 8 0 0 1 8 8V32C10 25 22 26 22 35C25 29 36 31 36 40C40 35 49 37 49 46V62Q49 76 42 84H2"
        "Q-8 76-24 54C-30 45-19 37-12 47L-8 53Z"
    )
    drawing = group(
        at(2, 4, soft(outline, INK, 3, 0.15)),
        line(outline, INK, 3.2, fill=WHITE),
        path("M47 56V62Q47 75 41 82H4Q44 80 47 56Z", "#DDE2EE"),
        line("M8 32V46M22 35V47M36 40V49", INK, 2.6),
        line(box(-2, 82, 48, 14, 4), INK, 3.2, fill=TEAL),
        circle(37, 89, 2.5, SUN),
    )
    return at(0, 0, drawing, turn=-18)


def ribbon_tails(colour):
    tail = soft("M-120-14H-186L-168 12L-186 38H-120Z", dark(colour, 0.22), 3) + path(
        "M-150 26L-119 39.5V26Z", dark(colour, 0.45)
    )
    return mirrored(tail)


def ribbon_band(colour):
    return rect(-152, -32, 304, 60, colour, 7) + line("M-142-25H142M-142 21H142", WHITE, 1.2, 0.35, "5 5")


def rays(count):
    wedge = polygon([(0, 0), polar(100, -90 / count), polar(100, 90 / count)])
    fade = '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="99"><stop offset=".2" stop-color="#fff"/>'
    fade += '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
    return f"<defs>{fade}</defs>" + around(count, path(wedge, "url(#fade)"))


def streak(stops):
    """A white band whose opacity runs through `stops` from left to right."""
    steps = "".join(
        f'<stop offset="{n(i / (len(stops) - 1))}" stop-color="#fff" stop-opacity="{a}"/>'
        for i, a in enumerate(stops)
    )
    return f'<defs><linearGradient id="streak">{steps}</linearGradient></defs>' + rect(
        -50, -50, 100, 100, "url(#streak)"
    )


def pictures():
    yield "hands/point", picture(240, 280, hand(), view=(-30, -20, 108, 126))
    particles = {
        "confetti": rect(-30, -44, 60, 88, WHITE, 12),
        "streamer": line("M-20-40C50-30-50 0 0 4S-30 40 22 40", WHITE, 13),
        "sparkle": sparkle(48, WHITE),
        "dot": circle(0, 0, 48, WHITE),
        "star": at(0, 4, star(48, WHITE)),
        "shard": soft("M-30-36L38-10L-8 42Z", WHITE, 8),
        "ring": line(disc(0, 0, 45), WHITE, 6),
        "glow": glow(0, 0, 50, WHITE),
    }
    for name, drawing in particles.items():
        yield f"particles/{name}", centred(64, 100, drawing)
    yield "effects/rays", centred(1024, 200, rays(12))
    yield "effects/glow", centred(512, 100, glow(0, 0, 50, WHITE))
    yield "effects/brush", centred(128, 100, streak((0, 0.3, 0.7, 1, 0)))
    for name, colour in RIBBONS.items():
        view = (-190, -42, 380, 84)
        yield f"ribbons/{name}", picture(1140, 252, ribbon_tails(colour), ribbon_band(colour), view=view)
