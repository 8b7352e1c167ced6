"""What lives in the sea."""
from palette import *
from svg import *

from .animals import eye


def fish(colour="#FA8D3E", stripes=WHITE):
    body = "M-30-42C-10-76 32-70 46-42C32-14-10-8-30-42Z"
    fins = soft("M-26-42L-48-60Q-42-42-48-24ZM-10-60Q4-82 22-63ZM-2-22L2-10L14-21Z", dark(colour, 0.15), 3)
    return (
        fins
        + path(body, colour)
        + clipped(body, line("M-13-70Q-6-42-13-14M13-70Q22-42 13-14", stripes, 7))
        + eye(32, -46, 3.4)
        + path("M8-42L-4-48V-34Z", dark(colour, 0.15))
    )


def blue_fish():
    return fish("#3F6FE0", "#FFD84D")


def yellow_fish():
    return fish("#FFCB3D", "#2C3A5C")


def shoal(colour="#D8F4FD"):
    one = path("M-8 0Q2-8 12 0Q2 8-8 0L-14 5V-5Z", colour)
    return group(
        *(
            at(x, y, one)
            for x, y in (
                (34, -44),
                (8, -58),
                (10, -32),
                (-18, -46),
                (-20, -72),
                (-16, -18),
                (-44, -58),
                (-44, -32),
            )
        ),
        opacity=0.75,
    )


def whale():
    skin, body = "#5288D6", "M56-26C56-66-2-66-20-38Q-32-22-42-44L-50-42C-50-10-24 0 14 0Q56 0 56-26Z"
    flukes = soft("M-46-42Q-64-44-64-60Q-50-60-46-50Q-42-62-28-60Q-30-44-46-42Z", skin, 2)
    belly = clipped(
        body,
        path("M-30 0Q10-22 60-20V4Z", "#D3EEFB"),
        line("M10-9Q30-15 56-14M16-3Q34-9 52-8", "#9CC8E6", 1.2),
    )
    return (
        flukes
        + path(body, skin)
        + belly
        + path("M12-18Q8 0-8 4Q-8-10 0-20Z", dark(skin, 0.2))
        + eye(32, -29)
        + ellipse(24, -23, 4, 2.2, "#F9B6C4", 0.7)
    )


def spouting_whale():
    spout = mirrored(
        path("M0 0Q0-30 16-28Q24-22 15-18Q6-20 0 0Z", "#EAF9FF"), circle(24, -14, 2, "#EAF9FF")
    ) + path("M0 0Q-7-36 0-37Q7-36 0 0Z", "#EAF9FF")
    return (
        at(22, -50, spout)
        + clipped("M-70-70H70V0H-70Z", at(0, 7, whale()))
        + line("M-40 0q8 4 16 0t16 0t16 0t16 0t16 0t16 0", WHITE, 2.5, 0.85)
    )


def dolphin():
    skin, body = "#6C9BD2", "M-42-14C-40-70 22-88 44-52L56-42Q52-36 38-41C8-54-20-46-36-12Z"
    fins = soft(
        "M-12-62Q-14-78-22-84Q0-84 10-68ZM-39-16Q-54-14-56-2Q-44-2-39-8Q-34 0-24-2Q-26-14-39-16Z",
        dark(skin, 0.14),
        2,
    )
    return (
        fins
        + path(body, skin)
        + clipped(body, line("M-32-14C-16-48 10-54 54-38", "#E3F3FC", 9))
        + path("M16-52Q14-34 0-30Q0-44 4-52Z", dark(skin, 0.14))
        + eye(33, -54, 2)
    )


def crab():
    shell = "#EE5B3E"
    claw = line("M24-28Q42-32 42-48", dark(shell, 0.12), 5) + path(
        "M42-44C24-50 28-72 38-74L42-58L50-72C60-64 58-46 42-44Z", shell
    )
    legs = line("M26-20Q42-22 47-10M24-14Q36-12 39-2M18-10Q27-8 28 0", dark(shell, 0.18), 4)
    return (
        mirrored(claw, legs, line("M10-38V-48", shell, 4), circle(10, -51, 6, WHITE), eye(10, -51, 3))
        + ellipse(0, -24, 31, 18, shell)
        + line("M-8-24Q0-16 8-24", INK, 2)
    )


def starfish(colour="#F7845E"):
    return at(
        0,
        -36,
        soft(polygon(star_points(5, 36, 14)), colour, 9),
        around(5, circle(0, -13, 2.2, CREAM), circle(0, -24, 1.7, CREAM)),
        turn=12,
    )


def turtle():
    skin, shell = "#9AD98A", "M-36-38C-30-78 26-78 30-38Z"
    flippers = path("M16-38Q20-12-8-2Q-4-22 2-38ZM-22-38Q-28-22-46-22Q-42-34-32-40Z", skin)
    plates = clipped(
        shell,
        line(
            "M-14-58H8L13-47L7-38M-14-58L-19-47L-13-38M-14-58L-19-70M8-58L13-70M13-47H32M-19-47H-38",
            "#1F6B4C",
            2,
        ),
    )
    return (
        line("M24-40L40-46", skin, 11)
        + ellipse(45, -48, 12, 9.5, skin)
        + eye(49, -50, 2)
        + line("M-33-37H27", "#F3E3A8", 7)
        + flippers
        + path(shell, "#35976A")
        + plates
    )


def jellyfish(colour="#f7a1d4"):
    arms = line(
        "M-18-54q-7 12 0 22t0 22M-6-54q7 13 0 26t0 26M6-54q-7 12 0 24t0 22M18-54q7 10 0 20t0 20",
        colour,
        3,
        0.8,
    )
    dome = path(
        "M-31-56C-34-106 34-106 31-56q-5 8-12.4 0q-6 8-12.4 0q-6 8-12.4 0q-6 8-12.4 0q-7 8-12.4 0Z", colour
    )
    return (
        glow(0, -66, 62, colour, 0.5)
        + arms
        + dome
        + line("M-21-74Q-18-85-8-87", "#ffffff", 3, 0.7)
        + mirrored(eye(9, -68, 2.2))
        + line("M-3-63Q0-60 3-63", INK, 1.3)
    )


def octopus():
    skin = "#B067D1"
    arms = (
        line("M16-40C30-20 52-26 48-46Q46-54 40-52", dark(skin, 0.15), 8)
        + line("M12-36C16-8 42-2 46-18", skin, 9)
        + line("M5-36C4-14 8-2 20-4", dark(skin, 0.08), 9)
    )
    face = mirrored(circle(11, -56, 7, WHITE), eye(11, -55, 3.8)) + line("M-5-43Q0-38 5-43", INK, 1.8)
    return (
        mirrored(arms)
        + path("M-22-38C-50-104 50-104 22-38Q0-26-22-38Z", skin)
        + face
        + circle(-10, -77, 3.5, light(skin))
        + circle(0, -81, 2.2, light(skin))
    )


def seahorse():
    skin = "#FFB13D"
    fins = soft("M-12-52L-28-58Q-32-46-26-36L-10-42ZM-12-84L-14-96L-5-92L0-100L5-90Z", "#F2763A", 2)
    body = path("M-12-80Q-16-64-13-50Q-14-34-4-24L6-26C28-40 20-58 4-68Z", skin) + line(
        "M0-30C10-14 4-2-8-4Q-18-10-9-16", skin, 7
    )
    return (
        fins
        + body
        + circle(-1, -80, 13, skin)
        + line("M6-78L24-73", skin, 7)
        + eye(2, -82)
        + line("M6-57L13-59M7-49H16M6-41L14-38", "#F2763A", 1.8)
    )


def ray():
    side = (
        path("M0-76Q22-74 58-50Q26-48 8-26H0Z", "#4A5FA8")
        + line("M6-74L9-83", "#4A5FA8", 5)
        + circle(20, -58, 2.5, "#C9D6F7")
        + circle(32, -56, 1.8, "#C9D6F7")
        + circle(12, -47, 2, "#C9D6F7")
    )
    return at(
        0, 0, mirrored(side, circle(8, -69, 2, INK)), line("M0-74V-28Q0-10 10 0", "#4A5FA8", 3), turn=14
    )


def clam():
    lid = path(
        "M-14-18L-42-46Q-46-62-30-64Q-26-80-10-76Q0-88 10-76Q26-80 30-64Q46-62 42-46L14-18Z", "#F7A8C0"
    ) + line("M-8-24L-29-60M-3-26L-10-72M3-26L10-72M8-24L29-60", "#E07D9E", 2)
    return (
        lid
        + ellipse(0, -18, 42, 8, "#FFE0E8")
        + glow(0, -30, 30, "#ffffff", 0.8)
        + circle(0, -29, 13, ("#ffffff", "#d9d0ff"))
        + path("M-43-18Q0-6 43-18Q34 2 0 2T-43-18Z", "#E07D9E")
    )


def coral(colour="#F7708A"):
    return line(
        "M0 0V-40Q0-56-8-70M0-18Q-24-22-26-48M-22-32Q-36-34-40-44M0-28Q22-32 24-62M21-42Q34-44 38-54M-2-52Q8-60 8-78",
        colour,
        8,
    )


def gold_coral():
    return coral("#FFB84D")


def kelp():
    return path("M-6 2C-26-26 6-44-12-72Q-14-88-6-100C4-84 14-70 6-48S12-16 2 2Z", "#2FAE85") + path(
        "M6 2C2-20 26-28 18-48Q20-62 28-68C38-44 24-22 14 2ZM-12 2C-30-12-22-30-34-46C-12-38-12-18-4 2Z",
        "#1F8A6E",
    )


def sponges():
    def tube(x, height, colour):
        return path(f"M{x - 5} 1L{x - 9} {-height}H{x + 9}L{x + 5} 1Z", colour) + ellipse(
            x, -height, 9, 3.5, dark(colour, 0.3)
        )

    return tube(-15, 36, "#9A7BE8") + tube(15, 44, "#9A7BE8") + tube(0, 60, "#B69BF7")
