"""A desert, its caravans and its towns."""
from props import *
from scenery import *
from tiles import bricks, crate, stone

from .place import Place

GOLD, OCHRE, CLAY, RIPPLE = "#F7CD7A", "#EDAE5A", "#C8643C", "#D9984A"
SCENES = (
    Scene(SUNSET, sun(-60, 104, 40), far(at(150, 226, pyramid(), scale=0.9), 0.3), put(pyramid, 56, 232, 1.45), hill(226, OCHRE, 10, 2), dune(-60, 270, GOLD), put(camel, -150, 296, 0.8), stand(camel, -36, 304, 1.4)),
    Scene(DAY, sun(96, 56, 22), clouds((-80, 60, 0.8)), dune(90, 186, OCHRE), dune(-110, 220, GOLD), pond(0, 292, 112), several(grass, (-112, 296, 0.9), (104, 312, 0.8)), several(palm, (-66, 272, 1.9), (74, 270, 1.5), (-106, 280, 1.1))),
    Scene(VIOLET_NIGHT, crescent(84, 60), dune(-90, 206, OCHRE), hill(256, GOLD), put(nomad_tent, -26, 290, 1.65), put(jar, -122, 310, 0.5), put(campfire, 92, 318, 0.75)),
    Scene(GOLDEN, sun(70, 90, 34), far(mesas(226, CLAY), 0.3), hill(244, OCHRE, 10, 1), hill(290, "#DE9448", 16, 3), pebbles(296, CLAY), several(cactus, (96, 270, 0.7), (190, 300, 1.2)), put(rock, 56, 322, 0.6), stand(cactus, -42, 316, 2.1)),
    Scene(DAWN, clouds((-110, 170, 1), (120, 60, 0.8)), far(mesas(286, CLAY, 40), 0.35), dune(60, 290, OCHRE), put(teal_balloon, 96, 200, 0.85), put(balloon, -112, 96, 0.45), put(balloon, -16, 244, 1.9)),
    Scene(MORNING, sun(-90, 70, 24), dune(-70, 190, GOLD), dune(110, 226, OCHRE), hill(290, GOLD), pebbles(300, RIPPLE), put(cactus, -112, 300, 0.9), stand(fennec, 0, 316, 1.65)),
    Scene(DUSK, sun(0, 214, 26), far(mesas(246, "#8F3F5A", -20), 0.35), hill(272, OCHRE, 8), pebbles(290, CLAY), several(cactus, (-122, 330, 0.7), (190, 320, 1)), put(rock_arch, 0, 288, 2.05)),
    Scene(DAY, clouds((90, 56, 1.1), (-120, 90, 0.7)), dune(120, 200, GOLD), hill(262, OCHRE, 8), several(palm, (-124, 284, 1.4), (134, 290, 1.1)), trail(0, 280, "#FBE3B0"), put(clay_town, 4, 282, 1.8)),
    Scene(VIOLET_NIGHT, moon(-80, 76, 32), clouds((110, 130, 1), (-110, 250, 1.1)), dune(-100, 286, OCHRE), put(clay_town, 84, 320, 0.7), hill(314, GOLD, 14, 2), put(carpet, 8, 250, 2), put(oil_lamp, -6, 196, 1.2)),
    Scene(GOLDEN, clouds((-80, 60, 1), (110, 84, 0.8)), far(mesas(250, CLAY, 70), 0.4), hill(290, OCHRE, 20, 3), put(railway, 0, 226, 1.3), hill(318, "#DE9448", 14), put(cactus, 116, 340, 0.7), put(train, 0, 226, 1.6)),
    Scene(SUNSET, sun(86, 150, 28), dune(-80, 196, OCHRE), hill(262, GOLD, 12), put(palm, -118, 286, 1.7), several(jar, (92, 310, 0.62), (122, 318, 0.42)), several(grass, (-70, 322, 0.7)), stand(well, -4, 304, 1.8)),
    Scene(MORNING, clouds((100, 60, 1)), far(at(-100, 226, pyramid(), scale=0.8), 0.4), hill(222, GOLD, 10), hill(272, OCHRE, 12, 2), pebbles(286, CLAY), put(obelisk, 100, 290, 2), put(columns, -34, 296, 1.7)),
    Scene(VIOLET_NIGHT, put(comet, -50, 120, 1), put(ringed_planet, 96, 96, 0.5), dune(100, 226, OCHRE), dune(-30, 268, GOLD), put(tent, 104, 306, 0.7), put(telescope, -30, 300, 1.55, True)),
    Scene(DAY, sun(-84, 70, 26), far(mesas(210, CLAY, -50), 0.35), hill(232, GOLD, 12, 4), several(cactus, (104, 262, 1.3), (-120, 252, 0.6)), hill(286, OCHRE), pebbles(296, CLAY), stand(tortoise, -16, 310, 1.9)),
    Scene(SUNSET, sun(0, 130, 44), dune(130, 190, OCHRE), water(226, "#2FA7A6"), glitter(0, 226), shore(290, GOLD, True), several(reeds, (118, 320, 1), (-132, 350, 1)), put(palm, 170, 296, 1.8), put(junk, -34, 284, 1.55)),
    Scene(NIGHT, crescent(-90, 56), put(pyramid, 40, 250, 2), hill(246, OCHRE, 8), hill(290, GOLD), several(jar, (-106, 314, 0.7), (108, 322, 0.5)), put(chest, -4, 320, 1.35)),
    Scene(GOLDEN, sun(0, 150, 62), dune(-130, 206, OCHRE), hill(252, "#DE9448", 44), hill(306, "#C97A3A", 20, 3), put(camel, -100, 284, 0.75), put(camel, 102, 284, 0.75), put(camel, 0, 256, 1.15)),
    Scene(DUSK, put(pink_firework, -92, 104, 0.65), put(firework, 96, 120, 0.8), dune(120, 226, OCHRE), hill(268, GOLD, 6), pond(0, 310, 90), several(palm, (-140, 300, 1.4), (146, 300, 1.3)), put(palace, 0, 274, 2)),
)

PLACE = Place(
    "golden_dunes", "#A8531F", "sun", ("orange trillion", "aqua rhombus", "orchid cushion", "amber sun"),
    ((bricks, "#D9A05B"), (stone, "#C97F55"), (crate, "#B9824A")),
    ((cactus, "#FFE3A3"), (jar, "#9FE0DC"), (fennec, "#B6A2EE"), (balloon, "#9FD8F7"), (oil_lamp, "#5B479F"), (tortoise, "#FFD0B0"), (camel, "#FFE9B8"), (pyramid, "#3F6FB6"), (palace, "#C56FA8")), SCENES, gate=4,
)
