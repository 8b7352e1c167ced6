"""Treasures, toys and fires."""
from palette import *
from svg import *


def parasol():
    canopy = "M-46-62C-36-98 36-98 46-62Z"
    shade = (
        line("M0 0V-91", CREAM, 3)
        + path(canopy, CORAL)
        + clipped(canopy, path("M0-92Q-26-84-28-60H-10Q-10-82 0-92Q10-82 10-60H28Q26-84 0-92Z", WHITE))
    )
    return (
        soft("M-8 0H40L52 9H2Z", TEAL, 2) + line("M6 0L16 9M26 0L37 9", WHITE, 2.5) + at(-8, 2, shade, turn=9)
    )


def beach_ball():
    return (
        circle(0, -30, 30, WHITE)
        + clipped(
            disc(0, -30, 30),
            path("M-8-44Q-34-40-34-10L-40-60ZM-8-44Q24-52 34-26L30-66Z", CORAL),
            path("M-8-44Q-18-14-4 4L24-4Q16-32-8-44Z", SKY),
        )
        + circle(-8, -44, 4.5, SUN)
    )


def campfire():
    flame = "M0-8C-34-10-26-42-14-52Q-12-42-8-40Q-12-62 4-76C4-56 26-50 24-28Q22-8 0-8Z"
    return (
        glow(0, -30, 74, "#ffb347", 0.6)
        + line("M-26-2L26-12M26-2L-26-12", "#7A4E2D", 8)
        + path(flame, "#f5702e")
        + at(0, -4, path(flame, "#ffd24d"), scale=0.56)
    )


def chest():
    hoard = (
        glow(0, -42, 52, LAMP, 0.7)
        + group(*(circle(x, y, 9, "#ffcf4a") for x, y in ((-24, -36), (-10, -42), (6, -43), (22, -37))))
        + at(10, -48, soft(polygon(regular(4, 7)), "#f2738a", 2))
    )
    lid = path("M-36-36L-40-66Q0-84 40-66L36-36Z", "#5C3720") + line(
        "M-36-36L-40-66Q0-84 40-66L36-36", SUN_EDGE, 4
    )
    return (
        lid
        + hoard
        + rect(-38, -35, 76, 36, "#A0632F", 3)
        + line("M-37-33H37M-25-33V-1M25-33V-1", SUN, 5)
        + rect(-7, -32, 14, 16, SUN, 3)
        + circle(0, -24, 2.5, INK)
        + at(-20, -56, sparkle(7, "#ffffff"))
    )


def anchor():
    iron = "#4D5F85"
    return at(
        0,
        0,
        line(disc(0, -84, 8) + "M0-76V-6M-18-64H18M-34-34Q-28-6 0-6T34-34", iron, 7),
        mirrored(soft("M25-32L38-46L42-27Z", iron, 2)),
        line("M6-80C30-66-22-52-6-38S16-30 8-20", "#E3C9A0", 2.5),
        turn=10,
    )


def jar(colour="#C8643C"):
    body = "M-13-78H13Q8-66 14-60C42-46 28-14 12 0H-12C-28-14-42-46-14-60Q-8-66-13-78Z"
    band = clipped(
        body,
        rect(-40, -46, 80, 16, TEAL),
        line("M-32-34l8-8l8 8l8-8l8 8l8-8l8 8l8-8l8 8", CREAM, 2),
        path("M8-80Q34-40 4 2H40V-80Z", INK, 0.13),
    )
    return (
        mirrored(line("M12-70Q34-74 26-50", dark(colour, 0.15), 4))
        + path(body, colour)
        + band
        + rect(-16, -82, 32, 6, dark(colour, 0.15), 3)
    )


def oil_lamp():
    wisp = line("M52-48C62-64 34-66 42-80S30-96 18-92", "#d9d0ff", 4, 0.8) + at(6, -84, sparkle(7, "#fff6da"))
    body = (
        path("M-30-34H20Q36-32 46-46H55Q42-12 4-10Q-26-10-30-34Z", SUN)
        + path("M-20-34Q-4-56 12-34Z", SUN_EDGE)
        + circle(-4, -48, 4, SUN)
    )
    return (
        wisp
        + line("M-28-30C-56-48-56-10-20-18", SUN_EDGE, 4)
        + path("M-8-12H4L14 0H-18Z", SUN_EDGE)
        + body
        + circle(-4, -23, 4, CORAL)
    )


def telescope():
    tube = (
        rect(-34, -5, 22, 10, SUN_EDGE, 2) + rect(-16, -8, 46, 16, LILAC, 2) + rect(26, -10, 12, 20, SUN, 2)
    )
    return (
        line("M0-52L-20 0M0-52L20 0M0-52V0", "#6B3F26", 3.5)
        + at(0, -62, tube, turn=-30)
        + circle(0, -54, 5, SUN)
    )


def snowman():
    body = (
        circle(0, -24, 27, "#CFE2F3")
        + circle(-2, -26, 24.5, WHITE)
        + circle(0, -60, 19, "#CFE2F3")
        + circle(-1.5, -61, 17, WHITE)
    )
    face = (
        mirrored(circle(6, -64, 2, INK))
        + soft("M0-60L15-56L0-55Z", "#F58A3C", 1.5)
        + circle(0, -30, 2.4, INK)
        + circle(0, -19, 2.4, INK)
    )
    hat = at(
        0,
        -75,
        rect(-12, -21, 24, 21, INK, 2),
        rect(-12, -8, 24, 5, CORAL),
        rect(-19, -3, 38, 4.5, INK, 2),
        turn=-8,
    )
    return (
        mirrored(line("M22-36L44-52M37-47L38-57M37-47L47-45", "#6B3F26", 2.5))
        + body
        + face
        + line("M-15-46Q0-39 15-46M-10-43L-14-28", TEAL, 6)
        + hat
    )


def summit_flag():
    return (
        line("M0 0V-92", "#6B3F26", 4)
        + path("M2-92Q16-98 28-90T54-90L46-76L54-62Q40-54 28-62T2-62Z", CORAL)
        + at(24, -76, star(8, CREAM))
    )


def skis():
    def ski(colour):
        return (
            path("M-5 0V-84Q-5-96 0-100Q5-96 5-84V0Z", colour)
            + rect(-5, -52, 10, 13, INK)
            + rect(-5, -80, 10, 4, CREAM)
        )

    return (
        at(-14, 0, ski(CORAL), turn=17)
        + at(14, 0, ski(SUN), turn=-17)
        + mirrored(line("M34 0L38-66M29-10H40", INK, 2))
        + ellipse(0, 1, 44, 5, WHITE)
    )


def lantern(colour="#f0513c"):
    ribs = (
        ellipse(0, -54, 32, 27, colour)
        + ellipse(0, -54, 21, 27, "#ff8a4a")
        + ellipse(0, -54, 9, 27, "#ffc766")
    )
    return (
        glow(0, -54, 70, "#ff9a4a", 0.55)
        + line("M0-84V-100M0-26V-16", "#f6b93b", 2)
        + ribs
        + rect(-12, -85, 24, 7, "#f6b93b", 2)
        + rect(-12, -30, 24, 7, "#f6b93b", 2)
        + path("M-3-18H3L6 0H-6Z", colour)
    )


def lantern_string():
    hung = (at(x, 30 - x * x / 900 + 2, lantern(), scale=0.36) for x in range(-200, 201, 50))
    return line("M-240-68Q0 60 240-68", "#f6b93b", 1) + group(*hung)


def sky_lantern():
    return (
        glow(0, -40, 72, "#ffb347", 0.6)
        + path("M-17-6L-28-62Q-28-82 0-82T28-62L17-6Z", ("#f5803e", "#ffe08a"))
        + ellipse(0, -6, 17, 5, "#fff6da")
    )


def firework(colour="#ffd24d"):
    sparks = around(12, line("M0-22V-38", colour, 2.4), circle(0, -45, 2, colour)) + around(
        12, line("M0-10V-24", "#ffffff", 1.5), start=15
    )
    return at(0, -50, glow(0, 0, 56, colour, 0.35), sparks)


def pink_firework():
    return firework("#ff8fc0")


def bunting():
    colours = (CORAL, SUN, TEAL, CREAM, LILAC)
    flags = (
        at(x, -4 - x * x / 900, path("M-9 0H9L0 20Z", colours[i % 5]), turn=-x / 8)
        for i, x in enumerate(range(-216, 217, 24))
    )
    return line("M-240-68Q0 60 240-68", CREAM, 1.2) + group(*flags)


def scarecrow():
    coat = (
        line("M-34-52H34", "#3F6FB6", 12)
        + path("M-15-56H15L18-22H-18Z", "#3F6FB6")
        + rect(3, -38, 9, 9, CORAL)
        + mirrored(line("M40-52l8-5M40-52h10M40-52l8 5M10-22l3 8M3-22v9", SUN, 2.2))
    )
    head = (
        circle(0, -69, 13, "#F3D9B0")
        + mirrored(circle(5, -70, 1.7, INK))
        + line("M-6-64Q0-59 6-64", INK, 1.2)
        + soft("M-24-77L-11-81L-6-96H7L11-81L24-77Z", "#A9703F", 2)
        + line("M-10-82H10", CORAL, 3)
    )
    return line("M0 0V-50", WOOD_EDGE, 5) + coat + head


def beehive():
    coils = (
        rect(-half, y, 2 * half, 15, "#F0B04A" if i % 2 else "#E39A32", 7.5)
        for i, (half, y) in enumerate(((33, -26), (34, -39), (30, -52), (23, -64), (12, -73)))
    )
    return (
        line("M-24-10V0M24-10V0M-38-10H38", WOOD_EDGE, 5)
        + group(*coils)
        + path("M-8-12V-20A8 8 0 0 1 8-20V-12Z", "#5C3720")
    )


def fence(colour=CREAM):
    return line("M-50-10H50M-50-24H50", dark(colour, 0.14), 4) + group(
        *(soft(f"M{x - 4} 0V-30L{x}-36L{x + 4}-30V0Z", colour, 1.5) for x in range(-42, 43, 14))
    )
