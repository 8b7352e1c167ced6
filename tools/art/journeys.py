"""The pictures of the journeys and events in places/, and the files that list them."""
import badges
import gems
import tiles
from palette import *
from places import EVENTS, JOURNEYS
from props import fence
from scenery import HEIGHT
from svg import *


def framed(width, height, radius, markup):
    """The middle of a scene, as high as the picture, with rounded corners."""
    span = HEIGHT * width / height
    body = clipped(box(-span / 2, 0, span, HEIGHT, radius * HEIGHT / height), markup) if radius else markup
    return picture(width, height, body, view=(-span / 2, 0, span, HEIGHT))


def gate(scene):
    arch = "M-100 100A100 100 0 0 1 100 100V320A20 20 0 0 1 80 340H-80A20 20 0 0 1-100 320Z"
    return framed(400, 680, 0, clipped(arch, scene.draw()))


def closed_gate(place):
    doors = mirrored(
        path("M1 150Q60 150 104 196V340H1Z", place.colour),
        line("M22 160V340M44 164V340M66 174V340M88 190V340", dark(place.colour, 0.25), 2),
        line("M6 216H100M6 306H100", SUN, 6),
        line(disc(18, 262, 9), SUN, 3.5),
        at(160, 340, fence(), scale=1.6),
        rect(102, 170, 24, 170, CREAM, 3),
        rect(97, 162, 34, 12, SAND_EDGE, 4),
        at(114, 164, place.decorations[0](), scale=0.6),
    )
    return framed(900, 760, 52, place.scenes[place.cover].setting() + doors)


def place_pictures(place):
    cover = place.scenes[place.cover]
    for index, scene in enumerate(place.scenes):
        yield f"scene_{index:02}", framed(600, 680, 52, scene.draw())
    yield "announcement", framed(900, 620, 52, cover.draw())
    yield "card", framed(534, 408, 0, cover.setting())
    yield "card_subject", framed(534, 408, 0, cover.subject())
    yield "gate", gate(place.scenes[place.gate])
    for index, (prop, background) in enumerate(place.badges):
        yield f"badge_{index}", badges.badge(
            place.outline, prop, background, place.colour, index == len(place.badges) - 1
        )
    yield "badge_slot", badges.slot(place.outline)
    yield "badge_fill", badges.fill(place.outline)
    yield "marker_completed", badges.completed_marker(place.colour)
    for index, (pattern, colour) in enumerate(place.obstacles):
        yield f"obstacle_{index}", tiles.obstacle(pattern, colour)


def event_pictures(place):
    pale, tinted = mix(PAPER, place.tint, 0.2), place.tint
    ornament = without_glow(place.decorations[0]())
    for index, prop in enumerate(place.decorations):
        yield f"decoration_{index}", picture(200, 200, without_glow(prop()), view=(-54, -104, 108, 108))
    yield "award_holder", picture(
        1122,
        380,
        rect(0, 0, 1122, 380, (place.colour, dark(place.colour, 0.3)), 56),
        line(box(16, 16, 1090, 348, 42), SUN, 3, 0.5),
    )
    yield "link", picture(
        340,
        28,
        rect(0, 0, 340, 28, mix(PAPER, place.colour, 0.28), 14),
        line("M20 14H320", WHITE, 8, 0.7, "0.1 30"),
    )
    hills = path("M0 1330Q300 1220 620 1330T1242 1300V1500H0Z", place.colour, 0.06) + path(
        "M0 1420Q380 1500 760 1400T1242 1410V1500H0Z", place.colour, 0.08
    )
    twinkles = (at(70 + i * 137, 60 + i * 53 % 130, sparkle(12 + i * 7 % 14, WHITE)) for i in range(9))
    yield "background", picture(1242, 1500, rect(0, 0, 1242, 1500, (tinted, pale, tinted)), hills, *twinkles)
    corners = (at(x, y, sparkle(20, SUN)) for x in (76, 974) for y in (76, 1484))
    yield "popup", picture(
        1050,
        1560,
        rect(0, 0, 1050, 1560, (tinted, pale, pale, pale), 72),
        line(box(22, 22, 1006, 1516, 54), place.colour, 4, 0.25),
        *corners,
    )
    yield "fence", picture(
        400, 200, fence(WOOD), mirrored(at(35, 0, ornament, scale=0.36)), view=(-54, -52, 108, 54)
    )
    yield "gate_closed", closed_gate(place)


def folder(place):
    return f"{'events' if place in EVENTS else 'journeys'}/{place.name}"


def pictures():
    yield "journeys/marker_normal", badges.normal_marker()
    yield "journeys/marker_current", badges.current_marker()
    for place in JOURNEYS + EVENTS:
        for name, markup in (*place_pictures(place), *(event_pictures(place) if place in EVENTS else ())):
            yield f"{folder(place)}/{name}", markup
        for description in place.gems:
            yield gems.name(description), tiles.cell(gems.gem(description))


def documents():
    for place in JOURNEYS + EVENTS:
        here = folder(place)
        badge_set = {
            "sprBadgeEmpty": [f"{here}/badge_{index}" for index in range(len(place.badges))],
            "sprBadgeSlot": [f"{here}/badge_slot"],
            "sprBadgeFill": [f"{here}/badge_fill"],
        }
        if place in EVENTS:
            yield f"{here}/badges", badge_set
        yield f"{here}/art", {
            "unlockingThemeImage": f"{here}/announcement",
            "gateDecorImage": f"{here}/gate",
            "themeImages": [f"{here}/scene_{index:02}" for index in range(len(place.scenes))],
            "gemSet": gems.gem_set(place.gems),
            **badge_set,
            "sprSetLevelIndicator": {
                "sprLevelNormal": "journeys/marker_normal",
                "sprLevelCurrent": "journeys/marker_current",
                "sprLevelCompleted": f"{here}/marker_completed",
            },
            "JourneyShortcutAsset": {
                "TopBG": f"{here}/card",
                "CustomPicture": f"{here}/card_subject",
                "TextColor": INK,
                "OutlineColor": WHITE,
                "CustomPosPicture": [0, 0],
            },
        }
