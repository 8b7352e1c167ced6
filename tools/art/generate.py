#!/usr/bin/env python3
"""Draws the game's pictures into assets/pictures/, and writes the configuration files that list them.

Name families (`generate.py icons themes`) to draw only those.
"""
import importlib
import json
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FAMILIES = ("icons", "brand", "effects", "tiles", "gems", "themes", "trophies", "illustrations", "journeys")


def write(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def main(families):
    for family in map(importlib.import_module, families):
        for name, markup in family.pictures():
            write(ASSETS / "pictures" / f"{name}.svg", markup)
        for name, document in getattr(family, "documents", tuple)():
            write(ASSETS / f"{name}.json", json.dumps(document, indent=2) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:] or FAMILIES)
