"""Trees, flowers and rocks."""
from palette import *
from svg import *


def pine(colour="#2F8563", snow=False):
    tiers = []
    for top, half, foot in ((-62, 30, -13), (-82, 23, -39), (-100, 16, -64)):
        shape = f"M0 {top}L{half} {foot}Q0 {foot + 6} {-half} {foot}Z"
        tiers += [
            soft(shape, colour, 2),
            path(f"M0 {top}L{half + 1} {foot}Q{half / 2} {foot + 4} 0 {foot + 4}Z", dark(colour, 0.16)),
        ]
        if snow:
            tiers.append(
                clipped(
                    shape, path(f"M-30 {top}H30V{foot - 12}q-7 8-15 0q-7 8-15 0q-7 8-15 0q-7 8-15 0Z", WHITE)
                )
            )
    return rect(-4, -14, 8, 15, "#7A4E2D", 1) + group(*tiers)


def snowy_pine():
    return pine("#2C7470", snow=True)


def tree(colour=LEAF, fruit=None):
    crown = disc(0, -72, 27) + disc(-23, -54, 20) + disc(23, -54, 20) + disc(0, -52, 20)
    shaded = path(crown, dark(colour, 0.15)) + clipped(
        crown, path(disc(-7, -78, 28) + disc(-27, -61, 19) + disc(14, -66, 18), colour)
    )
    trunk = path("M-7 1Q-3-16-4-36H4Q3-16 7 1Z", "#7A4E2D") + line(
        "M0-32V-52M0-34L-12-46M0-38L11-50", "#7A4E2D", 3.5
    )
    spots = ((-26, -56), (-11, -80), (12, -84), (26, -52), (10, -64), (-13, -62))
    return (
        shaded
        + trunk
        + group(
            *(
                circle(x, y, 3.8, fruit) if fruit else ellipse(x, y, 3, 1.8, light(colour, 0.3))
                for x, y in spots
            )
        )
    )


def autumn_tree():
    return tree("#F2993A")


def apple_tree():
    return tree("#6DB24E", CORAL)


def cherry_tree():
    return tree("#FBB0C8", WHITE)


def bush(colour="#3F9A5C"):
    return path("M-34 0A15 15 0 0 1-20-20A20 20 0 0 1 18-22A16 16 0 0 1 34 0Z", colour) + group(
        *(circle(x, y, 2.4, CREAM) for x, y in ((-18, -9), (-3, -24), (8, -11), (22, -12)))
    )


def palm():
    frond = "M0 0Q22-24 48 4Q24-8 0 0Z"
    fronds = [
        at(0, 0, path(frond, colour), turn=turn, scale=size)
        for turn, size, colour in ((28, 0.8, "#237A55"), (-4, 1, "#35A06A"), (-42, 0.8, "#4DB877"))
    ]
    trunk = path("M-7 1Q-8-44 8-78L13-76Q1-42 5 1Z", "#A9703F") + line(
        "M-5-14H2M-4-30H2M-1-46H4M3-61H7", WOOD_EDGE, 1.5
    )
    return trunk + at(10, -77, mirrored(*fronds), circle(-4, 4, 4, "#6B3F26"), circle(4, 5, 4, "#7A4E2D"))


def cactus():
    green = "#3F9A6B"
    arms = line("M0-34H-14Q-24-34-24-44V-62M0-48H14Q24-48 24-58V-74", dark(green, 0.12), 13)
    trunk = path("M-10 1V-84A10 10 0 0 1 10-84V1Z", green) + line(
        "M-4-82V-4M4-82V-4M-24-62V-46M24-74V-60", light(green, 0.3), 1.3
    )
    return arms + trunk + at(24, -82, around(5, circle(0, -3.5, 3, ROSE)), circle(0, 0, 2, SUN))


def mushroom(colour=CORAL):
    cap = "M-42-42C-42-96 42-96 42-42Q0-30-42-42Z"
    spots = clipped(
        cap,
        *(circle(x, y, r, CREAM) for x, y, r in ((-22, -58, 7), (2, -73, 6), (22, -55, 8), (-1, -49, 4.5))),
    )
    return (
        path("M-15 0Q-17-20-10-42H10Q17-20 15 0Q0 4-15 0Z", CREAM)
        + ellipse(0, -40, 36, 8, "#E3C9A0")
        + path(cap, colour)
        + spots
    )


def toadstool_house():
    return at(
        0,
        0,
        mushroom(),
        path("M-7 2V-13A7 7 0 0 1 7-13V2Z", WOOD_EDGE),
        circle(0, -26, 3.6, LAMP),
        circle(4, -8, 1, SUN),
        scale=1.2,
    )


def tulip(colour=CORAL):
    leaves = mirrored(path("M0 0Q-2-30 22-44Q22-14 0 0Z", "#3F9A5C"))
    return (
        line("M0 0V-56", "#2F8551", 4)
        + leaves
        + ellipse(0, -73, 9, 19, dark(colour, 0.18))
        + path("M-17-86Q-4-82 0-68Q4-82 17-86C24-44-24-44-17-86Z", colour)
    )


def daisy(petal=WHITE):
    return (
        line("M0 0Q4-30 0-60", "#2F8551", 4)
        + path("M2-14Q8-36 26-36Q22-16 2-14Z", "#3F9A5C")
        + at(0, -68, around(8, ellipse(0, -15, 6.5, 11, petal)), circle(0, 0, 8.5, SUN))
    )


def sunflower():
    head = (
        around(12, ellipse(0, -19, 5, 10, SUN_EDGE), start=15)
        + around(12, ellipse(0, -18, 5, 10, "#FFCB3D"))
        + circle(0, 0, 13, "#6B3F26")
    )
    return (
        line("M0 0V-60", "#2F8551", 4)
        + mirrored(path("M0-16Q6-38 27-34Q20-14 0-16Z", "#3F9A5C"))
        + at(0, -70, head, around(7, circle(0, -7, 1.5, WOOD)))
    )


def grass(colour="#3F9A5C"):
    return path("M-12 0Q-14-14-22-22Q-8-16-5-6Q-5-22 0-32Q6-20 5-6Q10-18 21-23Q13-12 12 0Z", colour)


def reeds():
    stems = "".join(
        line(f"M{x / 2} 0Q{x / 2} {y / 2} {x} {y - 18}", "#2F8551", 2)
        + line(f"M{x * 0.93} {y}L{x} {y - 13}", "#7A4E2D", 6)
        for x, y in ((-16, -50), (0, -72), (17, -58))
    )
    return stems + at(0, 0, grass(), scale=1.3)


def lotus():
    petal = "M0 0C-18-16-10-40 0-52C10-40 18-16 0 0Z"
    layers = [
        mirrored(at(0, -6, path(petal, colour), turn=turn))
        for turn, colour in ((64, "#e8709a"), (32, "#f79ab9"))
    ]
    return ellipse(0, -3, 50, 9, "#3F9A6B") + group(*layers) + at(0, -6, path(petal, "#ffd0de"))


def pumpkin():
    lobes = (
        mirrored(ellipse(22, -31, 22, 30, "#D9661E"))
        + mirrored(ellipse(12, -31, 19, 32, "#EE7F27"))
        + ellipse(0, -31, 13, 32, "#FA9A3C")
    )
    return line("M0-58Q-1-70 7-75", "#4C7A35", 7) + lobes + path("M3-62Q20-78 33-63Q18-55 3-62Z", "#5E9A43")


def wheat():
    ear = (
        line("M0 0V-84", SUN_EDGE, 2)
        + group(*(mirrored(at(0, y, ellipse(0, -7, 3.2, 7, SUN), turn=34)) for y in range(-80, -45, 9)))
        + ellipse(0, -90, 3, 7, SUN)
    )
    return at(0, -20, *(at(0, 0, at(0, 20, ear), turn=turn) for turn in (-24, 24, 0))) + rect(
        -6, -24, 12, 6, CORAL, 2
    )


def rock(colour="#98A0B3"):
    return soft("M-34 0L-25-24L-4-35L21-27L35 0Z", colour, 4) + soft(
        "M-4-35L21-27L35 0H8L9-19Z", dark(colour, 0.16), 3
    )


def rock_arch():
    shape = "M-62 2L-54-40L-56-66Q-36-98 6-96Q48-96 54-66L52-36L64 2H28L26-40Q22-68-2-68Q-28-66-28-36L-30 2Z"
    strata = clipped(
        shape,
        line("M-70-22Q0-30 70-18M-70-54Q0-62 70-50M-70-80Q0-88 70-80", "#E39060", 5),
        path("M30-100Q46-50 42 4H70V-100Z", "#8F3F2A", 0.3),
    )
    return path(shape, "#C8643C") + strata


def peak(colour="#6F83B8"):
    shape = "M-78 2L-34-56L-26-52L0-100L30-50L38-55L80 2Z"
    snow = path("M-40-110H40V-58L17-66L9-56L0-68L-10-57L-17-67L-40-60Z", WHITE)
    return path(shape, colour) + clipped(shape, snow, path("M0-100L6-62L-4-38L14 4H90V-100Z", INK, 0.2))


def iceberg():
    return (
        path("M-58 0L-44-40L-26-46L-8-92L16-70L24-44L42-50L60 0Z", "#F2FBFF")
        + path("M-8-92L16-70L24-44L42-50L60 0H2L8-40ZM-26-46L-18 0H-36Z", "#A9D8F0")
        + ellipse(0, 1, 68, 3.5, WHITE, 0.6)
    )


def waterfall():
    cliff = (
        rect(-22, -90, 44, 90, "#525C78")
        + soft("M-74 0L-68-62L-52-92H-14V0ZM74 0L70-70L48-96H14V0Z", "#7F8AA3", 4)
        + path("M-40-60L-14-70V0H-48ZM44-52L72-60L76 0H34Z", "#67718C")
    )
    moss = line("M-53-91H-18M18-95H49", LEAF, 8)
    water = rect(-14, -91, 28, 93, ("#2FA7D6", "#B4EAFB"), 4) + line(
        "M-10-84V-52M0-70V-26M10-88V-62M-9-38V-14M10-46V-16", WHITE, 2, 0.8
    )
    return (
        at(-44, -90, pine(), scale=0.36)
        + at(36, -94, pine(), scale=0.3)
        + cliff
        + water
        + moss
        + group(*(circle(x, 0, r, WHITE) for x, r in ((-23, 6), (-12, 9), (2, 8), (14, 9), (25, 5))))
    )
