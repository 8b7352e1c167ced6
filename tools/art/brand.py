"""The logo, the application's icon and the backdrop of the home screen."""
import random

from palette import *
from svg import *

PLAIN, GREEN, GOLD = (WHITE, SAND_EDGE, INK), (TEAL, TEAL_EDGE, WHITE), (SUN, SUN_EDGE, INK)
RED, VIOLET = (CORAL, CORAL_EDGE, WHITE), (LILAC, LILAC_EDGE, WHITE)
LOGO = zip("TESSALY", (GREEN, PLAIN, GOLD, PLAIN, RED, PLAIN, VIOLET), (-5, 4, -2, 3, -4, 2, -3))


def tile(character, colours):
    """A raised tile, 46 wide, around the origin."""
    face, edge, ink = colours
    return (
        rect(-23, -20, 46, 44, edge, 10)
        + rect(-23, -24, 46, 44, face, 10)
        + at(0, -2, letter(character, 23, ink))
    )


def app_icon():
    tiles = [("3", GOLD, -1, -1, -5), ("8", PLAIN, 1, -1, 4), ("2", PLAIN, -1, 1, 3), ("7", RED, 1, 1, -4)]
    return group(
        rect(-64, -64, 128, 128, ("#1A9C98", TEAL_EDGE), 29),
        line("M-25-25L25 25", CREAM, 7),
        *(
            at(25 * x, 25 * y, tile(digit, colours), scale=0.95, turn=turn)
            for digit, colours, x, y, turn in tiles
        ),
    )


def backdrop():
    chance = random.Random(4)
    spots = [
        (x + chance.uniform(-130, 130), y + chance.uniform(-130, 130))
        for y in range(120, 2688, 410)
        for x in (170, 620, 1070)
    ]
    square = rect(-54, -54, 108, 108, "#F6EFE3", 27)
    return group(
        *(at(x, y, square, scale=chance.uniform(0.6, 1.4), turn=chance.uniform(0, 90)) for x, y in spots)
    )


def pictures():
    placed = []
    for index, (character, colours, turn) in enumerate(LOGO):
        placed.append(at(30 + 50 * index, 28 if index % 2 else 36, tile(character, colours), turn=turn))
    yield "logo", picture(1080, 192, *placed, view=(0, 0, 360, 64))
    yield "app_icon", centred(512, 128, app_icon())
    yield "backgrounds/home", picture(1242, 2688, rect(0, 0, 1242, 2688, PAPER), backdrop())
