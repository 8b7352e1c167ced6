"""Animals of the land and the air. Those seen from the side face right."""
from palette import *
from svg import *


def eye(x, y, radius=2.4):
    return circle(x, y, radius, INK) + circle(x + radius * 0.3, y - radius * 0.35, radius * 0.35, WHITE)


def fox(fur="#EE7B2A", ears=1.0):
    tail = "M8-2C52 4 62-34 46-58C40-38 26-30 8-26Z"
    ear = at(13, -72, soft("M-9 0L8-22L11 4Z", fur, 3), path("M-2-2L6-15L8 1Z", "#6B3F26"), scale=ears)
    head = path("M-29-58C-24-88 24-88 29-58Q14-42 0-40Q-14-42-29-58Z", fur) + mirrored(
        path("M29-58Q8-64 0-42V-40Q14-42 29-58Z", CREAM), eye(10, -63)
    )
    body = (
        path("M-23 0C-28-26-14-50 0-52C14-50 28-26 23 0Z", fur)
        + path("M-12-44H12Q10-24 0-16Q-10-24-12-44Z", CREAM)
        + mirrored(line("M8-12V-2", "#6B3F26", 7))
    )
    return (
        path(tail, dark(fur, 0.1))
        + clipped(tail, circle(52, -54, 21, CREAM))
        + body
        + mirrored(ear)
        + head
        + ellipse(0, -44, 4, 3, INK)
    )


def fennec():
    return fox("#E3A862", 1.45)


def arctic_fox():
    return fox("#B7C6DE")


def owl(feathers="#9A6240"):
    body = path("M-30-88L-14-80Q0-84 14-80L30-88L28-66C44-20 22-6 0-6S-44-20-28-66Z", feathers)
    chest = ellipse(0, -29, 19, 21, "#F3D9B0") + line(
        "M-10-34q3 4 6 0M4-34q3 4 6 0M-3-24q3 4 6 0", feathers, 1.6
    )
    side = (
        circle(13, -61, 14, CREAM)
        + circle(13, -61, 8.5, "#ffc23d")
        + eye(13, -61, 5.5)
        + path("M29-50Q42-26 24-10Q18-32 29-50Z", dark(feathers, 0.22))
    )
    return (
        line("M-46-2H46M30-2L44-14", "#6B3F26", 6)
        + body
        + chest
        + mirrored(side, line("M7-7V-2M12-7V-2", SUN, 3.5))
        + soft("M-3-53H3L0-45Z", SUN_EDGE, 2)
    )


def deer():
    fur = "#C07E45"
    legs = line("M-20-34L-19-1M16-34L19-1", dark(fur, 0.22), 4.5) + line(
        "M-27-38L-30-18L-28-1M10-34V-1", fur, 5
    )
    body = (
        rect(-34, -54, 58, 26, fur, 13)
        + line("M15-44L23-68", fur, 13)
        + path("M-31-48Q-42-52-39-61Q-31-58-28-51Z", CREAM)
    )
    head = (
        path("M15-74Q22-84 32-77L44-69Q44-63 36-63Q18-60 15-74ZM19-76Q6-76 4-86Q16-86 21-78Z", fur)
        + eye(29, -73, 1.8)
        + circle(43, -68, 2.2, INK)
    )
    antlers = line("M23-80Q14-90 16-102M18-88L9-94M26-80Q34-90 33-102M31-88L40-93", "#6B3F26", 2.5)
    return (
        legs
        + antlers
        + body
        + head
        + group(*(circle(x, y, 1.8, CREAM) for x, y in ((-22, -46), (-13, -49), (-4, -46), (-14, -41))))
    )


def rabbit():
    fur = "#FFF8EE"
    ear = at(9, -60, ellipse(0, -19, 7.5, 21, fur), ellipse(0, -18, 3.5, 15, "#F9B6C4"), turn=10)
    face = (
        ellipse(0, -50, 21, 18, fur)
        + mirrored(eye(8, -52), ellipse(14, -45, 3.5, 2.2, "#F9B6C4"))
        + ellipse(0, -47, 2.5, 1.8, ROSE)
        + line("M-4-42Q0-40 0-45Q0-40 4-42", INK, 1)
    )
    return (
        circle(25, -10, 8, WHITE)
        + ellipse(0, -19, 23, 20, "#F0E4D4")
        + mirrored(ear, ellipse(13, -2, 10, 4.5, fur), ellipse(7, -22, 4, 7, fur))
        + face
    )


def hedgehog():
    spines = clipped(
        "M-60-70H60V-3H-60Z",
        at(
            -6,
            -16,
            soft(polygon(star_points(18, 42, 32)), "#6B4630", 2),
            soft(polygon(star_points(13, 28, 20)), "#8A5C3C", 2),
        ),
    )
    face = (
        path("M14-36Q30-34 36-22L50-17Q44-2 14-3Q4-20 14-36Z", "#F3D9B0")
        + eye(29, -20)
        + circle(50, -17, 3.5, INK)
        + circle(15, -31, 4.5, "#E3B98A")
    )
    return (
        line("M-22-1H-16M14-1H20", "#E3B98A", 5)
        + spines
        + face
        + circle(-12, -60, 9, CORAL)
        + path("M-12-68Q-10-78-1-76Q-3-68-12-68Z", LEAF)
    )


def bear(fur="#8F5B3A"):
    legs = line("M-18-26V-6M24-26L28-6", dark(fur, 0.14), 14) + line("M-34-30L-36-6M10-30V-6", fur, 15)
    body = path("M-46-30C-50-70-10-68 10-66Q26-68 34-56L26-20Q-10-12-46-30Z", fur) + circle(-47, -44, 5, fur)
    head = (
        circle(27, -67, 6, dark(fur, 0.14))
        + circle(35, -52, 16, fur)
        + rect(40, -54, 20, 14, light(fur, 0.3), 7)
        + eye(40, -56, 2)
        + ellipse(58, -51, 3.5, 3, INK)
    )
    return at(-5, 0, legs, body, head)


def polar_bear():
    return bear("#FFF6E0")


def camel():
    fur = "#B9773B"
    legs = line("M-20-42L-17-20L-20-1M14-42L20-22L19-1", dark(fur, 0.2), 5) + line(
        "M-29-46L-33-22L-31-1M8-42L7-1", fur, 5.5
    )
    body = (
        path("M-38-50Q-36-66-26-68C-18-92 0-90 8-68Q22-62 20-46Q-6-30-38-50Z", fur)
        + line("M14-52Q36-46 35-80", fur, 10)
        + line("M-36-54Q-43-48-41-36", fur, 2.5)
    )
    head = line("M35-84L49-82", fur, 11) + line("M31-88L29-93", fur, 3.5) + eye(40, -85, 1.6)
    saddle = (
        path("M-24-73C-16-90-2-89 5-74V-52H-24Z", CORAL)
        + line("M-23-58H4", SUN, 3)
        + line("M-22-50H4", TEAL, 3.5, dash="0.1 6")
    )
    return legs + body + head + saddle


def tortoise():
    skin, shell = "#A9B562", "M-36-12C-36-62 30-62 30-12Z"
    plates = clipped(
        shell,
        line(
            "M-14-38H8L14-24L6-12M-14-38L-20-24L-12-12M-14-38L-20-50M8-38L14-50M14-24H32M-20-24H-38",
            "#6B4630",
            2,
        ),
    )
    return (
        line("M-22-12V-4M16-12V-4M26-15L42-26", skin, 11)
        + circle(45, -28, 9, skin)
        + eye(48, -30, 1.8)
        + path(shell, "#A9703F")
        + plates
        + line("M-37-12H31", "#6B4630", 5)
    )


def penguin():
    coat = "#2C3A5C"
    front = path("M0-66C8-80 22-72 18-54C32-20 18-4 0-4S-32-20-18-54C-22-72-8-80 0-66Z", WHITE)
    scarf = line("M-21-48Q0-40 21-48", CORAL, 7) + line("M13-44L16-28", CORAL_EDGE, 7)
    body = path("M0-88C20-88 25-70 25-56C38-18 24-1 0-1S-38-18-25-56C-25-70-20-88 0-88Z", coat)
    return (
        mirrored(path("M24-54Q44-38 42-20Q30-26 24-40Z", coat))
        + body
        + front
        + mirrored(eye(9, -64), ellipse(12, -1, 9, 3.5, "#F59A2E"))
        + soft("M-4-59H4L0-54Z", "#F59A2E", 2)
        + scarf
    )


def gull(colour=WHITE):
    return path("M-30-12Q-12-22 0-6Q12-24 32-16Q12-16 0 0Q-12-15-30-12Z", colour)


def butterfly(colour="#F58A3C"):
    wing = (
        path("M2-44C14-90 62-84 44-50Q36-40 2-42Z", colour)
        + path("M2-42C48-48 42-6 22-12Q8-18 2-42Z", dark(colour, 0.16))
        + circle(32, -62, 7, CREAM)
        + circle(24, -27, 4.5, CREAM)
    )
    return mirrored(wing, line("M1-60Q3-74 10-78", INK, 1.5)) + line("M0-58V-24", INK, 6)


def bee():
    body = box(-32, -56, 64, 42, 21)
    wings = at(-4, -54, ellipse(0, -16, 10, 17, WHITE, 0.85), turn=-24) + at(
        2, -54, ellipse(0, -15, 9, 16, "#E3F3FC"), turn=18
    )
    return (
        wings
        + path("M-30-40L-42-35L-30-30Z", INK)
        + path(body, "#FFC93D")
        + clipped(body, line("M-16-60V-10M1-60V-10", INK, 8))
        + eye(20, -39, 3)
        + line("M17-29Q22-25 26-30", INK, 1.5)
    )


def sheep():
    wool = at(
        -6, -38, around(9, circle(0, -24, 11, "#FFFBF2")), circle(0, 0, 26, "#FFFBF2"), squash=0.74, scale=1.1
    )
    head = (
        ellipse(31, -44, 11, 14, "#4A4358")
        + ellipse(18, -50, 7, 3.5, "#4A4358")
        + ellipse(44, -50, 7, 3.5, "#4A4358")
        + ellipse(31, -57, 10, 6, "#FFFBF2")
    )
    return (
        line("M-22-16V-1M-11-16V-1M4-16V-1M14-16V-1", "#4A4358", 4.5)
        + wool
        + head
        + circle(27, -45, 1.8, WHITE)
        + circle(36, -45, 1.8, WHITE)
    )
