#!/usr/bin/env python3
"""Writes the journeys, the events and the designed levels into assets/. Their art comes from tools/art/."""
import json
import re
from pathlib import Path

import designs
import events
import plans

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write(name, document):
    text = json.dumps(document, indent=2, ensure_ascii=False)
    text = re.sub(
        r'\{\s+("Mode"[^}]*?)\s+\}', lambda match: json.dumps(json.loads(match.group())), text
    )  # a level a line
    file = ASSETS / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text + "\n")


def pictures(folder, prefix):
    found = sorted((ASSETS / "pictures" / folder).glob(f"{prefix}_*.svg"))
    return [f"{folder}/{file.stem}" for file in found]


def strip(folder, plan):
    return {
        "durationInDays": plan.days,
        "durationInHours": 0,
        "journeyAsset": f"{folder}/art",
        "obstacleSet": pictures(folder, "obstacle"),
        "levelDatas": plans.levels(plan),
    }


def write_journeys():
    for index, plan in enumerate(plans.JOURNEYS):
        folder = f"journeys/{plan.name}"
        texts = {"title": f"TXT_JOURNEY_TITLE_{index}", "description": f"TXT_JOURNEY_DESC_{index}"}
        write(f"{folder}/journey", {**texts, **strip(folder, plan)})
    write(
        "GameAssets/Journey",
        {"journeyLevelData": [f"journeys/{plan.name}/journey" for plan in plans.JOURNEYS]},
    )


def write_event(plan):
    folder = f"events/{plan.name}"
    heading, titles = events.DETAILS[plan.name]
    texts = {"TitlesForLanguage": titles, "description": f"TXT_EVENT_DESC_{plan.name.upper()}"}
    write(
        f"{folder}/event",
        {
            "EventID": plan.name,
            "TitlesForLanguage": titles,
            "TitleMaterial": {"color": heading, "outline": "#FFFFFF"},
            "BadgeSet": f"{folder}/badges",
            "DecorationSet": {"ListDecorSet": pictures(folder, "decoration")},
            "AwardHolder": f"{folder}/award_holder",
            "LevelFillLine": f"{folder}/link",
            "Background": f"{folder}/background",
            "PopupBackground": f"{folder}/popup",
            "Gate": [f"{folder}/fence", f"{folder}/gate_closed"],
            "JourneyLevelData": {**texts, **strip(folder, plan)},
        },
    )


def write_designs():
    """Every win moves on to its mode's next design, so design n meets the n-th journey level of that mode."""
    levels = [level for plan in plans.JOURNEYS for level in plans.levels(plan)]
    for mode in designs.MOTIFS:
        of_mode = [level for level in levels if level["Mode"] == mode]
        write(
            f"levels/{mode.lower()}",
            {"ListLevelDesign": [designs.design(*entry) for entry in enumerate(of_mode)]},
        )
    write("levels/classic", {"ListLevelDesign": designs.classic_stages()})


if __name__ == "__main__":
    write_journeys()
    for event in plans.EVENTS:
        write_event(event)
    write_designs()
