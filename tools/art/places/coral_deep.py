"""The sea from the reef down to the deep."""
from props import *
from scenery import *
from tiles import bricks, planks, stone

from .place import Place

BED, RIDGE = "#F3DDA6", "#1F6FA8"


def sea(light, phase, *layers):
    """A scene over the sea bed."""
    floor = (
        far(hill(206, RIDGE, 60, phase), 0.65),
        far(hill(250, RIDGE, 36, phase + 2), 0.35),
        hill(292, BED, 16, phase),
        pebbles(312, "#D9B97A"),
    )
    return Scene(light, sunbeams(), *floor, bubbles(), *layers)


SCENES = (
    sea(
        SHALLOWS,
        1,
        put(shoal, 90, 120, 0.8),
        several(kelp, (-134, 318, 1.6), (200, 320, 1.8)),
        put(coral, 100, 322, 1.3),
        put(sponges, -80, 324, 0.9),
        put(gold_coral, -200, 322, 1.1),
        put(yellow_fish, -90, 110, 0.5),
        put(fish, -4, 250, 1.75),
    ),
    sea(
        REEF,
        3,
        put(shoal, -80, 110, 0.8),
        several(kelp, (120, 320, 1.2), (-128, 324, 0.9)),
        put(starfish, -50, 334, 0.45),
        put(gold_coral, 60, 324, 0.7),
        put(turtle, -8, 244, 1.9),
    ),
    sea(
        ABYSS,
        0,
        several(kelp, (-120, 330, 1), (130, 330, 1.3)),
        put(jellyfish, -96, 150, 0.75),
        put(lambda: jellyfish("#8fe3f5"), 98, 220, 0.85),
        put(jellyfish, 0, 250, 1.85),
    ),
    sea(
        LAGOON,
        2,
        several(kelp, (-104, 326, 2.5), (112, 330, 2.1), (-170, 320, 1.8)),
        put(coral, 60, 330, 0.6),
        put(seahorse, 0, 268, 2),
    ),
    sea(
        DEEP,
        4,
        put(shoal, 90, 270, 0.6),
        put(sponges, -104, 322, 1),
        put(coral, 116, 326, 0.8),
        put(submarine, -14, 230, 1.8),
    ),
    sea(
        SHALLOWS,
        5,
        put(blue_fish, -70, 130, 0.8),
        put(blue_fish, 50, 96, 0.5),
        put(gold_coral, -112, 312, 1.3),
        put(kelp, 122, 316, 1.8),
        stand(crab, 4, 318, 1.7),
    ),
    sea(
        REEF,
        0.5,
        put(shoal, -90, 110, 0.7),
        put(wreck, 6, 300, 2),
        several(kelp, (-124, 334, 1.3), (128, 338, 1)),
        put(anchor, 80, 334, 0.75),
    ),
    sea(
        LAGOON,
        3.5,
        put(yellow_fish, 96, 96, 0.5, True),
        several(sponges, (-120, 322, 0.9)),
        put(coral, 124, 326, 0.9),
        put(octopus, 0, 296, 2.1),
    ),
    sea(
        DEEP,
        1.5,
        put(shoal, 80, 290, 0.6),
        several(kelp, (-120, 336, 0.8)),
        put(whale, -80, 262, 0.6),
        put(whale, 10, 196, 2),
    ),
    sea(
        SHALLOWS,
        2.5,
        put(ray, 50, 150, 1.3),
        put(columns, -20, 304, 1.7),
        put(kelp, 118, 324, 1.3),
        put(jar, 70, 328, 0.5),
        put(fish, -104, 116, 0.5),
    ),
    sea(
        ABYSS,
        4.5,
        put(shoal, 0, 120, 0.9),
        several(coral, (-112, 318, 1.2)),
        put(gold_coral, 118, 322, 1.1),
        put(clam, 0, 316, 2),
    ),
    sea(
        REEF,
        6,
        far(at(0, 276, castle(), scale=2), 0.5),
        several(kelp, (-124, 330, 1.6), (128, 332, 1.4)),
        put(starfish, 84, 338, 0.4),
        put(yellow_fish, -86, 110, 0.5),
        put(chest, 0, 320, 1.5),
    ),
)

PLACE = Place(
    name="coral_deep",
    colour="#146C9E",
    outline="scallop",
    gems=("orchid shell", "aqua drop", "orange star", "lime pentagon"),
    obstacles=((planks, "#9A7550"), (stone, "#6F94A8"), (bricks, "#D98C84")),
    badges=(
        (fish, "#7FE0E8"),
        (seahorse, "#1A9C98"),
        (jellyfish, "#4A3FA8"),
        (octopus, "#B4F0D6"),
        (submarine, "#1E74C4"),
        (clam, "#2FB0C8"),
    ),
    scenes=SCENES,
)
