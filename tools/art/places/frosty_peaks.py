"""Snowy mountains and the polar sea."""
from props import *
from scenery import *
from tiles import crate, rings, stone

from .place import Place

SNOW, DRIFT, SLATE, COLD_SEA = "#FBFDFF", "#DCEBFA", "#6F83B8", "#3F8FCB"
SCENES = (
    Scene(DAWN, sun(84, 96, 26), far(mountains(206, SLATE, 2, True), 0.25), hill(232, DRIFT, 20, 2), several(snowy_pine, (-116, 270, 1.4), (-176, 286, 1.8), (128, 272, 1.1), (190, 290, 1.6)), hill(272, SNOW), trail(0, 288, DRIFT), snowfall(), put(chalet, 0, 290, 1.5)),
    Scene(DAY, clouds((100, 56, 1)), far(treeline(226, "#4F8FA8", 2), 0.4), hill(236, DRIFT, 16, 4), several(snowy_pine, (-116, 278, 1.2), (124, 284, 1.5)), hill(284, SNOW), snowfall(), stand(snowman, 0, 314, 2)),
    Scene(NIGHT, aurora(), far(mountains(250, SLATE, 4, True), 0.15), hill(262, SNOW, 14), glow(-8, 306, 70, LAMP, 0.45), put(summit_flag, 108, 296, 0.7), put(igloo, 0, 302, 1.75)),
    Scene(MORNING, sun(-84, 80, 24), water(200, COLD_SEA), put(iceberg, 84, 214, 1.2), put(iceberg, -130, 208, 0.5), island(0, 310, 150, SNOW), put(penguin, 68, 302, 0.85), put(penguin, -30, 302, 1.6)),
    Scene(SUNSET, clouds((-110, 210, 1.2), (96, 50, 0.8)), far(mountains(270, "#9A6FB0", 6, True), 0.3), put(peak, 90, 340, 1.7), hill(316, SNOW, 30, 1.5), several(snowy_pine, (-116, 344, 0.9), (-76, 350, 0.7)), put(cable_car, -24, 214, 1.6)),
    Scene(VIOLET_NIGHT, moon(76, 76, 28), far(treeline(240, "#3F5F98", 3), 0.25), hill(256, SNOW, 24, 1), several(snowy_pine, (-118, 280, 1.7), (140, 300, 1.1)), snowfall(), stand(sleigh, 10, 312, 1.75)),
    Scene(DAY, sun(90, 66, 22), water(196, COLD_SEA), put(iceberg, -84, 208, 1.1), island(0, 304, 160, SNOW), put(polar_bear, 86, 300, 0.7), put(polar_bear, -36, 298, 1.6)),
    Scene(DUSK, far(mountains(220, SLATE, 9, True), 0.2), treeline(310, "#2C5F70", 5), put(railway, 0, 232, 1.3), hill(320, SNOW, 16, 3), snowfall(), put(train, 0, 232, 1.6)),
    Scene(DAWN, sun(-70, 84, 28), far(mountains(216, "#7F6FC0", 11, True), 0.2), hill(240, DRIFT, 20, 1), put(snowy_pine, 116, 280, 1.6), hill(286, SNOW), stand(arctic_fox, -20, 314, 1.65)),
    Scene(NIGHT, aurora(), water(220, "#1F5F98"), put(iceberg, -100, 230, 0.9), put(iceberg, 130, 226, 0.5), put(spouting_whale, 16, 300, 1.55)),
    Scene(MORNING, clouds((-96, 60, 0.9)), put(peak, 60, 250, 1.9), put(peak, -130, 250, 1.2), hill(240, DRIFT, 14, 2), put(chalet, 104, 266, 0.6), hill(282, SNOW, 20, 0.5), put(snowy_pine, -124, 310, 1), put(skis, -16, 316, 1.6)),
    Scene(DAWN, sun(0, 104, 52), far(mountains(300, SLATE, 13, True), 0.4), put(peak, 0, 344, 2.3), clouds((-110, 330, 2.2), (110, 344, 2.4), (0, 366, 2), (-220, 344, 2), (226, 330, 1.8)), put(summit_flag, 0, 120, 0.8)),
)

PLACE = Place(
    "frosty_peaks", "#2F63A8", "crystal", ("azure hexagon", "orchid star", "mint rhombus", "rose round"),
    ((rings, "#B9885A"), (stone, "#8C97B0"), (crate, "#B5694A")),
    ((snowman, "#6FB8EE"), (penguin, "#BFE8F2"), (sleigh, "#FFE3A3"), (igloo, "#3F5FA8"), (polar_bear, "#5DB4D8"), (peak, "#F9BFD0")), SCENES,
)
