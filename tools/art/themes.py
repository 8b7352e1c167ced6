"""The board's themes: their digits, blocks, frames and backgrounds, and the files that list them."""
import random
from dataclasses import dataclass
from typing import Callable

from palette import *
from svg import *
from tiles import FACE_Y, WHOLE, cell, raised

SCREEN, BOARD = (414, 896), (1218, 1356)
DIGIT_HEIGHTS = {"sans": 22, "heavy": 22.5, "serif": 23.5}
SUITS = ("#B3261E", "#17489B", "#0C6338")
# The board enlarges the digit on a gem by this much more in the mahjong theme.
MAHJONG_GEM_ZOOM = 1.2 / 0.85
# A tile's face less half the ring's width all round, so that a selected tile is no bigger than others.
RING_WIDTH = 2.5
RING = box(-21, -21.25, 42, 40, 8.25)


def scattered(count, *drawings):
    """Ornaments above and below the board."""
    chance = random.Random(count)
    places = [
        ((i + chance.random()) * 414 / count, chance.uniform(*((10, 215) if i % 2 else (700, 885))))
        for i in range(count)
    ]
    return group(
        *(
            at(x, y, chance.choice(drawings), scale=chance.uniform(0.6, 1.3), turn=chance.uniform(0, 360))
            for x, y in places
        )
    )


def swell(y, step, height, colour, opacity):
    return path(
        f"M{-step / 2} {y}q{step / 2} {-height} {step} 0" + f"t{step} 0" * int(414 / step + 1) + "V896H-99Z",
        colour,
        opacity,
    )


def stars():
    return scattered(
        44, circle(0, 0, 1, WHITE, 0.5), circle(0, 0, 1.3, "#B9AEFF", 0.5), sparkle(4, CREAM, 0.5)
    ) + swell(850, 190, 46, "#0B1024", 0.6)


def waves():
    bubbles = scattered(16, line(disc(0, 0, 7), WHITE, 1.6, 0.8), circle(0, 0, 4, WHITE, 0.6))
    return bubbles + "".join(swell(806 + 26 * i, 70 + 17 * i, 18, "#3FA9D6", 0.16) for i in range(3))


def leaves():
    leaf = path("M0-14Q13-2 0 14Q-13-2 0-14Z", "#8DBF78", 0.3) + line("M0-8V19", "#8DBF78", 1.2, 0.5)
    return scattered(18, leaf) + swell(830, 230, 50, "#8DBF78", 0.25) + swell(860, 150, -36, "#6BA862", 0.25)


def petals():
    flower = around(5, ellipse(0, -8, 5.5, 7.5, "#FFFBFC")) + circle(0, 0, 3.2, "#F8C0CF")
    return scattered(26, flower, path("M0-7Q8 0 0 8Q-8 0 0-7Z", "#F5A9BE", 0.4))


def bamboo():
    joints = "".join(rect(-6, y, 12, 70, "#7FB891", 4) for y in range(-40, 900, 73))
    sprays = "".join(
        at(0, y, path("M0 0Q24-18 52-10Q26 2 0 0ZM0 0Q28 2 44 22Q16 18 0 0Z", "#7FB891"))
        for y in (105, 178, 762, 835)
    )
    return group(at(14, 0, joints, sprays), at(400, 30, joints, sprays, flip=True), opacity=0.24)


@dataclass(frozen=True)
class Theme:
    name: str
    face: str  # of the digits
    accent: str
    ink: str
    cleared: str
    tile: tuple  # face and edge
    selected: tuple  # face, edge and ring; `ink` has to stand out on this face as well
    board: tuple  # panel and empty cell
    screen: tuple  # from top to bottom
    ornaments: Callable = group
    title: str = ""

    @property
    def folder(self):
        return f"themes/{self.name.lower()}"


THEMES = (
    Theme(
        "Paper",
        "sans",
        TEAL,
        INK,
        "#C2B49E",
        (WHITE, SAND_EDGE),
        ("#8FD1CA", TEAL, TEAL),
        (SAND, "#F7F0E5"),
        (PAPER, PAPER),
    ),
    Theme(
        "Midnight",
        "sans",
        "#39357F",
        "#F4F2FF",
        "#566186",
        ("#39446B", "#11172C"),
        ("#5546B8", "#352A80", "#A99BFF"),
        ("#1A2140", "#212A4C"),
        ("#10162D", "#232452"),
        stars,
    ),
    Theme(
        "Ocean",
        "heavy",
        "#1B76B0",
        "#0E3D63",
        "#8DB7CF",
        (WHITE, "#9CCBE3"),
        ("#8CC6EC", "#1B76B0", "#1B76B0"),
        ("#C9E6F4", "#D9EEF8"),
        ("#EDF8FD", "#D3EDF9"),
        waves,
    ),
    Theme(
        "Mahjong",
        "mahjong",
        "#17694A",
        WHITE,
        "#5FA083",
        ("#FFFBEC", "#D9A441"),
        ("#FFD96B", "#C9791A", "#C9791A"),
        ("#185C43", "#1F6A4E"),
        ("#F6F3E2", "#E4EDD6"),
        bamboo,
        "#124533",
    ),
    Theme(
        "Meadow",
        "serif",
        "#3F7D3A",
        "#24421F",
        "#A3B78C",
        ("#FFFEF3", "#BCCB9A"),
        ("#A4CF92", "#3F7D3A", "#3F7D3A"),
        ("#DCE7C4", "#E7EFD5"),
        ("#F6F9EA", "#E8F2D6"),
        leaves,
    ),
    Theme(
        "Blossom",
        "heavy",
        "#C23D6B",
        "#64203F",
        "#D5A5B5",
        (WHITE, "#EBB7C6"),
        ("#F2A0BC", "#C23D6B", "#C23D6B"),
        ("#F7DAE2", "#FBE6EC"),
        ("#FFF1F4", "#FDE2EA"),
        petals,
    ),
)


def digit(number, face, zoom=1):
    return cell(at(0, FACE_Y, letter(str(number), DIGIT_HEIGHTS[face] * zoom, WHITE, face)))


def mahjong_digit(number, colour):
    """A numeral over as many pips. In play it has its suit's colour, which a white tint leaves alone."""
    pips = group(*(circle((i - (number - 1) / 2) * 3.7, 14, 1.5, colour) for i in range(number)))
    return cell(at(0, -4.5, letter(str(number), 23, colour, "serif")), pips)


def digit_sets():
    for number in range(10):
        for face in DIGIT_HEIGHTS:
            yield f"digits/{face}/{number}", digit(number, face)
        yield f"digits/mahjong/{number}", mahjong_digit(number, SUITS[number % 3])
        yield f"digits/mahjong_cleared/{number}", digit(number, "serif")
        yield f"digits/mahjong_gem/{number}", digit(number, "serif", 0.9 / MAHJONG_GEM_ZOOM)


def theme_pictures(theme):
    (face, edge), (chosen, chosen_edge, ring), (panel, empty) = theme.tile, theme.selected, theme.board
    width, height = BOARD
    yield "block", cell(raised(face, edge))
    yield "block_selected", cell(raised(chosen, chosen_edge), line(RING, ring, RING_WIDTH))
    yield "frame", cell(path(WHOLE, empty))
    yield "board", picture(width, height, rect(0, 0, width, height, panel, 48))
    yield "background", picture(
        1242, 2688, rect(0, 0, *SCREEN, theme.screen), theme.ornaments(), view=(0, 0, *SCREEN)
    )
    yield "icon", centred(132, 44, circle(0, 0, 21, theme.accent), circle(0, 0, 17.5, WHITE))


def pictures():
    yield from digit_sets()
    yield "themes/clear", picture(16, 16)
    for theme in THEMES:
        for name, markup in theme_pictures(theme):
            yield f"{theme.folder}/{name}", markup


def documents():
    for theme in THEMES:
        suffixes = ("", "_cleared", "_gem") if theme.face == "mahjong" else ("", "", "")
        active, cleared, on_gem = (
            [f"digits/{theme.face}{suffix}/{number}" for number in range(10)] for suffix in suffixes
        )
        yield theme.folder, {
            "ThemeName": theme.name,
            "NameTerm": f"TXT_THEME_NAME_{theme.name.upper()}",
            "Type": "Free" if theme is THEMES[0] else "Reward",
            "ThemeIcon": f"{theme.folder}/icon",
            "ThemeNumberIcons": active,
            "ThemeNumberInActiveIcons": cleared,
            "ThemeNumberGemIcons": on_gem,
            "BlockNormal": f"{theme.folder}/block",
            "BlockSelected": f"{theme.folder}/block_selected",
            "FrameBlock": f"{theme.folder}/frame",
            "ThemeNumberColor": theme.ink,
            "ThemeNumberColorSelected": theme.cleared,
            "ThemeTitleColor": theme.title or theme.ink,
            "BoardDarkBackground": "themes/clear",
            "BorderBackground": f"{theme.folder}/board",
            "ThemeBackground": f"{theme.folder}/background",
        }
