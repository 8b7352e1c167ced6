"""From the launch pad to other worlds."""
from props import *
from scenery import *
from tiles import crate, plate, stone

from .place import Place

DUST, RUST, JADE, PLUM = "#B4B2D6", "#D9734A", "#4FB89A", "#8A5FC0"
SCENES = (
    Scene(
        SPACE,
        nebula(-60, 110, "#7566CF"),
        put(ringed_planet, -92, 128, 0.85),
        put(pink_planet, 190, 120, 0.6),
        put(earth, 110, 520, 3.3),
        put(flying_rocket, 10, 240, 1.9),
    ),
    Scene(
        DUSK,
        moon(90, 66, 20),
        far(mountains(270, "#54479F", 2), 0.3),
        hill(284, MINT, 10),
        put(dish, -106, 296, 0.75),
        clouds((-50, 330, 1.6), (54, 332, 1.7), (0, 346, 1.8)),
        put(rocket, 0, 290, 2.2),
    ),
    Scene(GREEN_SPACE, put(earth, -70, 500, 3.6), moon(104, 250, 16), put(satellite, 10, 210, 1.85)),
    Scene(
        SPACE,
        put(earth, 86, 134, 0.95),
        far(mountains(270, DUST, 3), 0.5),
        craters(258, DUST),
        put(summit_flag, -104, 290, 1),
        stand(astronaut, -8, 308, 1.75),
    ),
    Scene(
        NEBULA,
        put(blue_planet, -80, 130, 1),
        far(mountains(260, PLUM, 5), 0.3),
        craters(262, DUST),
        put(moon_base, 0, 292, 1.9),
    ),
    Scene(
        RED_SKY,
        sun(84, 110, 16),
        put(asteroid, -90, 84, 0.4),
        far(mesas(240, "#A8452F"), 0.3),
        craters(256, RUST),
        stand(rover, -4, 304, 1.8),
    ),
    Scene(
        SPACE,
        nebula(30, 200, "#2FB5B0"),
        several(asteroid, (-104, 300, 0.8), (100, 316, 0.5), (-116, 96, 0.4), (40, 290, 0.3)),
        put(comet, -4, 250, 2.3),
    ),
    Scene(
        NEBULA,
        nebula(0, 150, "#E875B0"),
        moon(-100, 62, 13),
        moon(110, 290, 18),
        put(flying_rocket, -96, 310, 0.55),
        put(ringed_planet, 0, 274, 2.2),
    ),
    Scene(
        GREEN_SPACE,
        put(pink_planet, 90, 124, 0.9),
        far(mountains(260, "#1F7F7A", 7), 0.25),
        craters(262, JADE),
        several(pink_crystals, (-106, 296, 0.9), (116, 310, 0.6)),
        stand(alien, 0, 310, 1.75),
    ),
    Scene(
        SPACE,
        nebula(-40, 220, "#3F6FE0"),
        put(planet, 120, 450, 2.8),
        put(astronaut, -104, 310, 0.6),
        put(station, -4, 250, 2.05),
    ),
    Scene(
        VIOLET_NIGHT,
        moon(-90, 70, 22),
        moon(-46, 44, 9),
        far(mountains(250, PLUM, 9), 0.3),
        craters(262, PLUM),
        several(pink_crystals, (-98, 306, 1), (104, 300, 0.8)),
        put(crystals, 4, 312, 2.1),
    ),
    Scene(
        RED_SKY,
        put(blue_planet, 84, 120, 0.85),
        far(mesas(246, "#8F3F5A", 50), 0.3),
        craters(262, RUST),
        put(rocket, -108, 282, 1),
        stand(robot, 10, 312, 1.8),
    ),
    Scene(
        GREEN_SPACE,
        far(mountains(280, "#1F7F7A", 12), 0.3),
        craters(280, JADE),
        put(sheep, 0, 268, 0.6),
        put(saucer, 0, 296, 2.35),
    ),
    Scene(
        SPACE,
        nebula(40, 90, "#C56FA8"),
        put(comet, -80, 110, 0.7),
        craters(264, PLUM),
        put(dish, 96, 296, 1.05),
        put(observatory, -44, 296, 1.75),
    ),
    Scene(
        NEBULA,
        put(earth, 0, 230, 2),
        put(firework, -104, 110, 0.7),
        put(pink_firework, 108, 130, 0.6),
        craters(270, DUST),
        put(alien, 74, 316, 0.9),
        put(robot, -84, 316, 0.9),
        put(astronaut, -4, 322, 1.25),
    ),
)

PLACE = Place(
    name="starry_voyage",
    colour="#54479F",
    outline="star",
    gems=("violet brilliant", "amber star", "aqua round", "rose trillion"),
    obstacles=((plate, "#8F9AB8"), (stone, "#8F80B8"), (crate, "#C9825A")),
    badges=(
        (satellite, "#27357D"),
        (astronaut, "#7566CF"),
        (ringed_planet, "#2A1650"),
        (alien, "#7A2F86"),
        (robot, "#D0605A"),
        (rocket, "#12606E"),
    ),
    scenes=SCENES,
)
