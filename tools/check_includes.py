#!/usr/bin/env python3
"""Fails when a source file includes what its layer may not know (docs/architecture.md)."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

SUBSYSTEMS = ("core/", "data/", "game/", "presentation/", "screens/", "progression/", "services/")
FOUNDATION = ("engine/", "platform/")

# The first folder that a file lies in decides what it may include.
ALLOWED = {
    "engine/base/": ("engine/base/",),
    "engine/": ("engine/",),
    "platform/": FOUNDATION,
    # Pure helpers on lists and draws, which the rules use as much as the framework does.
    "core/collections/": ("engine/base/", "core/collections/"),
    "game/board/": ("engine/base/", "core/collections/", "game/board/"),
    "core/debug/cheat": FOUNDATION + SUBSYSTEMS,
    "core/utils/interstitial_gate": FOUNDATION + SUBSYSTEMS,
    "core/": FOUNDATION + ("core/", "data/"),
    "data/": FOUNDATION + ("core/", "data/", "game/board/"),
    "screens/startup/splash_screen.cpp": FOUNDATION + SUBSYSTEMS + ("playable/tutorial/tessaly_tutorial_service.h",),
    "playable/": FOUNDATION + SUBSYSTEMS + ("playable/",),
    "app/": ("",),
    "": FOUNDATION + SUBSYSTEMS,
}
OUTSIDE_LIBRARY = re.compile(r"SDL|cairo|pango|pixman|librsvg|glib|curl|zip\.h|SQLite|sqlite|unicode/")


def faults():
    for path in sorted(SOURCES.rglob("*.*")):
        name = path.relative_to(SOURCES).as_posix()
        allowed = next(rule for folder, rule in ALLOWED.items() if name.startswith(folder))
        for quote, header in re.findall(r'^#include (["<])([^">]+)', path.read_text(), re.MULTILINE):
            if quote == '"' and not header.startswith(allowed):
                yield f"src/{name} may not include {header}"
            if quote == "<" and OUTSIDE_LIBRARY.match(header):
                if not name.startswith(FOUNDATION) or path.suffix == ".h":
                    yield f"src/{name}: {header} belongs in the source files of engine/ and platform/"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
