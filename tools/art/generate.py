#!/usr/bin/env python3
"""Draws the game's pictures into assets/pictures/. Name families (`generate.py icons themes`) to draw only those."""
import importlib
import sys
from pathlib import Path

PICTURES = Path(__file__).resolve().parents[2] / "assets" / "pictures"
FAMILIES = ("icons", "brand", "effects")


def main(families):
    for family in families:
        for name, markup in importlib.import_module(family).pictures():
            file = PICTURES / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(markup)


if __name__ == "__main__":
    main(sys.argv[1:] or FAMILIES)
