"""Small two-coloured signs, about 40 units wide around the origin, for trophies and illustrations."""
from svg import *


def snowflake(main, detail):
    return around(6, line("M0 0V-19M-5-16L0-11L5-16", main, 3.2)) + circle(0, 0, 3.5, detail)


def heart(main, detail):
    return soft("M0 16C-30-2-15-26 0-9C15-26 30-2 0 16Z", main, 2) + line("M-12-3Q-13-9-8-9", detail, 2.5)


def clover(main, detail):
    return around(4, path("M0 0C-20-12-7-27 0-16C7-27 20-12 0 0Z", main), start=45) + around(
        4, line("M0-3V-10", detail, 1.5), start=45
    )


def umbrella(main, detail):
    canopy = "M-20 1A20 20 0 0 1 20 1Q13-4 6.7 1Q0-4-6.7 1Q-13-4-20 1Z"
    return (
        line("M0-2V14A4.5 4.5 0 0 1-9 14", main, 3)
        + path(canopy, main)
        + line("M-6-3Q-6-12 0-17Q6-12 6-3", detail, 1.5)
    )


def flower(main, detail):
    return around(5, ellipse(0, -11, 7.5, 9, main)) + circle(0, 0, 5.5, detail)


def sun(main, detail):
    return (
        around(8, line("M0-14.5V-19", main, 3.4))
        + circle(0, 0, 10, main)
        + line("M-4 2Q0 6 4 2", detail, 1.8)
    )


def sail(main, detail):
    return soft("M2-19L17 6H2ZM-3-12V6H-15ZM-18 11H18L12 18H-12Z", main, 1.5) + line("M5-1H10", detail, 2)


def shell(main, detail):
    fan = "M-7 17L-6 11L-20-1Q-22-10-14-11Q-12-19-5-16Q0-22 5-16Q12-19 14-11Q22-10 20-1L6 11L7 17Z"
    return soft(fan, main, 1) + line("M-4 7L-12-7M-1.2 6L-4-11M1.2 6L4-11M4 7L12-7", detail, 1.5)


def apple(main, detail):
    body = "M0-8C20-19 24 12 7 19Q0 16-7 19C-24 12-20-19 0-8ZM0-11Q1-21 11-20Q10-11 0-11Z"
    return path(body, main) + line("M-11 3Q-12-3-8-4", detail, 2.4)


def leaf(main, detail):
    maple = (
        "M0-20L5-11L10-13L8-2L15-7L15-3L20-3L16 5L18 8L2 12H-2L-18 8L-16 5L-20-3H-15V-7L-8-2L-10-13L-5-11Z"
    )
    return (
        soft(maple, main, 1.5) + line("M0 10V20", main, 2.6) + line("M0 8V-8M0 8L9 3M0 8L-9 3", detail, 1.4)
    )


def moon(main, detail):
    return (
        soft("M-3-18A18 18 0 1 0 18 5A15 15 0 0 1-3-18Z", main, 1)
        + at(10, -9, sparkle(8, main))
        + circle(-8, 6, 2.2, detail)
    )


def fir(main, detail):
    tree = "M0-20L10-7H5L14 4H8L18 14H3V19H-3V14H-18L-8 4H-14L-5-7H-10Z"
    return (
        soft(tree, main, 1.5) + circle(1, -4, 2, detail) + circle(-4, 4, 2, detail) + circle(6, 9, 2, detail)
    )


MONTHS = (snowflake, heart, clover, umbrella, flower, sun, sail, shell, apple, leaf, moon, fir)
