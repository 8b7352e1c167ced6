"""Boats, trains and what flies."""
from palette import *
from svg import *


def wake(half):
    return line(f"M{-half} 1H{half}M{-half * 0.5} 7H{half * 0.6}", WHITE, 2, 0.55)


def sailboat():
    sails = (
        path("M3-92Q36-58 40-20H3Z", WHITE)
        + path("M3-46H34L37-36H3Z", CORAL)
        + path("M-3-78Q-16-44-36-20H-3Z", "#FFE3D6")
    )
    return (
        line("M0-14V-98", "#6B3F26", 2.5)
        + path("M0-99L-14-95L0-90Z", CORAL)
        + sails
        + soft("M-42-14H44L30 0H-30Z", INK, 2)
        + line("M-36-10H37", SUN, 1.6)
        + wake(46)
    )


def junk():
    sail = path("M-16-88Q20-96 30-76Q42-50 38-26H-20Q-12-56-16-88Z", "#f0613c") + line(
        "M-15-74L32-70M-15-58L37-55M-16-42L39-40", "#9C2F20", 1.5
    )
    return (
        sail
        + line("M0-14V-98", "#5C3720", 2.5)
        + path("M-52-26Q-30-14 0-14T52-24Q44 0 28 0H-30Q-46-2-52-26Z", "#7A4E2D")
        + glow(-46, -36, 20, LAMP, 0.8)
        + ellipse(-46, -36, 5, 6, LAMP)
        + wake(44)
    )


def canoe():
    return (
        line("M14-40L-8 6", WOOD, 3)
        + path("M-54-24Q-40-14 0-14T54-24Q52 0 28 0H-28Q-52 0-54-24Z", CORAL)
        + line("M-44-11Q0-5 44-11", CREAM, 2)
        + wake(48)
    )


def wreck():
    hull = "M-58-44H-30V-32H30L60-42Q54 4 22 6H-40Q-56-10-58-44Z"
    planks = clipped(
        hull,
        line("M-60-20H60M-60-8H60", "#5C3720", 1.3),
        path("M14-34L22-20L16-12L28-6L34-20L30-34Z", INK, 0.7),
    )
    rig = line("M-2-30V-96M-26-84H24M34-34L38-56", "#5C3720", 4) + path(
        "M-24-82H22Q28-64 20-48L12-58L4-46L-6-60L-14-50L-22-56Q-18-68-24-82Z", "#E3E8D8"
    )
    return at(
        0, 0, rig, path(hull, "#8A5C3C"), planks, *(circle(x, -23, 3.5, LAMP) for x in (-40, -20, 0)), turn=-9
    )


def submarine():
    hull = box(-44, -58, 96, 44, 22)
    ports = (circle(x, -37, 8, "#C9791A") + circle(x, -37, 5.6, "#bdf0ff") for x in (-16, 6, 28))
    tower = line("M4-70V-86H14", "#8792AB", 4) + rect(-12, -72, 30, 18, "#F2993A", 5)
    screw = ellipse(-55, -36, 3.5, 14, "#8792AB") + soft("M-52-36L-44-58L-30-50V-22L-44-14Z", CORAL, 2)
    return (
        path("M50-36L120-62V-6Z", "#fff3c4", 0.22)
        + tower
        + screw
        + path(hull, "#FFC93D")
        + clipped(hull, rect(-50, -24, 110, 12, "#F2A52E"))
        + group(*ports)
    )


def balloon(colour=CORAL):
    skin = "M-9-24C-20-40-34-48-34-68C-34-110 34-110 34-68C34-48 20-40 9-24Z"
    gores = clipped(
        skin,
        ellipse(0, -64, 22, 44, CREAM),
        ellipse(0, -64, 9, 44, colour),
        path("M16-104Q36-62 4-20H40V-104Z", INK, 0.1),
    )
    return (
        line("M-8-24L-6-10M8-24L6-10", "#6B3F26", 1)
        + path(skin, colour)
        + gores
        + rect(-10, -26, 20, 4, dark(colour, 0.25), 2)
        + rect(-8, -11, 16, 11, "#A9703F", 3)
    )


def teal_balloon():
    return balloon("#1FA3A0")


def train():
    def wheel(x, r):
        return circle(x, -r, r, INK) + circle(x, -r, r * 0.55, CORAL)

    engine = (
        rect(4, -36, 46, 24, TEAL, 10)
        + path("M34-34L31-52H45L42-34Z", INK)
        + rect(-14, -50, 26, 38, CORAL, 2)
        + rect(-18, -54, 34, 6, INK, 3)
        + rect(-8, -43, 14, 12, LAMP, 2)
        + line("M22-35V-13M32-35V-13", SUN, 2)
    )
    car = (
        rect(-72, -44, 52, 32, SUN, 3)
        + rect(-75, -48, 58, 6, INK, 3)
        + group(*(rect(x, -37, 10, 11, "#fff6da", 2) for x in (-66, -51, -36)))
    )
    steam = group(*(circle(x, y, r, WHITE, 0.85) for x, y, r in ((36, -61, 5), (25, -71, 7.5), (9, -79, 10))))
    return at(
        8,
        0,
        steam,
        car,
        engine,
        path("M-72-14H50L60-3H44L42-9H-72Z", INK),
        wheel(-60, 6),
        wheel(-32, 6),
        wheel(-1, 10),
        wheel(21, 6),
        wheel(36, 6),
    )


def railway():
    """A viaduct whose top is at the origin."""
    arches = "".join(f"M{x} 90V26A15 15 0 0 1 {x + 30} 26V90Z" for x in range(-195, 190, 40))
    return f'<g fill-rule="evenodd">{path("M-200 0H200V90H-200Z" + arches, "#A5705A")}</g>' + rect(
        -200, 0, 400, 5, "#7A4E3D"
    )


def cable_car():
    cabin = (
        rect(-27, -52, 54, 50, CORAL, 11)
        + rect(-21, -44, 19, 19, "#d8f4fd", 4)
        + rect(2, -44, 19, 19, "#d8f4fd", 4)
        + rect(-27, -18, 54, 5, CREAM)
    )
    return (
        line("M-300-14L300-158", INK, 1.4)
        + line("M0-52V-86M-10-83.6L10-88.4", INK, 4)
        + cabin
        + rect(-18, -56, 36, 6, INK, 3)
    )


def sleigh():
    parcels = (
        rect(-28, -62, 24, 26, TEAL, 2)
        + rect(-18, -62, 4, 26, SUN)
        + rect(-3, -52, 20, 18, LILAC, 2)
        + rect(5, -52, 4, 18, CREAM)
    )
    body = path("M-46-56Q-30-58-26-42Q-22-34 12-34Q28-34 30-46H42Q44-14 18-14H-26Q-44-16-46-56Z", "#CF4630")
    return (
        parcels
        + line("M-22-14L-26-2M16-14L20-2M-46-2H38Q56-4 52-20", SUN_EDGE, 3.5)
        + body
        + line("M-34-32Q-30-22-18-22H16Q28-22 32-32", SUN, 1.8)
    )


def carpet():
    cloth = "M-52-30Q-26-52 0-38T54-46L40-18Q16-2-8-14T-62-10Z"
    return (
        path(cloth, "#B5335A")
        + line("M-47-27Q-26-44-2-32T44-37L36-22Q16-9-7-20T-52-17Z", SUN, 1.8)
        + line("M-52-30l-7-3M-62-10l-6 3M54-46l7-3M40-18l7 3", SUN, 3)
    )


def kite():
    tail = line("M0-34C-16-22 12-12-10 2S-30 30-60 44", CREAM, 1.2) + group(
        *(
            at(x, y, path("M-6-4L6 4V-4L-6 4Z", colour), turn=20)
            for x, y, colour in ((-4, -22, SUN), (-3, -5, TEAL), (-20, 12, CORAL))
        )
    )
    return tail + at(
        0,
        -34,
        path("M0-66L24-42H0ZM0 0L-24-42H0Z", CORAL),
        path("M0-66L-24-42H0ZM0 0L24-42H0Z", SUN),
        turn=16,
    )


def tractor():
    def wheel(x, r):
        return circle(x, -r, r, INK) + circle(x, -r, r * 0.56, SUN) + circle(x, -r, r * 0.18, INK)

    cab = (
        rect(-36, -72, 36, 46, "#2F8551", 4)
        + rect(-31, -66, 26, 20, "#d8f4fd", 2)
        + rect(-41, -76, 46, 6, CREAM, 3)
    )
    return (
        line("M26-42V-62", INK, 4)
        + rect(-10, -44, 56, 28, "#3F9A5C", 7)
        + line("M30-36V-26M36-36V-26", "#24633C", 2)
        + cab
        + wheel(-22, 22)
        + wheel(32, 13)
    )
