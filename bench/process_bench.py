"""What can only be measured on whole processes. Run under Xvfb with the build folder as argument."""

import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/support"))
from real_window import ENVIRONMENT, SCREEN_WIDTH, Game, drive, returning_player

BUILD = Path(sys.argv[1]).resolve()
WIDTH = 540
OPTIONS = ["--renderer", "software", "--window", f"{WIDTH}x1169"]
RUNS = 45
TOUR = ["new_game", "add", "theme", "close", "home", "tab_daily", "trophies", "tab_journey", "awards", "tab_score",
        "tab_home", "settings", "language", "back", "close", "continue"]


def report(what, value):
    print(f"{what:<52}{value}", flush=True)


def report_times(what, measure):
    milliseconds = [1000 * measure(run) for run in range(RUNS)]
    report(what, f"{statistics.median(milliseconds):.0f} ms (median of {RUNS}, longest {max(milliseconds):.0f})")


def seconds_to_first_frame(data):
    start = time.perf_counter()
    with subprocess.Popen([BUILD / "tessaly", "--data", data, "--count-frames", *OPTIONS],
                          stderr=subprocess.PIPE, text=True, env=ENVIRONMENT) as game:
        next(line for line in game.stderr if line.startswith("[frames]"))
        seconds = time.perf_counter() - start
        game.terminate()
    return seconds


def cpu_seconds(game):
    threads = Path(f"/proc/{game.process.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def report_idling(what, game, seconds=10):
    start, cpu = time.perf_counter(), cpu_seconds(game)
    frames = game.frames_drawn_in(seconds)
    share = (cpu_seconds(game) - cpu) / (time.perf_counter() - start)
    report(what, f"{frames} frames in {seconds} s, {share:.2%} of a core")


def report_memory(what, game):
    """PSS falls when other programs share the libraries; RSS is what it could be at most."""
    rollup = Path(f"/proc/{game.process.pid}/smaps_rollup").read_text()
    pss, own, rss = (int(re.search(rf"^{key}: +(\d+)", rollup, re.M)[1]) / 1024 for key in ("Pss", "Pss_Anon", "Rss"))
    report(what, f"PSS {pss:.1f} MB, of which {own:.1f} are not files; RSS {rss:.1f} MB")


def places_of(buttons, folder):
    """Where in the window each button is when those before it have been tapped."""
    commands = ["wait 9"]
    for number, button in enumerate(buttons):
        place = drive(BUILD, returning_player(folder / f"probe{number}"), *commands, f"where {button}")
        commands += [f"tap {button}", "wait 2"]
        yield [place[axis] * WIDTH / SCREEN_WIDTH for axis in "xy"]


def measure_a_game(folder):
    new_game, *tour = list(places_of(TOUR, folder))
    with Game(BUILD / "tessaly", returning_player(folder / "game"), *OPTIONS) as game:
        game.start_classic_game(*new_game)
        game.await_stillness()
        report_memory("memory in a game", game)
        for place in tour:
            game.click(*place)
            game.frames_drawn_in(1)
        game.await_stillness()
        report_memory("memory in a game, after a tour of the screens", game)
        report_idling("a still board", game)
        game.minimise()
        report_idling("minimised", game)


def seconds_to_drive_a_minute(data):
    """From the start of the process: the splash, then a minute with two taps a second and five add-rows."""
    commands = ["wait 5", "tap new_game", "wait 2"]
    for second in range(60):
        cell = second * 2 % 26
        taps = [f"cell {place % 9} {place // 9}" for place in (cell, cell + 1)]
        commands += ["tap add"] if second % 12 == 11 else taps
        commands += ["wait 1"]
    start = time.perf_counter()
    look = drive(BUILD, data, *commands, "look")
    seconds = time.perf_counter() - start
    assert look["game"]["score"] > 0, look
    return seconds


with tempfile.TemporaryDirectory() as name:
    root = Path(name)
    report_times("start to the first frame, on the first run", lambda run: seconds_to_first_frame(root / f"new{run}"))
    report_times("start to the first frame, later", lambda run: seconds_to_first_frame(root / "new0"))
    measure_a_game(root)
    report_times("tessaly-drive, one minute of play",
                 lambda run: seconds_to_drive_a_minute(returning_player(root / f"drive{run}")))
