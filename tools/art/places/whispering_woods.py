"""A forest and those who live in it."""
from props import *
from scenery import *
from tiles import planks, rings, stone

from .place import Place

GRASS, MOSS, FIR, FALL = "#8CCB6B", "#5DAE5E", "#2F8563", "#E3B04F"
SCENES = (
    Scene(MORNING, sun(60, 84), far(mountains(200, "#5E9BA8"), 0.5), far(treeline(226, FIR), 0.3), hill(244, GRASS, 20, 1), several(pine, (-112, 272, 1.8), (-180, 290, 2.1), (128, 268, 1.3), (196, 286, 1.9)),
          hill(296, MOSS), flowers(306, WHITE), put(mushroom, 92, 320, 0.45), stand(fox, -10, 312, 1.5)),
    Scene(SUNSET, sun(-80, 120), clouds((80, 60, 1)), far(treeline(220, "#B5566A", 2), 0.35), hill(246, GRASS), trail(0, 264, "#F3D9B0"), several(pine, (-118, 272, 1.5), (122, 266, 1.7), (-190, 290, 2)),
          several(bush, (-100, 330, 1.1), (116, 322, 0.9)), put(cabin, 0, 268, 1.5)),
    Scene(NIGHT, moon(0, 130, 78), far(treeline(290, "#1F5A66", 3), 0.15), treeline(340, "#174450", 4), line("M-260 268Q-140 236-70 244", "#8A5C3C", 12), fireflies(), put(owl, 0, 248, 1.7)),
    Scene(DAY, clouds((-90, 50, 1), (110, 40, 0.8)), far(treeline(170, FIR, 5), 0.35), hill(214, MOSS), water(264, "#4FC3DD"), several(tree, (-186, 262, 1.6), (190, 262, 1.5)), put(waterfall, 0, 272, 1.75),
          several(rock, (-84, 314, 0.6), (-56, 322, 0.35)), put(reeds, 112, 344, 1.1)),
    Scene(DAWN, far(treeline(236, "#3F9A8A", 6), 0.3), several(tree, (-140, 262, 2.3), (160, 258, 2.1)), hill(250, GRASS), trail(0, 288, "#F3D9B0"), flowers(280, WHITE, ROSE),
          several(mushroom, (-98, 312, 0.62), (-68, 324, 0.36), (104, 316, 0.5)), put(butterfly, 62, 86, 0.4), put(toadstool_house, 0, 290, 1.65)),
    Scene(GOLDEN, sun(10, 110, 40), far(hill(190, "#D9803C", 40, 2), 0.45), hill(240, FALL, 24, 4), several(autumn_tree, (-116, 262, 1.8), (130, 258, 1.4), (205, 280, 2)), hill(292, "#C98A3A"),
          drifting("#E8672F"), stand(deer, 6, 310, 1.75)),
    Scene(VIOLET_NIGHT, crescent(-76, 66), far(mountains(214, "#54479F", 3), 0.2), treeline(250, FIR, 7), hill(262, MOSS), put(tent, -44, 296, 1.55), fireflies(), put(campfire, 84, 318, 0.9)),
    Scene(DAY, rainbow(0, 230, 170), clouds((-130, 170, 1.3), (140, 160, 1.2)), far(hill(206, MOSS, 36, 2.5), 0.3), hill(246, GRASS, 20), flowers(268, WHITE, "#FFD84D"),
          several(daisy, (-100, 338, 1), (-70, 346, 0.7)), put(tulip, 104, 340, 0.9), stand(rabbit, 4, 312, 1.55)),
    Scene(SUNSET, sun(50, 130, 26), far(mountains(190, "#8A5FA8", 5, True), 0.3), treeline(206, "#3F7470", 8), water(206, "#5AA7C8"), glitter(50, 208), shore(300, MOSS), several(reeds, (-120, 322, 1.1), (-84, 338, 0.8)), put(canoe, 34, 282, 1.5)),
    Scene(MORNING, far(treeline(190, FIR, 9), 0.55), far(treeline(230, FIR, 10), 0.3), hill(252, GRASS, 16, 3), put(apple_tree, -92, 274, 2.2), several(grass, (110, 320, 0.9), (-110, 334, 0.8)), flowers(290, WHITE), stand(hedgehog, 26, 314, 1.55)),
    Scene(GOLDEN, clouds((-100, 56, 1), (60, 40, 0.7)), far(mountains(200, "#6F9BA8", 8, True), 0.3), hill(232, MOSS, 20, 2), several(pine, (-140, 254, 1.2), (-100, 250, 0.8)), hill(274, GRASS), put(beehive, 104, 290, 0.8),
          several(bee, (70, 190, 0.36), (118, 170, 0.3)), flowers(300, ROSE), stand(bear, -28, 314, 1.7)),
    Scene(DUSK, moon(-92, 70, 20), clouds((100, 110, 1.1)), far(treeline(250, "#54479F", 11), 0.3), hill(232, MOSS, 80), trail(0, 236, "#F3D9B0"), several(pine, (-110, 330, 1.4), (-160, 320, 1.7), (124, 340, 1.6)), put(castle, 0, 240, 1.75)),
)

PLACE = Place(
    "whispering_woods", "#2C7A4F", "shield", ("lime leaf", "rose heart", "amber hexagon", "violet drop"),
    ((rings, WOOD), (planks, "#B57A45"), (stone, "#9AA88F")),
    ((mushroom, "#CDEBA8"), (rabbit, "#F7A8C0"), (owl, "#5F78C0"), (deer, "#FFD67E"), (fox, "#8FD8D6"), (castle, "#5B479F")), SCENES, gate=4,
)
