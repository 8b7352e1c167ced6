"""Skies and land for the scenes of journeys and events.

A scene runs from x = -250 to 250 and from y = 0 down to 340; upright pictures show its middle 300. It is a light
and a list of layers, back to front. A layer is markup, which the light tints, or a function of the light.
"""
import math
import random
import re
from dataclasses import dataclass

from palette import *
from svg import *

HALF, HEIGHT = 250, 340


@dataclass(frozen=True)
class Light:
    sky: tuple  # from the top to the horizon
    cast: str = WHITE  # multiplies every colour that does not shine by itself
    stars: int = 0
    cloud: str = WHITE

    def tint(self, markup, strength=1):
        cast = channels(mix(WHITE, self.cast, strength))

        def multiply(match):
            return from_channels(a * b for a, b in zip(channels(match.group()), cast))

        return re.sub(r"#[0-9A-F]{6}\b", multiply, markup)


DAY = Light(("#5DBBF0", "#D8F3FB"))
MORNING = Light(("#8FD8D6", "#FFF4CF"), "#FFFCF2")
GOLDEN = Light(("#FFC35C", "#FFF1C9"), "#FFF4DC", cloud=CREAM)
SUNSET = Light(("#FF8F75", "#FFE9B8"), "#FFEBDD", cloud="#FFE3D6")
DAWN = Light(("#B6A2EE", "#F9BFD0", "#FFEBD2"), "#FBEEF6", cloud="#FFF0F4")
DUSK = Light(("#4B3F9E", "#C56FA8", "#FFB483"), "#D2B4D6", 22, "#E9A0B8")
NIGHT = Light(("#18204D", "#2F4590", "#5F78C0"), "#7787C6", 70, "#5A6DB0")
VIOLET_NIGHT = Light(("#2A2668", "#5B479F", "#B08BD9"), "#9A8CD0", 60, "#8E77C8")
SHALLOWS = Light(("#7FE6E0", "#2FB0C8"))
REEF = Light(("#3FC0E8", "#1E74C4"), "#E6F4FF")
LAGOON = Light(("#9BEBC4", "#1A9C98"), "#EEFFF8")
DEEP = Light(("#1F62B0", "#16245C"), "#8AA2DA")
ABYSS = Light(("#4A3FA8", "#1C1A4D"), "#958CD6")
SPACE = Light(("#10163A", "#27357D"), "#E4E6FF", 110)
NEBULA = Light(("#2A1650", "#7A2F86", "#E0708F"), "#FBE6F6", 90)
GREEN_SPACE = Light(("#0C2340", "#12606E", "#3FB59C"), "#E0F6F4", 90)
RED_SKY = Light(("#52275E", "#D0605A", "#FFB877"), "#FFE9DC", 40)


class Scene:
    """The last layer is the scene's subject."""

    def __init__(self, light, *layers):
        self.light, self.layers = light, layers

    def _draw(self, layer):
        return layer(self.light) if callable(layer) else self.light.tint(layer)

    def setting(self):
        chance = random.Random(len(self.layers))

        def twinkle(i):
            return (
                sparkle(4, CREAM)
                if i % 9 == 0
                else circle(0, 0, chance.uniform(0.6, 1.4), WHITE, chance.uniform(0.4, 1))
            )

        reach = HEIGHT if self.light.stars > 80 else 190
        stars = (
            at(chance.uniform(-HALF, HALF), chance.uniform(0, reach), twinkle(i))
            for i in range(self.light.stars)
        )
        sky = rect(-HALF, 0, 2 * HALF, HEIGHT, self.light.sky[-1]) + rect(
            -HALF, 0, 2 * HALF, 250, self.light.sky
        )
        return group(sky, *stars, *map(self._draw, self.layers[:-1]))

    def subject(self):
        return self._draw(self.layers[-1])

    def draw(self):
        return self.setting() + self.subject()


def put(prop, x, y, scale=1, flip=False):
    """A prop, which takes less of the light's colour than the land so that it stands out."""
    return lambda light: light.tint(at(x, y, prop(), scale=scale, flip=flip), 0.3)


def stand(prop, x, y, scale=1, flip=False):
    """A prop with its shadow on the ground."""
    return lambda light: ellipse(x, y + scale, 38 * scale, 5 * scale, INK, 0.14) + put(
        prop, x, y, scale, flip
    )(light)


def several(prop, *places):
    """A prop at each x, y and scale."""
    return lambda light: light.tint(
        group(*(at(x, y, prop(), scale=scale, flip=x > 0) for x, y, scale in places)), 0.8
    )


def far(markup, haze=0.45):
    """Something so distant that it takes on the colour of the horizon."""
    return lambda light: re.sub(
        r"#[0-9A-F]{6}\b", lambda match: mix(match.group(), light.sky[-1], haze), light.tint(markup)
    )


def sun(x, y, radius=30):
    return (
        lambda _: circle(x, y, radius * 2.1, CREAM, 0.18)
        + circle(x, y, radius * 1.5, CREAM, 0.35)
        + circle(x, y, radius, "#FFE9A0")
    )


def moon(x, y, radius=24):
    craters = at(
        x,
        y,
        circle(-8, -6, 5, "#EBE0BE"),
        circle(8, 7, 6.5, "#EBE0BE"),
        circle(7, -11, 2.6, "#EBE0BE"),
        scale=radius / 24,
    )
    return lambda _: glow(x, y, radius * 3, CREAM, 0.4) + circle(x, y, radius, CREAM) + craters


def crescent(x, y):
    return lambda _: glow(x, y, 60, CREAM, 0.25) + at(
        x, y, path("M-3-22A22 22 0 1 0 22 6A18 18 0 0 1-3-22Z", CREAM)
    )


def clouds(*places):
    shape = "M-34 0A9 9 0 0 1-30-17A13 13 0 0 1-14-22A18 18 0 0 1 19-18A11 11 0 0 1 34-13A7 7 0 0 1 34 0Z"
    return lambda light: group(
        *(at(x, y, path(shape, light.cloud, 0.85), scale=scale, flip=x > 0) for x, y, scale in places)
    )


def rainbow(x, y, radius):
    bands = enumerate(("#F78A8A", "#FFC36B", "#FFEE9A", "#8FDDA8", "#8FB8F5"))
    return lambda _: group(
        *(line(disc(x, y, radius - 8 * i), colour, 8.4) for i, colour in bands), opacity=0.8
    )


def aurora():
    def curtain(colour):
        return (f"{colour}00", f"{colour}B0")

    low = path(
        "M-250 70C-150 10-90 110 10 40S170 30 250-10V80C170 120 110 60 10 130S-150 100-250 160Z",
        curtain("#5df2b8"),
    )
    return (
        path(
            "M-250 0C-120 40-60-30 40-10S180-30 250-20V40C170 60 120 20 40 60S-130 100-250 60Z",
            curtain("#c08bff"),
            0.6,
        )
        + low
    )


def nebula(x, y, colour):
    return lambda _: glow(x, y, 150, colour, 0.5) + glow(x + 70, y + 50, 100, colour, 0.35)


def sunbeams():
    beams = (
        path(f"M{x} 0h{width}L{x * 1.5 + width * 2 - 70} 300h{-width * 2.2}Z", ("#ffffff38", "#ffffff00"))
        for x, width in ((-170, 26), (-90, 40), (-10, 20), (50, 44), (140, 24))
    )
    return group(*beams) + path("M-250 0H250V10" + "q-25 14-50 0" * 10 + "Z", "#ffffff", 0.22)


def specks(count, drawing, top=0, bottom=HEIGHT):
    chance = random.Random(count)
    places = [
        (-HALF + 2 * HALF * (i + chance.random()) / count, chance.uniform(top, bottom)) for i in range(count)
    ]
    return group(
        *(at(x, y, drawing, scale=chance.uniform(0.5, 1.2), turn=chance.uniform(-40, 40)) for x, y in places)
    )


def snowfall():
    return specks(70, circle(0, 0, 2.2, "#ffffff", 0.85))


def bubbles():
    return specks(22, line(disc(0, 0, 4.5), "#ffffff", 1.1, 0.5), 20, 260)


def fireflies():
    return specks(18, glow(0, 0, 10, LAMP, 0.8) + circle(0, 0, 1.5, "#fff6da"), 150, 320)


def drifting(colour):
    """Petals or leaves in the wind."""
    return specks(30, path("M-5 0Q0-5 5 0Q0 5-5 0Z", colour), 20, 320)


def hill(y, colour, swing=14, phase=0):
    """Rolling ground whose crest is near y; with phase 0 it is highest in the middle."""

    def height(x):
        return y + swing * (1 - math.cos(x / 75 + phase)) / 2

    crest = "".join(
        f"Q{x} {height(x):.1f} {x + 12.5} {(height(x) + height(x + 25)) / 2:.1f}"
        for x in range(-275, 276, 25)
    )
    return path(f"M-290 {height(-290):.1f}{crest}V{HEIGHT}H-290Z", (colour, dark(colour, 0.08)))


def dune(x, y, colour):
    """A dune with a sharp crest at x, y and its lee side in shadow."""
    lee = f"M0 0C70 10 130 62 420 90V{HEIGHT}H-60C-40 90 60 70 14 34Q-8 14 0 0Z"
    return at(
        x, y, path(f"M-420 90C-150 70-80 4 0 0L90 60V{HEIGHT}H-420Z", colour), path(lee, dark(colour, 0.11))
    )


def mountains(y, colour, seed=1, snow=False):
    chance, parts = random.Random(seed), []
    for x in chance.sample(range(-240, 241, 80), 7):
        height = chance.uniform(55, 115)
        shape = polygon([(-height * 1.5, height * 1.5), (0, 0), (height * 1.5, height * 1.5)])
        cap = path("M0 0L26 26L14 22L7 31L-2 22L-12 30L-16 23L-26 26Z", WHITE) if snow else ""
        shade = path(
            polygon([(0, 0), (7, 31), (-6, 60), (20, height * 1.5), (height * 1.5, height * 1.5)]), INK, 0.14
        )
        parts.append(at(x + chance.uniform(-15, 15), y - height, path(shape, colour), cap, shade))
    return rect(-HALF, y, 2 * HALF, HEIGHT - y, colour) + group(*parts)


def mesas(y, colour, shift=0):
    mesa = path("M-60 0L-38-26L-34-70H-6L-2-56H22L28-24L56 0Z", colour) + path(
        "M8-56H22L28-24L56 0H14Z", dark(colour, 0.13)
    )
    return group(
        *(
            at(x + shift, y + 1, mesa, scale=scale, flip=x > 0)
            for x, scale in ((-215, 0.8), (-100, 1.15), (20, 0.55), (125, 0.9), (235, 1.2))
        )
    ) + rect(-HALF, y, 2 * HALF, HEIGHT - y, colour)


def treeline(y, colour, seed=1):
    chance = random.Random(seed)

    def spire(x, h):
        return f"M{x - 17} {y + 2}l8 {-h * 0.4}h-4l8 {-h * 0.3}h-3l8 {-h * 0.3}l8 {h * 0.3}h-3l8 {h * 0.3}h-4l8 {h * 0.4}Z"

    return path("".join(spire(x, chance.randint(36, 74)) for x in range(-HALF, HALF + 1, 21)), colour) + rect(
        -HALF, y, 2 * HALF, HEIGHT - y, colour
    )


def water(y, colour="#2FA7B6"):
    glints = specks(20, line("M-9 0H9", WHITE, 1.6, 0.4), y + 6, HEIGHT)
    return rect(-HALF, y, 2 * HALF, HEIGHT - y, (light(colour, 0.22), dark(colour, 0.1))) + re.sub(
        r" rotate\(.*?\)", "", glints
    )


def glitter(x, y):
    """The track of the sun or the moon on water."""
    return group(
        *(
            line(f"M{x - half + 4 * (i % 2)} {y + 6 + 9 * i}h{2 * half}", "#fff1c2", 2.6, 0.75 - 0.1 * i)
            for i, half in enumerate((26, 17, 22, 11, 14, 6))
        )
    )


def waves(y, colour):
    crest = f"M-280 {y}q20-13 40 0" + "t40 0" * 13
    return path(f"{crest}V{HEIGHT}H-280Z", colour) + line(crest, WHITE, 2, 0.35)


def shore(y, colour, flip=False):
    """A tongue of land that comes in from the left."""
    edge = f"M-260 {y - 6}C-120 {y - 12}-40 {y}-10 {y + 30}S40 {HEIGHT - 14} 90 {HEIGHT + 4}"
    return at(
        0, 0, line(edge, WHITE, 9, 0.55), path(f"{edge}H-260Z", (colour, dark(colour, 0.07))), flip=flip
    )


def island(x, y, half, colour):
    return ellipse(x, y + 1, half + 12, 6, WHITE, 0.45) + path(
        f"M{x - half} {y}Q{x} {y - half * 0.55} {x + half} {y}Q{x} {y + 7} {x - half} {y}Z", colour
    )


def pond(x, y, half, colour="#4FC3DD"):
    return (
        ellipse(x, y, half + 6, half * 0.24 + 3, WHITE, 0.4)
        + ellipse(x, y, half, half * 0.24, (colour, dark(colour, 0.14)))
        + line(f"M{x - half / 2} {y}h24M{x + 10} {y + 8}h26", WHITE, 1.6, 0.6)
    )


def trail(x, y, colour, width=1):
    """A path or a stream that winds from x, y to the front."""
    return at(
        x,
        y,
        path(
            f"M-7 0C-40 22 {20 - 16 * width} 34 {-60 * width} 110H{46 * width}C{56 + 10 * width} 36-10 24 7 0Z",
            colour,
        ),
    )


def furrows(y, *colours):
    rows = (
        path(f"M{i * 22} {y}h22.5L{(i + 1) * 70 + 1} {HEIGHT}H{i * 70}Z", colours[i % len(colours)])
        for i in range(-12, 12)
    )
    return group(*rows)


def craters(y, colour):
    crater = ellipse(0, 0, 20, 6, light(colour, 0.25)) + ellipse(0, -0.5, 16, 4, dark(colour, 0.2))
    return hill(y, colour, 26) + group(
        *(
            at(x, y + down, crater, scale=scale)
            for x, down, scale in (
                (-200, 50, 1.2),
                (-108, 44, 0.9),
                (-50, 68, 1.2),
                (96, 60, 1.3),
                (128, 36, 0.6),
                (205, 56, 1),
            )
        )
    )


def flowers(y, *colours):
    blooms = (
        specks(13 + i, around(5, circle(0, -2.6, 2, colour)) + circle(0, 0, 1.4, SUN), y, HEIGHT)
        for i, colour in enumerate(colours)
    )
    return group(*blooms)


def pebbles(y, colour):
    return specks(17, ellipse(0, 0, 3.5, 1.8, colour), y, HEIGHT)
