"""The game's colours, and ways to derive shades from them."""
import colorsys

PAPER, INK, WHITE = "#FBF6EE", "#23304A", "#FFFFFF"
TEAL, TEAL_EDGE = "#12807F", "#0B5F60"
SUN, SUN_EDGE = "#F6B93B", "#D9931A"
CORAL, CORAL_EDGE = "#E8573A", "#B53B23"
LILAC, LILAC_EDGE = "#7566CF", "#54479F"
CREAM, SAND, SAND_EDGE = "#FFF6DA", "#F1E8DA", "#DCCFBB"
ROSE, MINT, SKY, LEAF = "#F2738A", "#55CFA2", "#5DB4EE", "#4FAE62"
WOOD, WOOD_EDGE = "#C98F54", "#8F5B2C"
# A colour written in lower case shines by itself: the light of a scene leaves it as it is.
LAMP = "#ffd873"


def channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def from_channels(values):
    return "#" + "".join(f"{round(255 * value):02X}" for value in values)


def mix(first, second, amount):
    return from_channels(a + (b - a) * amount for a, b in zip(channels(first), channels(second)))


def light(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def dark(colour, amount=0.2):
    """Darker without turning grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    if hue < 0.2:  # A darker yellow looks green unless it leans to orange.
        hue = max(0, hue - 0.08 * amount)
    return from_channels(
        colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + amount * 0.3)), value * (1 - amount))
    )


def brightness(colour):
    red, green, blue = channels(colour)
    return 0.3 * red + 0.59 * green + 0.11 * blue
