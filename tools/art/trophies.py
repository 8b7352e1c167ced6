"""Monthly trophies: a collection of cups and one of statuettes, each month with its own form, colour and sign."""
import re

from emblems import MONTHS
from palette import *
from svg import *

MONTH_COLOURS = (
    "#3F93D6",
    "#E04E76",
    "#3A9E5C",
    LILAC,
    "#E76FAE",
    "#EE7B2A",
    "#1A9CA8",
    "#2F74C0",
    "#D9432F",
    "#C9641E",
    "#54479F",
    "#1F7F5B",
)
# Right halves, from the rim down to the stem at (0, 14).
BOWLS = (
    "M0-48H32V-20C32 2 16 14 0 14Z",
    "M0-50H36C28-40 28-30 27-18C26 4 12 14 0 14Z",
    "M0-48H22C22-42 34-36 34-19C34 2 16 14 0 14Z",
    "M0-50H33L26-4L9 14H0Z",
)
HANDLES = (
    "M28-38H46V-26C46-10 34-4 22-4",
    "M26-34C34-50 52-44 48-28C45-16 34-14 22-6",
    "M26-38H47L42-14L22-4",
)
PLAQUES = (
    disc(0, 0, 33),
    "M0-35Q14-27 31-28V0Q30 24 0 37Q-30 24-31 0V-28Q-14-27 0-35Z",
    polygon(regular(6, 36)),
    polygon(star_points(12, 37, 31)),
    polygon(regular(4, 39)),
    "M-28 31V-8A28 28 0 0 1 28-8V31Z",
)


def plinth(colour):
    return (
        rect(-22, 34, 44, 14, colour, 3)
        + rect(-28, 45, 56, 7, dark(colour, 0.3), 3)
        + rect(-10, 37.5, 20, 5, CREAM, 1.5)
    )


def stem():
    return path("M-5 10H5Q4 28 16 35H-16Q-4 28-5 10Z", SUN_EDGE) + rect(-9, 15, 18, 5, SUN, 2.5)


def cup(sign, colour=INK, bowl=0, handle=0):
    """A cup that stands on y = 52."""
    half = BOWLS[bowl]
    rim_y, rim_x = (float(value) for value in re.match(r"M0(-\d+)H(\d+)", half).groups())
    return group(
        mirrored(line(HANDLES[handle], SUN_EDGE, 6.5)),
        stem(),
        mirrored(soft(half, SUN, 0.6)),
        clipped(half, path("M14-52H40V16H0C12 4 16-14 14-52Z", SUN_EDGE, 0.45)),
        rect(-rim_x - 3, rim_y - 3, 2 * rim_x + 6, 7, "#FFD67E", 3.5),
        at(0, -18, sign),
        plinth(colour),
    )


def monthly_cup(month):
    colour = MONTH_COLOURS[month]
    medallion = (
        circle(0, 0, 21, CREAM)
        + circle(0, 0, 18.5, colour)
        + at(0, 0, MONTHS[month](WHITE, colour), scale=0.68)
    )
    return cup(medallion, dark(colour, 0.15), month % len(BOWLS), month % len(HANDLES))


def statuette(month):
    colour, plaque = MONTH_COLOURS[month], PLAQUES[month % len(PLAQUES)]
    if month < len(PLAQUES):
        leaf = path("M0 0Q-3-11 5-16Q9-6 0 0ZM0 0Q9-7 16-3Q9 4 0 0Z", SUN_EDGE)
        sides = "".join(at(*polar(40, angle), leaf, turn=angle - 105) for angle in range(160, 60, -17))
    else:
        sides = "".join(
            at(
                16,
                26,
                path("M0 0Q-6-30 12-52Q20-22 0 0Z", SUN_EDGE if i % 2 else "#E9A82A"),
                turn=22 + 17 * i,
                scale=1.12 - 0.17 * i,
            )
            for i in range(4)
        )
    face = soft(plaque, SUN, 4) + at(
        0,
        0,
        soft(plaque, colour, 3),
        clipped(plaque, path("M-40 40L40-40V40Z", dark(colour, 0.12))),
        scale=0.82,
    )
    return (
        stem()
        + at(0, -15, mirrored(sides), face, at(0, 0, MONTHS[month](CREAM, colour), scale=0.92))
        + plinth(INK)
    )


def unlit(markup):
    return re.sub(
        r"#[0-9A-F]{6}\b", lambda match: mix("#8A7F70", "#E6DCCB", brightness(match.group())), markup
    )


def pictures():
    for collection, draw in (("a", monthly_cup), ("b", statuette)):
        for month in range(12):
            lit = picture(520, 520, draw(month), view=(-56, -60, 112, 112))
            yield f"trophies/{collection}/{month + 1:02}_on", lit
            yield f"trophies/{collection}/{month + 1:02}_off", unlit(lit)
