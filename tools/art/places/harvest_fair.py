"""An event: an autumn fair in the fields."""
from props import *
from scenery import *
from tiles import crate, straw

from .place import Place

FIELD, STUBBLE, GRASS = "#F0C25A", "#DDA23F", "#A9BE5A"
SCENES = (
    Scene(
        GOLDEN,
        sun(-96, 84, 26),
        clouds((100, 60, 1)),
        far(hill(196, "#D9803C", 36, 2), 0.4),
        hill(238, GRASS, 10),
        several(autumn_tree, (-140, 262, 1.3), (190, 262, 1.5)),
        furrows(268, FIELD, STUBBLE),
        several(pumpkin, (-96, 324, 0.7), (104, 328, 0.55)),
        put(barn, 0, 270, 1.75),
    ),
    Scene(
        DAY,
        clouds((-96, 60, 1), (104, 100, 0.9)),
        far(hill(210, GRASS, 24, 3), 0.3),
        furrows(244, FIELD, STUBBLE),
        several(wheat, (-110, 344, 1.1), (114, 346, 1.2)),
        put(scarecrow, 0, 316, 2.2),
    ),
    Scene(
        DUSK,
        put(firework, 104, 100, 0.6),
        far(treeline(276, "#54479F"), 0.3),
        hill(284, GRASS, 8),
        put(pavilion, 106, 312, 0.8),
        put(ferris_wheel, -22, 304, 2.35),
    ),
    Scene(
        MORNING,
        sun(90, 70, 22),
        hill(222, GRASS, 20, 2),
        several(apple_tree, (-100, 250, 1.5), (110, 246, 1.1)),
        hill(280, FIELD),
        pebbles(296, STUBBLE),
        stand(tractor, 0, 312, 1.75),
    ),
    Scene(
        SUNSET,
        sun(70, 120, 34),
        hill(236, STUBBLE, 16, 1),
        several(sunflower, (-112, 300, 1.7), (-62, 280, 1.2), (122, 290, 1.3)),
        hill(284, GRASS),
        drifting("#E8672F"),
        put(pumpkin, -84, 328, 0.6),
        stand(pumpkin, 16, 318, 1.7),
    ),
    Scene(
        VIOLET_NIGHT,
        moon(-90, 110, 22),
        put(pink_firework, 100, 160, 0.7),
        hill(266, GRASS, 10),
        trail(0, 292, "#F3D9B0"),
        put(bunting, 0, 36),
        several(pumpkin, (-112, 322, 0.5), (116, 326, 0.42)),
        put(pavilion, 0, 294, 1.95),
    ),
)

PLACE = Place(
    name="harvest_fair",
    colour="#9C4A16",
    outline="shield",
    gems=("orange leaf", "lime cushion", "rose shield"),
    obstacles=((straw, "#E9BC55"), (crate, WOOD)),
    badges=((wheat, "#7A4FB5"), (pumpkin, "#FFF0C9"), (scarecrow, "#BFE8F2"), (ferris_wheel, "#3F6FB6")),
    scenes=SCENES,
    decorations=(pumpkin, sunflower, wheat),
    tint="#FFE8BF",
)
