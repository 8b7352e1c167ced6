"""What stands in a cell of the board, whatever the theme: wood, ice, obstacles and hint frames.

A cell is 48 units wide around the origin. The face of a tile is raised, with its middle at FACE_Y.
"""
from palette import *
from svg import *

FACE_Y = -1.25
FACE = box(-22.25, -22.5, 44.5, 42.5, 9.5)
WHOLE = box(-22.25, -22.5, 44.5, 45.5, 9.5)
RIM = box(-21.5, -21.75, 43, 44, 9)


def cell(*parts):
    return centred(144, 48, *parts)


def raised(face, edge, *pattern):
    return path(WHOLE, edge) + path(FACE, face) + (clipped(FACE, *pattern) if pattern else "")


def grain(colour):
    return line("M-15-12q14-4 30 0M-15-2q8 4 16 0t14 0M-15 8q16 4 30-1", dark(colour, 0.18), 1.8)


def crate(colour):
    slats = line("M-7-22V20M7-22V20", dark(colour, 0.3), 1)
    brace = line("M-16 14L16-16", dark(colour, 0.3), 8) + line("M-16 14L16-16", light(colour, 0.15), 6)
    frame = line(box(-19, -19.5, 38, 36.5, 6), light(colour, 0.2), 6.5)
    return rect(-23, -23, 46, 46, dark(colour, 0.12)) + slats + brace + frame + rivets(colour)


def rivets(colour):
    return group(*(circle(x, y, 1.4, dark(colour, 0.45)) for x in (-16.5, 16.5) for y in (-17, 14.5)))


def rings(colour):
    circles = "".join(disc(0, FACE_Y, radius) for radius in (2.5, 7.5, 12.5))
    return (
        rect(-23, -23, 46, 46, dark(colour, 0.28))
        + circle(0, FACE_Y, 18, light(colour, 0.4))
        + line(circles + "M5 4L12 11", colour, 1.5)
    )


def bricks(colour):
    joints = "M-23-8.5H23M-23 5.5H23M0-23V-8.5M-11-8.5V5.5M11-8.5V5.5M0 5.5V21"
    return (
        rect(-11, -8.5, 22, 14, light(colour, 0.2))
        + rect(0, -23, 23, 14.5, dark(colour, 0.07))
        + line(joints, dark(colour, 0.28), 1.8)
    )


def planks(colour):
    nails = group(*(circle(x, y, 1.2, dark(colour, 0.45)) for x in (-16, 16) for y in (-15, -1.5, 12.5)))
    boards = rect(-23, -8.5, 46, 14, light(colour, 0.15)) + line(
        "M-23-8.5H23M-23 5.5H23", dark(colour, 0.32), 1.6
    )
    return boards + line("M-9-16H4M-3-1H10M-10 13H0", dark(colour, 0.15), 1.2) + nails


def plate(colour):
    return (
        line(box(-12, -13, 24, 23.5, 4), dark(colour, 0.22), 1.8)
        + line("M-6-6H6M-6-1.3H6M-6 3.5H6", dark(colour, 0.3), 2.2)
        + rivets(colour)
    )


def stone(colour):
    return path("M-23-23H14L4-7L-23 0Z", light(colour, 0.16)) + line(
        "M14-23L4-7L-23 0M4-7L10 7L23 10M10 7L2 21", dark(colour, 0.27), 1.7
    )


def straw(colour):
    stalks = "".join(
        f"M{x} {y}h{9 + (x * y) % 5}" for y in range(-17, 18, 6) for x in range(-22 + y % 9, 20, 16)
    )
    return line(stalks, dark(colour, 0.17), 1.3) + line("M-10-23V21M10-23V21", "#A6502B", 2.8)


def obstacle(pattern, colour):
    return cell(raised(colour, dark(colour, 0.33), pattern(colour)))


def ice():
    glints = line("M-17-6L-5-18M-17-14L-13-18M8 15L17 6", WHITE, 2.2, 0.9)
    frost = path("M-23 21L23-23V21Z", "#A9DBF5", 0.35)
    return cell(group(raised("#CDEBFB", "#84BFE0", frost), opacity=0.9), line(FACE, "#9FD2EE", 1), glints)


def pictures():
    yield "tiles/wood", obstacle(grain, WOOD)
    yield "tiles/ice", ice()
    yield "tiles/flash", cell(path(WHOLE, WHITE))
    for name, colour in {"normal": TEAL, "swap": LILAC, "gem_hint": SUN}.items():
        yield f"frames/{name}", cell(line(RIM, colour, 3))
