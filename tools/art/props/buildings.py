"""Houses, towers and monuments."""
from palette import *
from svg import *


def arch(x, y, width, height, fill):
    """A door or window that stands on x, y."""
    r = width / 2
    return path(f"M{x - r} {y}V{y - height + r}A{r} {r} 0 0 1 {x + r} {y - height + r}V{y}Z", fill)


def window(x, y, size, frame):
    return rect(x - size / 2, y - size / 2, size, size, LAMP, 1) + line(
        f"M{x - size / 2} {y}h{size}M{x} {y - size / 2}v{size}", frame, 1.2
    )


def pennant(x, y, colour=CORAL):
    return line(f"M{x} {y}v-14", INK, 1.2) + path(f"M{x} {y - 14}l12 3.5l-12 4Z", colour)


def lighthouse():
    tower = "M-15 1L-9-72H9L15 1Z"
    beams = mirrored(path("M0-80L70-94V-68Z", "#fff3c4", 0.35))
    stripes = clipped(
        tower,
        rect(-20, -30, 40, 15, CORAL),
        rect(-20, -60, 40, 15, CORAL),
        rect(4, -80, 20, 90, INK, opacity=0.1),
    )
    top = rect(-7, -86, 14, 13, LAMP) + rect(-13, -75, 26, 4, INK, 1.5) + soft("M-10-86L0-97L10-86Z", INK, 2)
    return beams + path(tower, WHITE) + stripes + top + arch(0, 1, 7, 12, INK) + arch(0, -34, 4, 7, INK)


def beach_hut(colour=TEAL):
    wall = "M-26-6V-50L0-72L26-50V-6Z"
    stripes = clipped(wall, *(rect(x, -80, 7.4, 80, colour) for x in (-26, -11.1, 3.7, 18.6)))
    return (
        line("M-22-6V0M22-6V0M-29-6H29", WOOD_EDGE, 4)
        + path(wall, WHITE)
        + stripes
        + line("M-32-47L0-75L32-47", dark(colour, 0.3), 6)
        + arch(0, -8, 18, 34, dark(colour, 0.3))
        + circle(0, -54, 5, LAMP)
    )


def beach_huts():
    return at(-56, 0, beach_hut(CORAL), scale=0.85) + at(56, 0, beach_hut(SUN), scale=0.85) + beach_hut()


def sandcastle():
    sand = "#E9B866"

    def keep(x, half, top, colour):
        return path(
            f"M{x - half - 2} 0L{x - half} {top}h{half * 0.5}v5h{half * 0.25}v-5h{half * 0.5}v5h{half * 0.25}v-5h{half * 0.5}L{x + half + 2} 0Z",
            colour,
        )

    return (
        pennant(0, -66)
        + keep(0, 16, -72, sand)
        + rect(-30, -32, 60, 32, dark(sand, 0.1))
        + mirrored(keep(34, 12, -50, sand), arch(34, -24, 6, 10, WOOD_EDGE))
        + arch(0, 0, 16, 22, WOOD_EDGE)
        + arch(0, -44, 7, 12, WOOD_EDGE)
    )


def cabin(roof="#B5482F"):
    wall = "M-38 1V-40L0-72L38-40V1Z"
    logs = clipped(wall, line("".join(f"M-40 {y}H40" for y in range(-62, 0, 8)), "#8A5630", 1.2))
    smoke = circle(25, -84, 4, WHITE, 0.7) + circle(31, -93, 5.5, WHITE, 0.5)
    return (
        smoke
        + rect(18, -76, 11, 26, "#7F8AA3")
        + path(wall, "#B57A45")
        + logs
        + line("M-46-36L0-75L46-36", roof, 9)
        + arch(0, 1, 15, 27, "#5C3720")
        + mirrored(window(23, -20, 13, "#5C3720"))
        + circle(0, -47, 6, LAMP)
    )


def chalet():
    return cabin(WHITE) + line("M-44 1H44", WHITE, 5)


def tent(colour="#F2993A"):
    return (
        line("M-56 0L0-66L56 0", CREAM, 1)
        + soft("M-46 0L0-66L46 0Z", colour, 3)
        + path("M0-66L47 1H0Z", dark(colour, 0.12))
        + path("M-17 1Q-4-20 0-46Q4-20 17 1Z", LAMP)
        + pennant(0, -66, TEAL)
    )


def windmill():
    sail = (
        line("M0 0V-42", "#6B3F26", 2)
        + rect(1, -42, 11, 31, CREAM, 1)
        + line("M1-34H12M1-26H12M1-18H12", WOOD, 0.8)
    )
    tower = (
        path("M-20 1L-12-56H12L20 1Z", "#F7EBD7")
        + path("M5-56H12L20 1H8Z", SAND_EDGE)
        + path("M-15-55Q-13-74 0-76Q13-74 15-55Z", CORAL_EDGE)
    )
    return (
        tower
        + arch(0, 1, 10, 16, "#6B3F26")
        + arch(0, -24, 6, 9, LAMP)
        + at(0, -60, around(4, sail, start=38), circle(0, 0, 3.5, INK))
    )


def bridge(colour="#C8472F"):
    posts = "".join(f"M{x} {-32 + x * x / 130:.1f}v-15" for x in range(-56, 57, 16))
    return (
        path("M-66 2Q0-68 66 2H46Q0-42-46 2Z", dark(colour, 0.22))
        + line(posts, colour, 3)
        + line("M-60-16Q0-72 60-16", colour, 3.5)
        + line("M-65 0Q0-66 65 0", colour, 4)
    )


def castle():
    stone = "#E9E2F2"

    def tower(x, half, top):
        return (
            rect(x - half, top, 2 * half, 1 - top, stone)
            + rect(x + half / 3, top, half * 2 / 3, 1 - top, "#CBC1DE")
            + soft(f"M{x - half - 2} {top}L{x} {top - 2.3 * half}L{x + half + 2} {top}Z", LILAC, 2)
            + arch(x, top + 16, 6, 10, LAMP)
        )

    wall = rect(-30, -30, 60, 31, "#D8CFE8") + group(
        *(rect(x, -35, 6, 6, "#D8CFE8") for x in range(-23, 20, 10))
    )
    return (
        pennant(0, -90)
        + tower(0, 13, -62)
        + wall
        + tower(-34, 10, -46)
        + tower(34, 10, -46)
        + arch(0, 1, 16, 22, "#5C3720")
    )


def pyramid():
    shape = "M-72 1L0-84L72 1Z"
    courses = clipped(
        shape,
        line("".join(f"M-80 {y}H80" for y in range(-60, 0, 12)), "#B9772F", 0.8, 0.5),
        rect(-20, -90, 40, 19, "#FFE08A"),
        path("M0-84L22 2H80V-84Z", "#8F4A20", 0.35),
    )
    return path(shape, "#F0B95E") + courses + path("M-20 1L-18-17H-8L-6 1Z", "#6B3F26")


def obelisk():
    signs = line("M-3-72h4M-1-66v6M-4-52l3-3l3 3M-4-44h6M-1-38v5M-4-26h6v5h-6Z", "#8F4A20", 1.4)
    return (
        path("M-11-8L-7-86L0-100L7-86L11-8Z", "#E8A85A")
        + path("M0-100L7-86L11-8H4L3-86Z", "#C4803C")
        + signs
        + rect(-17, -9, 34, 10, "#C4803C", 1.5)
    )


def palace():
    def dome(colour):
        return (
            path("M-18 0C-30-22-6-28 0-40C6-28 30-22 18 0Z", colour)
            + path("M8 0C16-20 4-28 0-40C6-28 30-22 18 0Z", dark(colour, 0.18))
            + line("M0-40V-46", SUN, 2)
        )

    wall = "#FFF1D9"
    wing = (
        rect(18, -30, 26, 31, "#F0D9B5")
        + rect(42, -62, 11, 63, wall)
        + rect(40, -48, 15, 3, SUN_EDGE, 1)
        + at(47.5, -62, dome(SUN), scale=0.4)
        + arch(32, -8, 8, 15, LAMP)
    )
    return (
        mirrored(wing)
        + at(0, -52, dome("#1FA3A0"))
        + rect(-23, -50, 46, 51, wall)
        + rect(-25, -53, 50, 5, SUN, 1)
        + arch(0, 1, 26, 38, "#1FA3A0")
        + arch(0, 1, 18, 33, LAMP)
    )


def clay_town():
    def house(x, width, top, colour):
        return (
            rect(x, top, width, 1 - top, colour, 2)
            + line(f"M{x + 4} {top + 6}H{x + width - 3}", "#8F4A20", 2.2, dash="0.1 6")
            + arch(x + width / 2, top + 24, 7, 11, LAMP)
        )

    return (
        circle(6, -72, 13, "#1FA3A0")
        + house(-10, 32, -72, "#D98B55")
        + house(-42, 34, -52, "#E8A870")
        + house(18, 36, -44, "#C97746")
        + house(-20, 40, -30, "#F3C795")
        + house(-62, 26, -28, "#D98B55")
    )


def pavilion(colour=CORAL):
    roof, stripe = "M-54-36Q-18-48 0-78Q18-48 54-36Z", lambda x: path(f"M0-78L{x - 7}-34H{x + 7}Z", CREAM)
    walls = rect(-46, -37, 92, 38, CREAM) + group(
        *(rect(x, -37, 11, 38, dark(colour, 0.1)) for x in (-46, -25, 14, 35))
    )
    fringe = group(*(circle(-47.25 + 13.5 * i, -36, 6.75, SUN if i % 2 else colour) for i in range(8)))
    return (
        walls
        + path("M-15 1Q-4-16 0-34Q4-16 15 1Z", LAMP)
        + fringe
        + path(roof, colour)
        + clipped(roof, *map(stripe, (-32, 0, 32)))
        + pennant(0, -77, SUN)
    )


def nomad_tent():
    return pavilion("#7A4FB5")


def well():
    stones = (
        rect(-26, -26, 52, 27, "#B9A48C", 3)
        + line("M-26-13H26M-9-26V-13M10-26V-13M0-13V0M-17-13V0M18-13V0", "#8C7760", 1.3)
        + rect(-29, -30, 58, 7, "#D6C4AC", 3)
    )
    return (
        line("M-21-28V-70M21-28V-70M-21-58H30V-50", WOOD_EDGE, 4)
        + line("M0-58V-46", CREAM, 1.5)
        + path("M-7-46H7L5-34H-5Z", TEAL)
        + stones
        + soft("M-34-68L-20-88H20L34-68Z", CORAL_EDGE, 3)
    )


def columns(stone="#EBDCC0"):
    def column(x, top):
        return (
            rect(x - 7, top, 14, -top, stone)
            + line(f"M{x - 2.5} {top + 6}V-8M{x + 2.5} {top + 6}V-8", dark(stone, 0.15), 1.2)
            + rect(x - 10, top, 20, 5, dark(stone, 0.08), 1)
        )

    lintel = path("M-48-66V-76L-4-96L16-87L10-78L18-66Z", stone) + line("M-46-74H10", dark(stone, 0.15), 1.5)
    return (
        column(-34, -66)
        + column(0, -66)
        + column(34, -38)
        + lintel
        + rect(-52, -6, 104, 8, dark(stone, 0.12), 2)
    )


def igloo():
    dome = "M-50 1A50 56 0 0 1 50 1Z"
    joints = clipped(
        dome,
        path("M10-60Q44-30 34 4H60V-60Z", "#D3E8F7"),
        line(
            "M-50-14H50M-50-29H50M-50-43H50M-32-14V1M32-14V1M-22-29V-14M24-29V-14M-12-43V-29M12-43V-29M0-56V-43",
            "#9CC3E0",
            1.3,
        ),
    )
    return (
        path(dome, "#F7FCFF")
        + line(dome, "#9CC3E0", 1.3)
        + joints
        + arch(-4, 2, 36, 34, "#BCD9EE")
        + arch(-4, 2, 22, 26, LAMP)
    )


def observatory():
    scope = at(4, -56, rect(-5, -44, 10, 44, "#8792AB"), rect(-7, -48, 14, 8, SUN, 2), turn=42)
    dome = path("M-35-36A35 36 0 0 1 35-36Z", "#EEF1FA") + path("M6-71Q20-58 20-36H31Q30-60 14-69Z", INK)
    return (
        scope
        + dome
        + rect(-33, -36, 66, 37, "#B9C2DC")
        + rect(-38, -39, 76, 6, LILAC, 2)
        + arch(0, 1, 14, 22, INK)
        + mirrored(arch(20, -12, 8, 12, LAMP))
    )


def pagoda():
    def storey(y, half):
        return (
            rect(-half, y - 20, 2 * half, 21, "#D2452F")
            + group(*(rect(x * half * 0.58 - 3, y - 13, 6, 10, LAMP) for x in (-1, 0, 1)))
            + path(
                f"M{-half - 17} {y - 22}Q{-half} {y - 20} {-half + 6} {y - 30}H{half - 6}Q{half} {y - 20} {half + 17} {y - 22}Q{half + 12} {y - 15} {half} {y - 16}H{-half}Q{-half - 12} {y - 15} {-half - 17} {y - 22}Z",
                "#2A6F73",
            )
        )

    return (
        line("M0-80V-100", SUN, 2.5)
        + circle(0, -90, 3.5, SUN)
        + storey(0, 26)
        + storey(-28, 20)
        + storey(-56, 14)
    )


def barn():
    doors = rect(-17, -32, 34, 33, "#9C2F20") + line("M-17 0V-32H17V0ZM-17 0L17-32M17 0L-17-32", CREAM, 2.4)
    silo = (
        rect(34, -62, 22, 63, "#C9D0DE")
        + path("M33-62A12 12 0 0 1 57-62Z", "#7F8AA3")
        + line("M35-46H55M35-30H55M35-14H55", "#A5AEC2", 1.2)
    )
    return at(
        -8,
        0,
        silo,
        path("M-38 1V-42L-26-66L0-78L26-66L38-42V1Z", "#CF4630"),
        line("M-42-39L-27-68L0-80L27-68L42-39", CREAM, 5),
        doors,
        window(0, -52, 13, CREAM),
    )


def ferris_wheel():
    colours = (CORAL, SUN, TEAL, LILAC)
    cars = (
        at(x, y, path("M-6 2H6V6A6 6 0 0 1-6 6Z", colours[i % 4]), circle(0, 0, 2, LAMP))
        for i, (x, y) in enumerate(regular(8, 40, 22.5))
    )
    return (
        at(
            0,
            -58,
            line(disc(0, 0, 40) + disc(0, 0, 22), CREAM, 2),
            around(8, line("M0 0V-40", CREAM, 1.3), start=22.5),
            *cars,
        )
        + line("M-22 0L0-58L22 0M-28 0H28", CORAL_EDGE, 4)
        + circle(0, -58, 5, LAMP)
    )
