#!/usr/bin/env python3
"""Checks what `look` lists as buttons against what a tap does, over random runs of the driver.

Two games run side by side on the same commands. At each step the first one taps an id, listed or only on
screen, while the second one waits as long as the tap takes; the tap answered if their looks or traces then
differ (logs aside), at once or a second later; a tap that seems to miss or to be extra is tried again on
fresh games, comparing their screens too. A listed id that did not answer is an extra, an id on
screen that is not listed and answered is a miss, unless its tap did just what a tap on a listed button does
(what covers an id takes its tap). A miss or an extra is confirmed on fresh games before it counts.

    check_listing.py DRIVE [--runs 840] [--first-seed 1] [--steps 15] [--jobs 4] [--show 20]
                     [--clock 2026-03-31T23:58:00] [--settings '{"ads":"all"}'] [--profile '{"IsTutorial":false}']

Every game starts from an empty data folder, or from one that holds those settings and that older profile record.
"""

import argparse
import json
import multiprocessing
import random
import subprocess
import sys
import tempfile

FIXED_IDS = (
    "tab_home tab_daily tab_journey tab_score new_game continue play settings home add hint theme skip next retry "
    "revive confirm cancel close ad_close sound vibration language help back store achievements ad_skip "
    "ad_reward community continue_daily daily_help feedback join_event join_journey leaderboard hide_hint "
    "next_month previous_month next_quarter previous_quarter next_year previous_year quick_win tutorial "
    "journey_picture").split()
LANGUAGES = "English Vietnamese Arabic Spanish Chinese French German Indonesian Portuguese Russian".split()
VOCABULARY = FIXED_IDS + [f"language_{name}" for name in LANGUAGES] + [f"day_{day}" for day in range(1, 32)]

# Frames between one step and the next look: a tap right after another, a frame later, and so on.
PAUSES = (0, 0, 1, 1, 2, 3, 5, 8, 15, 30, 60, 120)
TAP_FRAMES = 2


class Setup:
    """How each game starts: its data folder's files and the driver's options."""

    def __init__(self, drive, clock=None, settings=None, profile=None):
        self.drive = drive
        self.clock = clock
        self.files = {name: text for name, text in (("settings.json", settings), ("UserProfileData", profile))
                      if text}


class Game:
    def __init__(self, setup, seed):
        self._folder = tempfile.TemporaryDirectory()
        for name, text in setup.files.items():
            with open(f"{self._folder.name}/{name}", "w") as file:
                file.write(text)
        clock = ["--clock", setup.clock] if setup.clock else []
        self._process = subprocess.Popen(
            [setup.drive, "--data", self._folder.name, "--seed", str(seed), *clock],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def __call__(self, line):
        self._process.stdin.write(line + "\n")
        self._process.stdin.flush()
        return json.loads(self._process.stdout.readline())

    def run_all(self, lines):
        self._process.stdin.write("".join(line + "\n" for line in lines))
        self._process.stdin.flush()
        for _ in lines:
            self._process.stdout.readline()

    def close(self):
        self._process.stdin.close()
        self._process.wait()
        self._folder.cleanup()


def seen(game):
    look = game("look")
    trace = [entry for entry in game("trace")["trace"] if entry["kind"] != "log"]
    return look, trace


def shown(game):
    """The screen's pixels: a switch that is turned, with sound and vibration off, changes nothing else."""
    with tempfile.NamedTemporaryFile(suffix=".png") as picture:
        game(f"shot {picture.name}")
        return picture.read()


def answers(setup, seed, history, tap):
    """Whether the tap, after those commands, answers; on a fresh pair of games."""
    tapped, still = Game(setup, seed), Game(setup, seed)
    try:
        for game in (tapped, still):
            game.run_all(history)
            game("trace")
        tapped(tap)
        still(f"wait {TAP_FRAMES / 60:.4f}")
        if seen(tapped) != seen(still) or shown(tapped) != shown(still):
            return True
        tapped("wait 1")
        still("wait 1")
        return seen(tapped) != seen(still) or shown(tapped) != shown(still)
    finally:
        tapped.close()
        still.close()


def after_tap(setup, seed, history, tap):
    """What the game shows at once and a second after the tap, on a fresh game."""
    game = Game(setup, seed)
    try:
        game.run_all(history)
        game("trace")
        game(tap)
        at_once = seen(game)
        game("wait 1")
        return at_once, seen(game)
    finally:
        game.close()


def taken_by_another(setup, seed, history, id, listed):
    """Whether a tap on the id does just what a tap on a listed button does: one that covers it took it."""
    taken = after_tap(setup, seed, history, f"tap {id}")
    return any(after_tap(setup, seed, history, f"tap {other}") == taken for other in listed)


def board_cells(look):
    game = look.get("game")
    if not game or not game.get("ready"):
        return []
    cells = []
    for y, row in enumerate(game["board"]):
        for x, cell in enumerate(row.split()):
            if cell.lstrip("-").isdigit() and not cell.startswith("-"):
                cells.append((x, y))
    return cells


def one_run(arguments):
    setup, seed, steps = arguments
    rng = random.Random(seed)
    tapped, still = Game(setup, seed), Game(setup, seed)
    history = []
    checks = []

    def both(line):
        tapped(line)
        still(line)
        history.append(line)

    try:
        both("wait 5")
        for step in range(steps):
            pause = rng.choice(PAUSES)
            if pause:
                both(f"wait {pause / 60:.4f}")
            look = tapped("look")
            cells = board_cells(look)
            if cells and rng.random() < 0.2:
                x, y = rng.choice(cells)
                both(f"cell {x} {y}")
                continue
            listed = look["buttons"]
            on_screen = [id for id in dict.fromkeys(VOCABULARY + listed) if tapped(f"where {id}")["ok"]]
            unlisted = [id for id in on_screen if id not in listed]
            if unlisted and (not listed or rng.random() < 0.4):
                id = rng.choice(unlisted)
            elif listed:
                id = rng.choice(listed)
            else:
                both("wait 0.5")
                continue
            for game in (tapped, still):
                game("trace")
            tap = f"tap {id}"
            before = list(history)
            tapped(tap)
            still(f"wait {TAP_FRAMES / 60:.4f}")
            history.append(tap)
            answered = seen(tapped) != seen(still)
            if not answered:
                tapped("wait 1")
                still("wait 1")
                history.append("wait 1")
                answered = seen(tapped) != seen(still)
            changed = answered
            wrong = answered != (id in listed)
            if wrong:
                answered = answers(setup, seed, before, tap)
                if answered and id not in listed and taken_by_another(setup, seed, before, id, listed):
                    answered = False
                wrong = answered != (id in listed)
            checks.append({"seed": seed, "step": step, "id": id, "listed": id in listed, "answered": answered,
                           "screen": look["screen"], "dialogs": look["dialogs"], "pause": pause,
                           "wrong": wrong, **({"history": before} if wrong else {})})
            if changed or answered:
                still.close()
                still = Game(setup, seed)
                still.run_all(history)
    finally:
        tapped.close()
        still.close()
    return checks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("--runs", type=int, default=840)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--steps", type=int, default=15)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--show", type=int, default=20)
    parser.add_argument("--clock")
    parser.add_argument("--settings")
    parser.add_argument("--profile")
    options = parser.parse_args()

    setup = Setup(options.drive, options.clock, options.settings, options.profile)
    seeds = range(options.first_seed, options.first_seed + options.runs)
    with multiprocessing.Pool(options.jobs) as pool:
        checks = [check for run in pool.imap(one_run, [(setup, seed, options.steps) for seed in seeds])
                  for check in run]
    listed = [check for check in checks if check["listed"]]
    unlisted = [check for check in checks if not check["listed"]]
    extras = [check for check in listed if not check["answered"]]
    misses = [check for check in unlisted if check["answered"]]
    print(json.dumps({"runs": options.runs, "taps": len(checks), "listed": len(listed), "unlisted": len(unlisted),
                      "extras": len(extras), "misses": len(misses)}))
    for check in (misses + extras)[:options.show]:
        print(json.dumps(check), file=sys.stderr)
    return 1 if extras or misses else 0


if __name__ == "__main__":
    sys.exit(main())
