"""What can only be measured on whole processes. Run under Xvfb with the build folder as argument."""

import functools
import http.server
import json
import os
import re
import statistics
import subprocess
import threading
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/support"))
from real_window import (ENVIRONMENT, SCREEN_WIDTH, Game, drive, player_past_the_built_in_journeys,
                         returning_player, until, xdotool)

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


PLAIN_PICTURE = ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680">'
                 '<rect width="600" height="680" rx="52" fill="#7566CF"/></svg>')


def path_picture(points):
    """One stroked path through that many points spread all over: 500 take about 46 ms to draw."""
    seed = 1

    def coordinate(most):
        nonlocal seed
        seed = (seed * 1664525 + 1013904223) % 2**32
        return (seed >> 8) % (most * 100) / 100

    path = " ".join(f"{coordinate(600):.2f},{coordinate(680):.2f}" for _ in range(points))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680">'
            f'<path fill="#7566CF" stroke="#000" stroke-width="3" d="M{path}Z"/></svg>')


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def served_journey_pack(folder, picture):
    """The address of a journey pack of 36 levels whose own picture, on its map, is that one."""
    source = folder / "source"
    (source / "pictures").mkdir(parents=True)
    art = json.loads((BUILD / "assets/journeys/sunny_coast/art.json").read_text())
    levels = [{"Mode": "Score", "targetScore": 10} for _ in range(36)]
    levels[-1]["hasBadge"] = True
    (source / "journey.json").write_text(json.dumps({"TitlesForLanguage": ["Seventh"] * 10,
                                                     "description": "TXT_JOURNEY_DESC_0",
                                                     "journeyAsset": {**art, "themeImages": ["own"]},
                                                     "levelDatas": levels}))
    (source / "pictures/own.svg").write_text(picture)
    subprocess.run([BUILD / "tessaly-pack", source, folder / "pack.zip"], capture_output=True, check=True)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/pack.zip"


def children_seconds(game):
    """The processor time of the game's children that have ended: its drawing processes."""
    fields = Path(f"/proc/{game.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def measure_resizing(folder, what, picture):
    """The window resized every 0.1 s for 30 s over the map of a pack's picture, between 0.8 and 1.2 times its
    width: what the drawing processes spend, from the first resize until 2 s after the last."""
    url = served_journey_pack(folder / "server", picture)
    play = drive(BUILD, player_past_the_built_in_journeys(folder / "probe", url), "wait 9", "where play")
    with Game(BUILD / "tessaly", player_past_the_built_in_journeys(folder / "player", url), *OPTIONS) as game:
        # The dialog that announces the journey leads to its map.
        until("the map", lambda: game.click(play["x"] * WIDTH / SCREEN_WIDTH, play["y"] * WIDTH / SCREEN_WIDTH)
              or time.sleep(4) or children_seconds(game) > 0)
        time.sleep(3)
        before = children_seconds(game)
        for step in range(300):
            scale = 0.8 + 0.05 * (step % 9)
            xdotool("windowsize", game.window, round(WIDTH * scale), round(1169 * scale))
            time.sleep(0.1)
        time.sleep(2)
        report(what, f"{children_seconds(game) - before:.2f} s in drawing processes")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as name:
        root = Path(name)
        report_times("start to the first frame, on the first run",
                     lambda run: seconds_to_first_frame(root / f"new{run}"))
        report_times("start to the first frame, later", lambda run: seconds_to_first_frame(root / "new0"))
        measure_a_game(root)
        report_times("tessaly-drive, one minute of play",
                     lambda run: seconds_to_drive_a_minute(returning_player(root / f"drive{run}")))
        measure_resizing(root / "plain", "resizing over a plain picture of a pack", PLAIN_PICTURE)
        measure_resizing(root / "path", "resizing over a pack's picture of 46 ms", path_picture(500))
