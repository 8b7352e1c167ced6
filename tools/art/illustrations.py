"""The pictures at the top of dialogs and on the daily challenge's card, 120 units wide around the origin."""
import emblems
from brand import GOLD, PLAIN, RED, VIOLET, tile
from icons import STROKED
from palette import *
from svg import *
from trophies import cup

MIST = "#DDF1EE"


def twinkles(colour=SUN):
    return (
        at(-47, -36, sparkle(7, colour))
        + at(48, -40, sparkle(5, colour))
        + at(50, 30, sparkle(6, colour))
        + circle(-50, 28, 2.2, colour)
    )


def on_disc(colour, *parts):
    return circle(0, 0, 52, colour) + twinkles() + group(*parts)


SIGNS = STROKED | {"retry": "M9 3A9.5 9.5 0 1 1 8-5M9.5-10.5V-4H3"}


def token(x, y, icon, colour):
    return at(
        x,
        y,
        circle(0, 2, 16, dark(colour, 0.25)),
        circle(0, 0, 16, colour),
        at(0, 0, line(SIGNS[icon], WHITE, 4), scale=0.8),
    )


def gold_star(radius):
    return (
        at(0, radius * 0.09, star(radius, SUN_EDGE))
        + star(radius, SUN)
        + at(0, 0, star(radius * 0.55, "#FFD67E"))
    )


def trophy():
    return cup(star(14, CREAM))


def medal():
    straps = path("M-30-52H-10L10-8H-8Z", TEAL) + path("M30-52H10L-10-8H8Z", CORAL)
    return (
        straps
        + circle(0, 21, 32, SUN_EDGE)
        + circle(0, 18, 32, SUN)
        + circle(0, 18, 24, SUN_EDGE, 0.5)
        + at(0, 19, star(18, CREAM))
    )


def podium():
    steps = [("2", -31, 4, LILAC), ("3", 31, 14, CORAL), ("1", 0, -10, TEAL)]
    blocks = (
        rect(x - 16, y, 32, 42 - y, colour, 5) + at(x, y + 14, letter(place, 14, WHITE))
        for place, x, y, colour in steps
    )
    return on_disc(MIST, *blocks, rect(-52, 39, 104, 6, INK, 3), at(0, -30, gold_star(19)))


def calendar():
    days = [
        at(-21 + 21 * (i % 3), 3 + 19 * (i // 3), star(8.5, SUN) if i < 4 else circle(0, 0, 5, SAND_EDGE))
        for i in range(6)
    ]
    page = (
        rect(-38, -30, 76, 72, SAND_EDGE, 10)
        + rect(-38, -34, 76, 72, WHITE, 10)
        + path("M-38-13V-24A10 10 0 0 1-28-34H28A10 10 0 0 1 38-24V-13Z", CORAL)
    )
    return on_disc("#FFF0C9", page, line("M-19-40V-28M19-40V-28", INK, 5), *days)


def person(colour, skin, hair):
    face = (
        circle(0, -16, 14, hair)
        + ellipse(0, -11, 11.5, 11, skin)
        + path("M-13-14Q-2-15 4-22Q7-15 13-14Q10-28 0-28T-13-14Z", hair)
    )
    return (
        path("M-20 28V22C-20-4 20-4 20 22V28Z", colour)
        + face
        + mirrored(circle(4.5, -11, 1.3, INK))
        + line("M-3-6Q0-3 3-6", INK, 1.2)
    )


def friends():
    sides = at(-29, 8, person(LILAC, "#B9784E", INK), scale=0.88), at(
        29, 8, person(CORAL, "#FBD5B5", SUN_EDGE), scale=0.88
    )
    return on_disc(
        MIST,
        *sides,
        at(0, 14, person(TEAL, "#EDB68A", "#6B3F26")),
        at(0, -34, emblems.heart(ROSE, WHITE), scale=0.6),
    )


def envelope():
    return at(
        0,
        0,
        rect(-39, -24, 78, 56, SAND_EDGE, 9),
        rect(-39, -28, 78, 56, WHITE, 9),
        line("M-31-19L0 6L31-19", SUN, 4.5),
        circle(0, 6, 9, CORAL),
        turn=-8,
    )


def gift():
    bow = mirrored(line("M0-20C-34-20-20-54 0-20", SUN, 6))
    return (
        bow
        + rect(-30, -6, 60, 44, CORAL, 5)
        + rect(-30, -6, 60, 7, CORAL_EDGE)
        + rect(-35, -20, 70, 17, "#F37458", 5)
        + rect(-6, -20, 12, 58, SUN)
    )


def cloud():
    outline = "M-26 22A18 18 0 0 1-27-14A26 26 0 0 1 22-16A19 19 0 0 1 26 22Z"
    return at(0, 4, path(outline, "#B5D6E8")) + path(outline, WHITE)


def padlock():
    body = rect(-29, -6, 58, 46, SUN_EDGE, 11) + rect(-29, -10, 58, 46, SUN, 11)
    return (
        line("M-17-6V-20A17 17 0 0 1 17-20V-6", "#8792AB", 8)
        + body
        + circle(0, 8, 6.5, INK)
        + line("M0 10V21", INK, 5.5)
    )


def hourglass():
    glass = "M-22-34H22C22-10 5-8 5 0S22 10 22 34H-22C-22 10-5 8-5 0S-22-10-22-34Z"
    sand = clipped(glass, path("M-22-17H22V-2H-22ZM-24 34Q0 4 24 34Z", SUN), line("M0-2V22", SUN, 2))
    return path(glass, WHITE) + sand + rect(-29, -41, 58, 9, LILAC, 4.5) + rect(-29, 32, 58, 9, LILAC, 4.5)


def signpost():
    board = soft("M-32-32H24L38-18L24-4H-32Z", TEAL, 4) + group(
        *(circle(x, -18, 3.5, WHITE) for x in (-13, 0, 13))
    )
    return (
        rect(-4, -42, 8, 84, WOOD_EDGE, 3)
        + board
        + soft("M28 6H-20L-30 15L-20 24H28Z", SUN, 4)
        + ellipse(0, 43, 26, 5, LEAF)
    )


def pair(first, second):
    return at(-21, -8, tile(*first), turn=-10, scale=0.92) + at(21, 0, tile(*second), turn=9, scale=0.92)


def pictures():
    drawings = {
        "trophy": trophy(),
        "star": at(0, 2, gold_star(54)),
        "medal": medal(),
        "podium": podium(),
        "calendar": calendar(),
        "rate": on_disc(
            "#FFF0C9",
            at(-33, 14, gold_star(20), turn=-15),
            at(33, 14, gold_star(20), turn=15),
            at(0, -3, gold_star(32)),
        ),
        "group": friends(),
        "revive": on_disc(
            "#FFE3D6", at(0, 0, emblems.heart(CORAL, WHITE), scale=2.1), token(28, 26, "add", TEAL)
        ),
        "no_moves": circle(0, 0, 52, "#FFE3D6")
        + pair(("4", PLAIN), ("7", VIOLET))
        + token(0, 31, "close", CORAL),
        "new_game": on_disc(MIST, pair(("1", GOLD), ("9", RED)), token(0, 31, "retry", TEAL)),
        "help": on_disc(WHITE, pair(("3", GOLD), ("7", RED)), token(0, 31, "check", TEAL)),
        "feedback": on_disc("#FFF0C9", envelope()),
        "gift": on_disc(MIST, gift()),
        "download": on_disc("#D3EEFB", cloud(), token(0, 24, "download", TEAL)),
        "locked": on_disc("#EEEAFE", padlock()),
        "coming_soon": on_disc(MIST, signpost()),
        "hourglass": on_disc("#EEEAFE", hourglass()),
    }
    for name, drawing in drawings.items():
        yield f"illustrations/{name}", centred(600, 120, drawing)
    card = (
        rect(-89, -68, 178, 136, ("#FFD67E", "#FFEFCB")),
        circle(0, 4, 54, WHITE, 0.4),
        at(0, 0, twinkles(WHITE), scale=1.3),
    )
    yield "cards/daily", picture(534, 408, *card, at(0, 6, trophy(), scale=0.88), view=(-89, -68, 178, 136))
