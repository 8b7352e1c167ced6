"""The levels of the journeys and events.

A level is a letter and its goal: S a score, I a score with ice, B a score with wood blocks, G gems by kind.
A "!" gives it a badge. docs/balance.md tells how often each is won.
A designed board starts without ice, so ice levels stand where the bundled configuration deals a generated one.
"""
from typing import NamedTuple


class Plan(NamedTuple):
    name: str
    days: int
    levels: str


JOURNEYS = (
    Plan(
        "sunny_coast",
        7,
        """
        S50 S70 G2 G2,1! S90 G2,2 S110 G2,2,1!
        B90 B120 G3,2,1 S140!""",
    ),
    Plan(
        "whispering_woods",
        10,
        """
        S110 G3,2 B120 S140! G3,2,2 B140 I150 I160!
        G3,3 I160 B160 G3,3,2! S190 B170 I180 G4,3!
        B180 G4,3,3 S400 G4,4,3! I250 B200 G5,4,4 S600!""",
    ),
    Plan(
        "golden_dunes",
        14,
        """
        S120 G2,2,2 B130 G3,2,2! I150 S150 B150 G3,3!
        B160 I170 G3,3,2 S180! G3,3,3 I180 B170 S220!
        G4,3,3 B180 I220 G4,4,3! S550 B200 G5,4,4 I500!
        B220 G5,5,4 S650 G5,5,5! I600 B500 S700 G6,5,5!
        I650 B550 G6,6,5 S1400!""",
    ),
    Plan(
        "frosty_peaks",
        12,
        """
        I150 G3,3 B160 I170! S190 G3,3,3 I190 B180!
        G4,3,3 S500 I250 B200! G5,5 B250 I550 I600!
        G5,5,5 S700 I650 B600! G6,6,5 I700 G7,6,6 I750!""",
    ),
    Plan(
        "coral_deep",
        12,
        """
        G3,3,2 S170 B170 G3,3,3! I180 G4,3,3 B180 S450!
        I250 G5,4,4 B220 G5,5,4! S650 G5,5,5 B500 I650!
        G6,5,5 S800 B600 G6,6,6! B600 I750 S1600 G7,7,7!""",
    ),
    Plan(
        "starry_voyage",
        14,
        """
        S200 B170 G4,3 I200 G4,4! B190 S550 G4,4,4 I450 B220!
        G5,5,4 S650 B450 G5,5,5 I650! S700 G6,5,5 B550 I700 G6,6,6!
        B600 S1500 I750 G7,7,6 B650! G7,7,7 I1000 B700 G8,8,7 S1800!""",
    ),
)

EVENTS = (
    Plan(
        "lantern_night",
        0,
        """
        S110 G3,2 S140! G3,2,2 B150 G3,3,2!
        S170 B170 G3,3,3! I190 G4,3,3 S400!""",
    ),
    Plan(
        "blossom_festival",
        0,
        """
        G2,2,1 S140 G3,2,2! B150 G3,3,2 S170!
        I180 G4,3 B180! G4,3,3 S500 G4,4,4!""",
    ),
    Plan(
        "harvest_fair",
        0,
        """
        S130 B130 G3,3! B160 S170 G3,3,3!
        I180 B180 G4,4! S550 G5,4,4 B250!""",
    ),
)


def level(word):
    letter, goal = word[0], word[1:].rstrip("!")
    if letter == "G":
        data = {"Mode": "Gem", "gemAmount": [int(amount) for amount in goal.split(",")]}
    elif letter == "B":
        data = {"Mode": "Block", "targetBlockScore": int(goal)}
    else:
        data = {
            "Mode": "Score",
            **({"SubGameMode": "Ice"} if letter == "I" else {}),
            "targetScore": int(goal),
        }
    return {**data, "hasBadge": True} if word.endswith("!") else data


def levels(plan):
    return [level(word) for word in plan.levels.split()]
