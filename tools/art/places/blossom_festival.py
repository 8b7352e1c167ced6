"""An event: the first days of spring."""
from props import *
from scenery import *
from tiles import planks, rings

from .place import Place

GRASS, MOSS, PETAL = "#9AD675", "#68BA66", "#FBB0C8"
SCENES = (
    Scene(
        MORNING,
        far(at(60, 236, peak(), scale=1.7), 0.3),
        hill(226, GRASS, 14, 2),
        water(268, "#5FC3E0"),
        put(bridge, 60, 296, 1.3),
        shore(268, MOSS),
        put(cherry_tree, 200, 262, 1.3),
        drifting(PETAL),
        put(cherry_tree, -72, 290, 2.2),
    ),
    Scene(
        DAY,
        clouds((-96, 70, 1.1), (110, 110, 0.8)),
        far(hill(214, MOSS, 16, 2), 0.3),
        furrows(246, ROSE, MOSS, "#FFD84D", MOSS, CORAL, MOSS),
        several(tulip, (-112, 350, 1), (116, 354, 1.1)),
        put(windmill, 0, 250, 1.85),
    ),
    Scene(
        DAWN,
        sun(90, 70, 22),
        hill(270, GRASS, 24, 2),
        flowers(290, WHITE),
        several(daisy, (-96, 346, 1.3), (104, 350, 1.1)),
        put(tulip, 10, 356, 1),
        put(lambda: butterfly(LILAC), -96, 100, 0.5),
        put(butterfly, 4, 230, 1.7),
    ),
    Scene(
        GOLDEN,
        put(cherry_tree, 110, 262, 1.7),
        hill(250, GRASS, 16),
        put(fence, -96, 272, 1.1),
        flowers(284, WHITE, ROSE),
        several(bee, (-84, 150, 0.7), (10, 110, 0.45)),
        stand(beehive, 0, 312, 1.7),
    ),
    Scene(
        DAY,
        rainbow(30, 260, 190),
        clouds((-110, 200, 1.2)),
        hill(250, MOSS, 30, 2),
        hill(284, GRASS),
        flowers(296, WHITE),
        put(sheep, 84, 306, 0.8, True),
        put(sheep, -70, 320, 1.05),
        put(kite, -10, 186, 1.45),
    ),
    Scene(
        SUNSET,
        sun(0, 130, 40),
        hill(244, GRASS, 14),
        several(cherry_tree, (-116, 268, 1.8), (120, 270, 1.7)),
        put(bunting, 0, 40),
        flowers(280, WHITE, PETAL),
        drifting(PETAL),
        stand(rabbit, 0, 316, 1.5),
    ),
)

PLACE = Place(
    name="blossom_festival",
    colour="#B5335F",
    outline="sun",
    gems=("rose heart", "lime leaf", "violet pentagon"),
    obstacles=((planks, "#C9A070"), (rings, WOOD)),
    badges=((tulip, "#FFF0C9"), (bee, "#9FD8F7"), (butterfly, "#D9D0FF"), (cherry_tree, "#6FC3C0")),
    scenes=SCENES,
    decorations=(tulip, beehive, cherry_tree),
    tint="#FDE0E8",
)
