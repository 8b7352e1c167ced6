"""Cut gems. Each has a pale table, wide enough for a dark digit, and the gems of a set differ in outline."""
import math

from palette import *
from svg import *
from tiles import FACE_Y, RIM, cell


def symmetric(*right_half):
    return list(right_half) + [(-x, y) for x, y in reversed(right_half) if x]


CUTS = {
    "brilliant": symmetric((13, -19), (23, -7), (12, 10), (0, 23)),
    "emerald": symmetric((10, -22), (18.5, -14), (18.5, 14), (10, 22)),
    "hexagon": regular(6, 23),
    "round": regular(12, 22, 15),
    "heart": symmetric((0, -15), (7, -20), (16, -19.5), (22.5, -12), (22, -1), (13, 12), (0, 22)),
    "drop": symmetric((0, -24), (11, -13), (19, 0), (18.5, 11), (11, 19.5), (0, 22)),
    "trillion": symmetric((5, -22), (15, -6), (23, 13), (18, 19), (0, 20.5)),
    "star": [(x, y + 1.5) for x, y in star_points(5, 24.5, 16.5)],
    "shield": symmetric((0, -22), (20, -17), (19.5, 4), (12, 15), (0, 23)),
    "rhombus": symmetric((0, -23.5), (13, -13), (23, 0), (13, 13), (0, 23.5)),
    "pentagon": [(x, y + 2) for x, y in regular(5, 23.5)],
    "leaf": [(21, -21), (20, 2), (13, 14), (2, 20), (-21, 21), (-20, -2), (-13, -14), (-2, -20)],
    "shell": symmetric((0, -22), (11, -19.5), (19.5, -12), (23, -1), (11, 14), (12, 21), (0, 21)),
    "sun": star_points(8, 23.5, 18.5),
    "cushion": symmetric((14, -20), (20, -14), (20, 14), (14, 20)),
}
COLOURS = {
    "rose": ROSE,
    "mint": MINT,
    "violet": "#A393F2",
    "amber": "#F8B838",
    "azure": "#58B2F2",
    "orange": "#FA8D4E",
    "lime": "#9BCF4A",
    "orchid": "#E383DB",
    "aqua": "#44CFDA",
}

TABLE = 0.7


def gem(description):
    """A gem from a colour and a cut, such as "rose heart"."""
    colour, cut = description.split()
    colour, outline = COLOURS[colour], CUTS[cut]
    table = [(x * TABLE, y * TABLE) for x, y in outline]
    facets = []
    for i, (start, end) in enumerate(zip(outline, outline[1:] + outline[:1])):
        # Light falls from the upper left.
        lit = math.sin(math.atan2(end[0] - start[0], end[1] - start[1]) - 0.6) + (0.15 if i % 2 else -0.15)
        shade = light(colour, 0.3 * lit) if lit > 0 else dark(colour, -0.17 * lit)
        facets.append(path(polygon([start, end, table[(i + 1) % len(table)], table[i]]), shade))
    girdle = soft(polygon(outline), dark(colour, 0.24), 1.6)
    top = path(polygon(table), (light(colour, 0.72), light(colour, 0.45)))
    glint = at(*min(table, key=sum), sparkle(4.5, WHITE))
    return at(0, FACE_Y + 0.5, at(0, 1, girdle), girdle, *facets, top, glint, scale=0.95)


def gem_set(descriptions):
    """The configuration of a set of gems."""
    colours = [COLOURS[description.split()[0]] for description in descriptions]
    return {
        "_sprites": [name(description) for description in descriptions],
        "_colorForTextNumber": [mix(dark(colour, 0.7), INK, 0.4) for colour in colours],
        "_colorForAnim": colours,
        "_spriteHighlight": "gems/highlight",
        "_spriteHolder": "gems/holder",
    }


def name(description):
    return "gems/" + description.replace(" ", "_")


def pictures():
    yield "gems/sample", cell(gem("rose brilliant"))
    yield "gems/highlight", cell(line(RIM, "#17A09D", 3.2))
    yield "gems/holder", cell(circle(0, 0, 24, WHITE, 0.18))
