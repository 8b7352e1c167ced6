"""Badges, their empty slots and the markers of a journey's map."""
from palette import *
from svg import *


def scalloped(count, radius):
    points = regular(count, radius)
    return (
        f"M{n(points[-1][0])} {n(points[-1][1])}"
        + "".join(f"A15 15 0 0 1 {n(x)} {n(y)}" for x, y in points)
        + "Z"
    )


OUTLINES = {
    "hexagon": polygon(regular(6, 52)),
    "shield": "M0-51Q20-41 44-42V0Q43 34 0 52Q-43 34-44 0V-42Q-20-41 0-51Z",
    "sun": polygon(star_points(14, 52, 45)),
    "crystal": polygon(regular(8, 52, 22.5)),
    "scallop": scalloped(12, 46),
    "star": polygon(star_points(8, 53, 44)),
}
SILVER = "#D5DCEB"


def plaque(outline, face, edge):
    return at(0, 2, soft(OUTLINES[outline], edge, 7)) + at(0, -2, soft(OUTLINES[outline], face, 7))


def badge(outline, prop, background, ribbon, last):
    """The last badge of a journey is golden and has three stars."""
    metal = SUN if last else SILVER
    inside = clipped(
        OUTLINES[outline],
        rect(-60, -60, 120, 120, (background, light(background, 0.25))),
        around(8, path("M0 0L-14-70H14Z", WHITE, 0.13)),
        at(0, 39, prop(), scale=0.8),
    )
    field = at(0, -2, soft(OUTLINES[outline], dark(metal, 0.22), 4), inside, scale=0.85)
    band = mirrored(path("M20 39H42L37 46L42 53H20Z", dark(ribbon, 0.3))) + rect(-29, 34, 58, 16, ribbon, 4)
    stars = (at(x, 42.4, star(6, "#FFD67E")) for x in ((-15, 0, 15) if last else (0,)))
    return centred(240, 120, plaque(outline, metal, dark(metal, 0.22)), field, band, *stars)


def slot(outline):
    return centred(
        240,
        120,
        plaque(outline, "#D3C6B2", "#C4B59D"),
        at(0, -2, soft(OUTLINES[outline], "#E9DFD0", 4), scale=0.86),
    )


def fill(outline):
    return centred(
        240, 120, plaque(outline, SUN, SUN_EDGE), at(0, -2, soft(OUTLINES[outline], "#FFD67E", 4), scale=0.86)
    )


def marker(radius, face, edge, halo=""):
    return centred(220, 220, halo, circle(0, 5, radius, edge), circle(0, -3, radius, face))


def normal_marker():
    return marker(73, WHITE, SAND_EDGE)


def current_marker():
    return marker(90, SUN, SUN_EDGE, circle(0, 0, 110, SUN, 0.3))


def completed_marker(colour):
    return marker(75, colour, dark(colour, 0.28))
