"""The few SVG shapes that all pictures are made of. Every function answers a piece of markup."""
import json
import math
import re
import zlib
from pathlib import Path

OUTLINES = json.loads(Path(__file__).with_name("outlines.json").read_text())
CAP_HEIGHT = 72.5
DEFINITION = re.compile(r"<defs>(.*?)</defs>")


def n(value):
    """A number as short text."""
    return f"{round(value, 2) + 0:g}"


def _paint(fill):
    """Fill attributes and the definitions they need; a tuple of colours is a gradient from top to bottom."""
    if isinstance(fill, str):
        return f'fill="{fill}"', ""
    name = _name("g", fill)
    stops = "".join(f'<stop offset="{n(i / (len(fill) - 1))}" stop-color="{c}"/>' for i, c in enumerate(fill))
    return (
        f'fill="url(#{name})"',
        f'<defs><linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient></defs>',
    )


def _name(prefix, content):
    return f"{prefix}{zlib.crc32(repr(content).encode()):x}"


def _shape(start, fill, opacity, fading="fill-opacity"):
    """Plain "opacity" costs the rasteriser a layer of its own, so a shape fades only its fill or its stroke."""
    attributes, definitions = _paint(fill)
    if opacity != 1:
        attributes += f' {fading}="{n(opacity)}"'
    return f"{definitions}<{start} {attributes}/>"


def _data(d):
    return re.sub(r"-?\d+\.\d{3,}(e-?\d+)?", lambda match: n(float(match.group())), d)


def rect(x, y, width, height, fill, radius=0, opacity=1):
    corner = f' rx="{n(radius)}"' if radius else ""
    return _shape(
        f'rect x="{n(x)}" y="{n(y)}" width="{n(width)}" height="{n(height)}"{corner}', fill, opacity
    )


def circle(x, y, radius, fill, opacity=1):
    return _shape(f'circle cx="{n(x)}" cy="{n(y)}" r="{n(radius)}"', fill, opacity)


def ellipse(x, y, rx, ry, fill, opacity=1):
    return _shape(f'ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}"', fill, opacity)


def path(d, fill, opacity=1):
    return _shape(f'path d="{_data(d)}"', fill, opacity)


def line(d, colour, width, opacity=1, dash=None, fill="none"):
    """A stroke with round ends and joints."""
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    start = f'path d="{_data(d)}" stroke="{colour}" stroke-width="{n(width)}"{dashes}'
    return _shape(start, fill, opacity, "stroke-opacity" if fill == "none" else "opacity")


def soft(d, fill, rounding, opacity=1):
    """A filled shape with its corners rounded (and grown by half of `rounding`)."""
    return line(d, fill, rounding, opacity, fill=fill)


def glow(x, y, radius, colour, opacity=1):
    """A light that fades outwards; far cheaper to rasterise than a blur."""
    name = _name("r", colour)
    stops = "".join(
        f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>'
        for at, alpha in ((0, 1), (0.35, 0.55), (0.7, 0.14), (1, 0))
    )
    return f'<defs><radialGradient id="{name}">{stops}</radialGradient></defs>' + circle(
        x, y, radius, f"url(#{name})", opacity
    )


def without_glow(markup):
    """For a picture so tight that its edges would cut the light off."""
    return re.sub(r"<circle[^>]*url\(#r[^>]*>", "", markup)


def group(*parts, opacity=1):
    body = "".join(parts)
    return body if opacity == 1 else f'<g opacity="{n(opacity)}">{body}</g>'


def at(x, y, *parts, scale=1, turn=0, flip=False, squash=1, opacity=1):
    """The parts, which are drawn around their own origin, placed at x, y."""
    transform = f"translate({n(x)} {n(y)})" + (f" rotate({n(turn)})" if turn else "")
    if scale != 1 or flip or squash != 1:
        transform += f" scale({round(-scale if flip else scale, 3):g} {round(scale * squash, 3):g})"
    return group(f'<g transform="{transform}">{"".join(parts)}</g>', opacity=opacity)


def mirrored(*parts):
    """The parts and their mirror image about x = 0."""
    return group(*parts) + at(0, 0, *parts, flip=True)


def around(count, *parts, start=0):
    """The parts, repeated evenly around the origin."""
    return "".join(at(0, 0, *parts, turn=start + 360 * i / count) for i in range(count))


def clipped(d, *parts):
    name = _name("c", d)
    definition = f'<defs><clipPath id="{name}"><path d="{_data(d)}"/></clipPath></defs>'
    return f'{definition}<g clip-path="url(#{name})">{"".join(parts)}</g>'


def polygon(points):
    return "M" + "L".join(f"{n(x)} {n(y)}" for x, y in points) + "Z"


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def regular(sides, radius, start=0):
    return [polar(radius, start + 360 * i / sides) for i in range(sides)]


def star_points(tips, outer, inner):
    return [polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)]


def disc(x, y, r):
    """Path data of a circle."""
    return f"M{n(x - r)} {n(y)}a{n(r)} {n(r)} 0 1 0 {n(2 * r)} 0a{n(r)} {n(r)} 0 1 0 {n(-2 * r)} 0Z"


def box(x, y, width, height, r):
    """Path data of a rounded rectangle."""
    w, h, arc = n(width - 2 * r), n(height - 2 * r), f"a{n(r)} {n(r)} 0 0 1 "
    r = n(r)
    return f"M{n(x + float(r))} {n(y)}h{w}{arc}{r} {r}v{h}{arc}-{r} {r}h-{w}{arc}-{r} -{r}v-{h}{arc}{r} -{r}Z"


def star(radius, fill, opacity=1):
    return soft(polygon(star_points(5, radius * 0.88, radius * 0.44)), fill, radius * 0.24, opacity)


def sparkle(radius, fill, opacity=1):
    r, k = radius, radius * 0.14
    return path(f"M0 {-r}Q{k} {-k} {r} 0Q{k} {k} 0 {r}Q{-k} {k} {-r} 0Q{-k} {-k} 0 {-r}Z", fill, opacity)


def letter(character, height, fill, face="sans"):
    """A letter or digit of that height, centred on the origin."""
    return at(0, height / 2, path(OUTLINES[face][character], fill), scale=height / CAP_HEIGHT)


def picture(width, height, *parts, view=None):
    """A whole file. `view` is the part of the plane that it shows, by default 0, 0, width, height."""
    body = "".join(parts)
    definitions = "".join(dict.fromkeys(DEFINITION.findall(body)))
    view = " ".join(map(n, view or (0, 0, width, height)))
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}"'
    head += ' stroke-linecap="round" stroke-linejoin="round">\n'
    return (
        head
        + (f"<defs>{definitions}</defs>\n" if definitions else "")
        + DEFINITION.sub("", body)
        + "\n</svg>\n"
    )


def centred(size, span, *parts):
    """A square file of `size` pixels that shows `span` units around the origin."""
    return picture(size, size, *parts, view=(-span / 2, -span / 2, span, span))
