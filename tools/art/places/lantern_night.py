"""An event: a night of lanterns and fireworks."""
from props import *
from scenery import *
from tiles import crate, planks

from .place import Place

BANK, RIVER = "#4F9A7A", "#3F7FC8"
SCENES = (
    Scene(
        VIOLET_NIGHT,
        moon(84, 128, 34),
        far(mountains(250, "#54479F", 4), 0.3),
        hill(276, BANK),
        several(cherry_tree, (-124, 306, 1.2), (134, 310, 1), (-205, 300, 1.5)),
        put(lantern_string, 0, 30),
        put(pagoda, 0, 300, 2),
    ),
    Scene(
        NIGHT,
        far(treeline(320, "#1F5A66"), 0.1),
        fireflies(),
        put(lantern, -100, 130, 0.9),
        put(lantern, 104, 170, 0.8),
        line("M0 0V70M-100 0V42M104 0V92", "#f6b93b", 2),
        put(lantern, 0, 270, 2.1),
    ),
    Scene(
        DUSK,
        far(mountains(216, "#54479F", 6), 0.3),
        water(220, RIVER),
        several(sky_lantern, (-96, 110, 0.55), (100, 84, 0.42), (-40, 56, 0.28), (124, 160, 0.3)),
        glitter(0, 286),
        put(junk, 0, 286, 1.7),
    ),
    Scene(
        NIGHT,
        put(pink_firework, -76, 150, 1.2),
        put(firework, 56, 180, 1.65),
        far(treeline(244, "#1F5A66", 3), 0.1),
        water(244, RIVER),
        glitter(0, 280),
        put(bridge, 0, 292, 2.3),
    ),
    Scene(
        VIOLET_NIGHT,
        moon(0, 110, 50),
        water(190, RIVER),
        glitter(0, 190),
        several(lotus, (-104, 236, 0.55), (108, 250, 0.65)),
        several(reeds, (-134, 350, 1.2)),
        fireflies(),
        glow(0, 270, 100, "#ffd0de", 0.5),
        put(lotus, 0, 310, 1.8),
    ),
    Scene(
        DUSK,
        far(mountains(300, "#54479F", 8), 0.2),
        put(pagoda, 100, 322, 0.9),
        hill(314, BANK, 20, 3),
        several(
            sky_lantern, (-104, 130, 0.7), (96, 110, 0.55), (-86, 250, 0.45), (40, 50, 0.3), (120, 200, 0.35)
        ),
        put(sky_lantern, 0, 226, 1.6),
    ),
)

PLACE = Place(
    name="lantern_night",
    colour="#8A2C5C",
    outline="scallop",
    gems=("orange round", "amber sun", "orchid drop"),
    obstacles=((crate, "#C2573C"), (planks, "#A5705A")),
    badges=((lantern, "#39357F"), (lotus, "#1F6F8A"), (firework, "#52275E"), (pagoda, "#FFC98F")),
    scenes=SCENES,
    decorations=(lantern, lotus, cherry_tree),
    tint="#EBE0FA",
)
