"""Ships, crews and worlds."""
from palette import *
from svg import *

HULL, STEEL, GLASS = "#F2F4FC", "#9AA5C4", "#8fe3f5"


def rocket():
    body = "M-13-14C-26-50-14-82 0-100C14-82 26-50 13-14Z"
    paint = clipped(
        body,
        rect(-30, -102, 60, 26, CORAL),
        rect(-30, -28, 60, 5, CORAL),
        path("M0-100Q16-56 6-12H30V-100Z", INK, 0.12),
    )
    return (
        mirrored(soft("M15-44Q32-30 29-2L12-18Z", CORAL_EDGE, 2))
        + rect(-9, -15, 18, 7, STEEL, 2)
        + path(body, HULL)
        + paint
        + circle(0, -56, 10, STEEL)
        + circle(0, -56, 7, GLASS)
    )


def flying_rocket():
    flame = (
        glow(0, 4, 34, "#ffb347", 0.7)
        + path("M-8-8Q-14 12 0 40Q14 12 8-8Z", "#f5803e")
        + path("M-5-8Q-7 6 0 20Q7 6 5-8Z", "#ffe08a")
    )
    return at(-22, -18, flame, rocket(), turn=34, scale=0.88)


def planet(colour="#F2A35A", ring=None):
    bands = clipped(
        disc(0, 0, 34),
        line("M-40-16Q0-8 40-20M-40 14Q0 22 40 10", light(colour, 0.35), 7),
        line("M-40 0Q0 8 40-4", dark(colour, 0.12), 4),
        path("M10-36A40 40 0 0 1-30 24L0 50L50 20Z", INK, 0.2),
    )
    behind, before = (line(f"M-58 0A58 14 0 0 {side} 58 0", ring, 6) if ring else "" for side in (1, 0))
    return at(0, -48, behind, circle(0, 0, 34, colour), bands, before, turn=-18)


def ringed_planet():
    return planet(ring="#FFE9B8")


def blue_planet():
    return planet("#5D8FEE", "#B4F0D6")


def pink_planet():
    return planet("#E875B0")


def earth():
    land = path(
        "M-30-24Q-12-34-6-20Q-14-12-8-4Q4 0-2 12Q-6 28-14 22Q-14 8-24 2Q-36-6-30-24ZM10-30Q30-30 36-10Q26-12 26 2Q22 18 14 8Q16-4 8-10Q2-20 10-30Z",
        "#6FCF84",
    )
    return at(
        0,
        -48,
        glow(0, 0, 56, "#8fe3f5", 0.6),
        circle(0, 0, 35, "#3F93E6"),
        clipped(
            disc(0, 0, 35),
            land,
            line("M-8-27H8M6 22H22", WHITE, 4, 0.8),
            path("M12-36A40 40 0 0 1-30 26L0 50L50 20Z", INK, 0.2),
        ),
    )


def saucer():
    beam = path("M-14-46L-36 0H36L14-46Z", "#c9ffd9", 0.3)
    pilot = circle(0, -74, 8, "#7FD96B") + mirrored(circle(3, -75, 1.5, INK))
    return (
        beam
        + path("M-21-66A21 23 0 0 1 21-66Z", GLASS, 0.75)
        + pilot
        + ellipse(0, -51, 22, 8, LILAC_EDGE)
        + ellipse(0, -59, 50, 11, "#B9AEFF")
        + group(*(circle(x, -56 - abs(x) / 11, 2.8, LAMP) for x in range(-34, 35, 17)))
    )


def astronaut():
    limbs = (
        line("M-8-28L-10-6M8-28L11-6M-15-52L-26-34M15-52L30-58L34-72", HULL, 12)
        + line("M-13-3H-8M9-3H15", STEEL, 8)
        + circle(-27, -32, 6, CORAL)
        + circle(35, -75, 6, CORAL)
    )
    helmet = (
        circle(0, -77, 20, HULL)
        + rect(-14, -87, 28, 21, "#2C3A6C", 10)
        + line("M-8-79Q-7-83-2-83", GLASS, 2.2)
    )
    return (
        rect(-22, -62, 44, 32, STEEL, 6)
        + limbs
        + rect(-16, -60, 32, 38, HULL, 9)
        + rect(-9, -50, 18, 12, "#C9D0E6", 2)
        + circle(-4, -44, 2.2, CORAL)
        + circle(4, -44, 2.2, TEAL)
        + helmet
    )


def alien():
    skin = "#7FD96B"
    side = (
        line("M10-72L18-90", skin, 3) + circle(19, -92, 4.5, LAMP) + line("M8-16V-3H13M14-34L28-24", skin, 6)
    )
    face = (
        circle(0, -60, 11, WHITE)
        + circle(0, -59, 5.5, INK)
        + circle(2, -61, 1.8, WHITE)
        + line("M-8-44Q0-38 8-44", INK, 1.8)
    )
    return (
        mirrored(side)
        + rect(-15, -40, 30, 28, LILAC, 9)
        + at(0, -24, star(6, SUN))
        + ellipse(0, -57, 27, 21, skin)
        + face
    )


def robot():
    side = (
        line("M10-18V-4H16", STEEL, 7)
        + line("M20-46Q34-42 32-26", STEEL, 5)
        + circle(32, -23, 5, CORAL)
        + rect(21, -76, 6, 12, CORAL, 2)
    )
    head = (
        line("M0-84V-94", STEEL, 2)
        + circle(0, -96, 4, "#ff7a5c")
        + rect(-23, -86, 46, 31, HULL, 9)
        + rect(-17, -80, 34, 19, INK, 6)
        + mirrored(circle(8, -71, 3.5, GLASS))
    )
    return (
        mirrored(side)
        + rect(-20, -52, 40, 36, "#2FB5B0", 7)
        + rect(-11, -44, 22, 14, HULL, 3)
        + line("M-7-37h3l2-4l4 8l2-4h3", CORAL, 1.4)
        + head
    )


def rover():
    wheels = group(*(circle(x, -10, 10, INK) + circle(x, -10, 4.5, STEEL) for x in (-32, 0, 32)))
    mast = (
        line("M22-42V-66M-24-42L-30-60", STEEL, 3)
        + rect(12, -78, 26, 14, HULL, 4)
        + circle(31, -71, 4, "#2C3A6C")
        + at(-31, -62, path("M-13-4Q0 14 13-4Z", HULL), turn=-24)
    )
    return (
        mast
        + line("M-32-10L-18-28L0-10L18-28L32-10", STEEL, 3.5)
        + rect(-38, -46, 76, 21, HULL, 6)
        + rect(-30, -40, 26, 8, SUN, 2)
        + circle(26, -36, 3, CORAL)
        + wheels
    )


def satellite():
    wing = (
        line("M10 0H22", STEEL, 3)
        + rect(20, -12, 38, 24, "#3F6FE0", 2)
        + line("M20 0H58M33-12V12M45-12V12", "#A9C8FF", 1)
    )
    return at(
        0,
        -48,
        mirrored(wing),
        rect(-11, -17, 22, 34, SUN, 4),
        rect(-11, -4, 22, 7, SUN_EDGE),
        path("M-15-30Q0-8 15-30Z", HULL),
        line("M0-24V-37", HULL, 2),
        circle(0, -38, 2.5, "#ff7a5c"),
        turn=-24,
    )


def station():
    wheel = (
        around(4, line("M0 0V-38", STEEL, 4), start=45)
        + line(disc(0, 0, 40), HULL, 12)
        + around(12, rect(-3, -42, 6, 4, "#3F6FE0", 1))
        + around(4, rect(-8, -49, 16, 18, CORAL, 4), start=45)
    )
    return at(0, -50, wheel, circle(0, 0, 13, HULL), circle(0, 0, 7, GLASS), turn=-16, squash=0.8)


def moon_base():
    garden = (
        line("M-12-8V-26M12-8V-22", "#7A4E2D", 3) + circle(-12, -30, 10, "#6FCF84") + circle(12, -25, 8, MINT)
    )
    dome = path("M-38-8A38 42 0 0 1 38-8Z", GLASS, 0.45) + line(
        "M-38-8A38 42 0 0 1 38-8M-16-8Q-18-40 0-50Q18-40 16-8M-33-28H33", HULL, 1.4
    )
    pod = path("M38 0V-12A14 14 0 0 1 66-12V0Z", HULL) + circle(52, -12, 5, LAMP)
    return (
        line("M52-24V-54", STEEL, 2)
        + circle(52, -56, 3, "#ff7a5c")
        + garden
        + dome
        + mirrored(pod)
        + rect(-42, -9, 84, 10, STEEL, 3)
    )


def dish():
    bowl = (
        line("M-26-8L0-40L26-8", STEEL, 1.8)
        + path("M-42-10Q0 38 42-10Z", HULL)
        + ellipse(0, -10, 42, 7, "#C9D0E6")
        + line("M0-10V-40", STEEL, 2.5)
        + circle(0, -41, 4, "#ff7a5c")
    )
    return (
        path("M-18 1L-6-50H6L18 1Z", STEEL) + rect(-24, -6, 48, 8, LILAC_EDGE, 2) + at(2, -58, bowl, turn=32)
    )


def comet():
    tail = path("M-12-12L-26-120L0-70L6-140L14-66L28-104L12-10Z", "#8fe3f5", 0.45) + path(
        "M-11-8L0-84L11-8Z", "#d8f4fd", 0.8
    )
    return at(
        -26, -24, tail, glow(0, -4, 34, "#ffffff", 0.7), circle(0, -4, 14, "#fff6da"), turn=52, scale=0.8
    )


def crystals(colour="#7fe0f0"):
    shard = (
        path("M-9 0L-12-62L0-82L12-62L9 0Z", colour)
        + path("M0-82L12-62L9 0H1Z", "#3a4fb0", 0.3)
        + path("M0-82L-12-62L1-58Z", "#ffffff", 0.5)
    )
    return (
        glow(0, -34, 62, colour, 0.4)
        + at(-10, 0, shard, turn=-28, scale=0.66)
        + at(10, 0, shard, turn=24, scale=0.76)
        + shard
        + ellipse(0, 1, 26, 5, "#4A4380")
    )


def pink_crystals():
    return crystals("#f7a1e4")


def asteroid():
    return at(
        0,
        -36,
        soft("M-30-12L-12-30L18-26L32 0L18 26L-14 28L-32 10Z", "#8F86B5", 8),
        circle(-10, -8, 8, "#6F6699"),
        circle(14, 10, 6, "#6F6699"),
        circle(12, -15, 3.5, "#6F6699"),
    )
