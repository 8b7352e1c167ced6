"""Beaches, boats and a lighthouse."""
from props import *
from scenery import *
from tiles import crate, grain, planks

from .place import Place

BEACH = "#F7DDA8"
SCENES = (
    Scene(
        SUNSET,
        sun(62, 112, 38),
        clouds((-70, 60, 0.9), (190, 70, 1.1)),
        far(hill(165, "#C2557A", 70, 1.2), 0.25),
        water(205, "#2FA7A6"),
        glitter(62, 205),
        put(sailboat, 72, 262, 0.85),
        waves(296, TEAL),
        shore(262, BEACH),
        several(rock, (-140, 292, 0.6), (-44, 300, 0.4)),
        several(gull, (-10, 92, 0.5), (16, 74, 0.35)),
        put(lighthouse, -86, 286, 1.75),
    ),
    Scene(
        DAY,
        clouds((-90, 70, 1.2), (100, 110, 0.9), (210, 50, 1)),
        water(180),
        hill(226, WHITE, 10, 2),
        hill(232, BEACH, 10, 2),
        pebbles(280, "#E9C385"),
        several(palm, (-190, 280, 1.7), (200, 290, 1.5)),
        put(kite, 70, 96, 0.7),
        stand(beach_ball, -80, 320, 0.45),
        put(starfish, 76, 330, 0.42),
        put(beach_huts, 0, 278, 1.55),
    ),
    Scene(
        DAWN,
        sun(-80, 170, 30),
        clouds((80, 64, 1.2), (-120, 84, 0.8)),
        water(196, "#5A9BD8"),
        glitter(-80, 196),
        put(sailboat, 112, 208, 0.32),
        several(gull, (-40, 70, 0.6), (-10, 96, 0.4)),
        waves(308, "#3A72BC"),
        put(spouting_whale, 0, 276, 1.9),
    ),
    Scene(
        GOLDEN,
        sun(84, 76),
        clouds((-80, 64, 1)),
        water(170, "#2FB5B0"),
        hill(206, WHITE, 18, 4),
        hill(212, BEACH, 18, 4),
        pebbles(250, "#E9C385"),
        put(parasol, -88, 250, 1.25),
        stand(crab, -76, 322, 0.68),
        stand(sandcastle, 48, 300, 1.6),
    ),
    Scene(
        MORNING,
        clouds((-96, 60, 1), (110, 84, 1.2)),
        water(190, "#22AFC0"),
        island(78, 216, 70, BEACH),
        several(palm, (92, 204, 1), (58, 206, 0.7)),
        put(dolphin, 70, 300, 0.8),
        waves(292, "#1596AE"),
        waves(318, "#0F7F9A"),
        put(dolphin, -46, 280, 1.6),
    ),
    Scene(
        NIGHT,
        moon(70, 78, 30),
        water(196),
        glitter(70, 196),
        put(sailboat, 108, 232, 0.42),
        hill(262, BEACH, 30, 0.6),
        several(palm, (-108, 282, 2), (-160, 290, 1.4)),
        put(chest, 66, 316, 0.8),
        put(campfire, -30, 312, 1),
    ),
)

PLACE = Place(
    name="sunny_coast",
    colour=TEAL,
    outline="hexagon",
    gems=("rose brilliant", "mint emerald", "amber star", "azure shell"),
    obstacles=((grain, WOOD), (crate, "#D39C5C"), (planks, "#6FB3B0")),
    badges=((crab, "#FFE3A3"), (sailboat, SKY), (lighthouse, "#FF9E7D")),
    scenes=SCENES,
    gate=1,
)
