#!/usr/bin/env python3
"""Refreshes outlines.json, the letter shapes that pictures are drawn with.

Needs pango-view and the fonts below (SIL Open Font License). The other generators read only the JSON file, so
they give the same pictures on every machine.
"""
import json
import re
import subprocess
import tempfile
from pathlib import Path

DIGITS = "0123456789"
FACES = {
    "sans": ("Inter Bold", DIGITS + "TESALY"),
    "heavy": ("Inter Display Heavy", DIGITS),
    "serif": ("Noto Serif Bold", DIGITS),
}


def outline(font, character):
    """The character's path at a size of 100, centred on x = 0 with its baseline on y = 0."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "glyph.svg"
        options = [
            "-q",
            "--pixels",
            "--hinting=none",
            f"--font={font} 100",
            f"--text={character}",
            "-o",
            str(file),
        ]
        subprocess.run(["pango-view", *options], check=True)
        words = re.findall(r'<path[^>]* d="(M[^"]+)"', file.read_text())[-1].split()
    while words[-1] != "Z":
        words.pop()
    numbers = [index for index, word in enumerate(words) if not word.isalpha()]
    xs = [float(words[index]) for index in numbers[::2]]
    middle = (min(xs) + max(xs)) / 2
    for position, index in enumerate(numbers):
        words[index] = f"{round(float(words[index]) - (0 if position % 2 else middle), 1):g}"
    return re.sub(r" ?([A-Z]) ?", r"\1", " ".join(words))


if __name__ == "__main__":
    faces = {face: {c: outline(font, c) for c in characters} for face, (font, characters) in FACES.items()}
    Path(__file__).with_suffix(".json").write_text(json.dumps(faces, indent=1) + "\n")
