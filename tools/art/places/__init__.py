"""The journeys, in playing order, and the special events."""
from . import blossom_festival, coral_deep, frosty_peaks, golden_dunes, harvest_fair, lantern_night
from . import starry_voyage, sunny_coast, whispering_woods

JOURNEYS = [
    module.PLACE
    for module in (sunny_coast, whispering_woods, golden_dunes, frosty_peaks, coral_deep, starry_voyage)
]
EVENTS = [module.PLACE for module in (lantern_night, blossom_festival, harvest_fair)]
