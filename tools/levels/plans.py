"""The levels of the journeys and events.

A level is a letter and its goal: S a score, I a score with ice, B a score with wood blocks, G gems by kind.
A "!" gives it a badge. docs/balance.md tells how often each is won.
"""
from typing import NamedTuple


class Plan(NamedTuple):
    name: str
    days: int
    levels: str


JOURNEYS = (
    Plan("sunny_coast", 7, """
        S40 S40 G1,1 G1,1! S60 G1,1 S70 G2,2!
        B80 B80 G2,2 S100!"""),
    Plan("whispering_woods", 10, """
        S40 G1,1,1 B60 S70! G1,1,1 B90 I100 I110!
        G1,1,1 B140 I150 G1,1,1! S170 B180 G2,2,2 I200!
        B220 G2,2,2 S240 I250! G2,2,2 B270 G2,2,2 S300!"""),
    Plan("golden_dunes", 14, """
        S40 G1,1,1 B50 I60! G1,1,1 S70 B80 G1,1,1!
        I90 B100 G1,1,1 S120! G1,1,1 I130 B140 S150!
        G1,1,1 B160 I170 G2,2,2! S180 B190 G2,2,2 I210!
        B210 G2,2,2 S230 I240! G2,2,2 B250 S260 G2,2,2!
        I270 B280 G2,2,2 S300!"""),
    Plan("frosty_peaks", 12, """
        I40 G1,1,1 B60 I70! S80 G1,1,1 I100 B110!
        G1,1,1 I140 S150 B160! G2,2,2 I180 B190 I200!
        G2,2,2 S230 I240 B250! G2,2,2 I270 G2,2,2 I300!"""),
    Plan("coral_deep", 12, """
        G1,1,1 S50 B60 G1,1,1! I80 G1,1,1 B100 S110!
        G1,1,1 I140 B150 G1,1,1! S170 G2,2,2 B190 I200!
        G2,2,2 S230 B240 G2,2,2! I260 B270 S280 G3,3,3!"""),
    Plan("starry_voyage", 14, """
        S40 B40 G1,1,1 I60 G1,1,1! B80 S90 G1,1,1 I110 B120!
        G1,1,1 S130 B140 I150 G1,1,1! S170 G2,2,2 B190 I200 G2,2,2!
        B210 S220 I230 G2,2,2 B250! G2,2,2 I270 B280 G2,2,2 S300!"""),
)

EVENTS = (
    Plan("lantern_night", 0, """
        S40 G1,1,1 S80! G1,1,1 B130 G1,1,1!
        S180 B200 G2,2,2! I250 G2,2,2 S300!"""),
    Plan("blossom_festival", 0, """
        G1,1,1 S60 G1,1,1! B110 G1,1,1 S150!
        I180 G2,2,2 B220! G2,2,2 S270 G3,3,3!"""),
    Plan("harvest_fair", 0, """
        S40 B60 G1,1,1! B110 S130 G1,1,1!
        I180 B200 G2,2,2! S250 G2,2,2 B300!"""),
)


def level(word):
    letter, goal = word[0], word[1:].rstrip("!")
    if letter == "G":
        data = {"Mode": "Gem", "gemAmount": [int(amount) for amount in goal.split(",")]}
    elif letter == "B":
        data = {"Mode": "Block", "targetBlockScore": int(goal)}
    else:
        data = {"Mode": "Score", **({"SubGameMode": "Ice"} if letter == "I" else {}), "targetScore": int(goal)}
    return {**data, "hasBadge": True} if word.endswith("!") else data


def levels(plan):
    return [level(word) for word in plan.levels.split()]
