"""Harmless and hostile pack pictures in the real window: which packs keep their pictures while the map is dragged
and the window resized, what the drawing processes spend, and how soon a close ends the game while a picture is
unpacked. Run under Xvfb with the build folder as argument; `--busy` adds a busy loop on each core that the game
may use, as on a machine half as fast. Pin it with taskset to keep other programs off those cores."""

import functools
import http.server
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/support"))
from real_window import SCREEN_WIDTH, Game, drive, player_past_the_built_in_journeys, press_close_button, until, xdotool

BUILD = Path(sys.argv[1]).resolve()
BUSY = "--busy" in sys.argv
ONLY = [argument for argument in sys.argv[2:] if not argument.startswith("--")]
WIDTH, HEIGHT = 540, 1169
OPTIONS = ["--renderer", "software", "--window", f"{WIDTH}x{HEIGHT}"]
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680">'


def report(what, value):
    print(f"{what:<44}{value}", flush=True)


def text_picture(index):
    return (f'{SVG}<rect width="600" height="680" rx="40" fill="#FBF6EE"/>'
            f'<text x="40" y="360" font-size="64" fill="#23304A">Level {index} — Sunny</text></svg>')


SCRIPTS = ["Tessaly", "Привет мир", "Γειά σου", "مرحبا بالعالم", "שלום עולם", "नमस्ते दुनिया", "สวัสดีชาวโลก", "你好世界",
           "안녕하세요"]


def scripts_picture(index):
    lines = "".join(f'<text x="30" y="{70 + 70 * row}" font-size="48" fill="#23304A">{line} {index}</text>'
                    for row, line in enumerate(SCRIPTS))
    return f'{SVG}<rect width="600" height="680" fill="#FBF6EE"/>{lines}</svg>'


def illustration(index):
    """3,000 small paths all over, a fifth of them filled with a gradient of their own."""
    rng = random.Random(index)
    parts = []
    for path in range(3000):
        x, y = rng.uniform(0, 560), rng.uniform(0, 640)
        points = " ".join(f"{x + rng.uniform(0, 40):.1f},{y + rng.uniform(0, 40):.1f}" for _ in range(6))
        colour = f"#{rng.randrange(1 << 24):06x}"
        if path % 5 == 0:
            parts.append(f'<linearGradient id="g{path}"><stop offset="0" stop-color="{colour}"/>'
                         f'<stop offset="1" stop-color="#ffffff"/></linearGradient>'
                         f'<path d="M{points}Z" fill="url(#g{path})"/>')
        else:
            parts.append(f'<path d="M{points}Z" fill="{colour}" fill-opacity="0.6"/>')
    return SVG + "".join(parts) + "</svg>"


def built_in_art():
    """Every scene of the built-in journeys' and events' maps, by a name of its own."""
    root = BUILD / "assets/pictures"
    pictures = {}
    for folder in ("journeys", "events"):
        for path in sorted((root / folder).rglob("scene_*.svg")):
            pictures[str(path.relative_to(root).with_suffix("")).replace("/", "_")] = path.read_text()
    return pictures


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def served_pack(folder, pictures, levels=60):
    """The address of a journey pack whose map shows those pictures, in turn along its levels."""
    source = folder / "source"
    (source / "pictures").mkdir(parents=True)
    art = json.loads((BUILD / "assets/journeys/sunny_coast/art.json").read_text())
    level_data = [{"Mode": "Score", "targetScore": 10} for _ in range(levels)]
    level_data[-1]["hasBadge"] = True
    (source / "journey.json").write_text(json.dumps({"TitlesForLanguage": ["Seventh"] * 10,
                                                     "description": "TXT_JOURNEY_DESC_0",
                                                     "journeyAsset": {**art, "themeImages": list(pictures)},
                                                     "levelDatas": level_data}))
    for name, text in pictures.items():
        (source / "pictures" / f"{name}.svg").write_text(text)
    subprocess.run([BUILD / "tessaly-pack", source, folder / "pack.zip"], capture_output=True, check=True)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/pack.zip"


def children_seconds(game):
    fields = Path(f"/proc/{game.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


class DrawingProcesses:
    """Counts the drawing processes that the game starts, looking every 2 ms."""

    def __init__(self, game):
        self.seen = set()
        self._game = game
        self._done = False
        self._thread = threading.Thread(target=self._watch, daemon=True)
        self._thread.start()

    def _watch(self):
        while not self._done:
            for path in Path(f"/proc/{self._game.process.pid}/task").glob("*/children"):
                try:
                    self.seen.update(path.read_text().split())
                except OSError:
                    pass
            time.sleep(0.002)

    def stop(self):
        self._done = True
        self._thread.join()
        return len(self.seen)


def open_map(folder, url, invitation=True):
    """The game on the map of the pack, with the invitation that comes up on it closed unless not."""
    play = drive(BUILD, player_past_the_built_in_journeys(folder / "probe", url), "wait 9", "where play")
    close = drive(BUILD, player_past_the_built_in_journeys(folder / "probe2", url), "wait 9", "tap play", "wait 4",
                  "where close")
    game = Game(BUILD / "tessaly", player_past_the_built_in_journeys(folder / "player", url), *OPTIONS).__enter__()
    watch = DrawingProcesses(game)
    until("the map", lambda: game.click(play["x"] * WIDTH / SCREEN_WIDTH, play["y"] * WIDTH / SCREEN_WIDTH)
          or time.sleep(3) or children_seconds(game) > 0)
    opened = time.monotonic()
    if invitation:
        time.sleep(2)
        game.click(close["x"] * WIDTH / SCREEN_WIDTH, close["y"] * WIDTH / SCREEN_WIDTH)
        time.sleep(1)
    return game, watch, opened


def drag(game, dx):
    x, y = WIDTH / 2 - dx / 2, 1000 * WIDTH / SCREEN_WIDTH
    xdotool("mousemove", "--window", game.window, round(x), round(y), "mousedown", "1")
    for step in range(1, 11):
        xdotool("mousemove", "--window", game.window, round(x + dx * step / 10), round(y))
        time.sleep(0.016)
    xdotool("mouseup", "1")
    time.sleep(0.4)


def outcome(game, watch, before):
    time.sleep(3)
    log = game.log.read_text()
    refusals = [line for line in log.splitlines() if "of the pack" in line]
    seconds = children_seconds(game) - before
    processes = watch.stop()
    game.__exit__()
    return (f"{'refused: ' + refusals[0][:70] if refusals else 'kept, none refused'}; "
            f"{processes} drawing processes, {seconds:.2f} s")


def measure_drags(root, what, pictures, passes, drags, levels):
    game, watch, _ = open_map(root, served_pack(root / "server", pictures, levels))
    for trip in range(passes):
        for _ in range(drags):
            drag(game, -400 if trip % 2 == 0 else 400)
    report(what, outcome(game, watch, 0))


def measure_built_in_art(root):
    """In two packs, since a pack's map shows a picture for every two of its levels, and a pack has 100 at most."""
    scenes = list(built_in_art().items())
    for half, part in enumerate((scenes[:50], scenes[50:])):
        measure_drags(root / f"half{half}", f"the built-in scenes {half * 50 + 1} to {half * 50 + len(part)}, "
                      "dragged twice", dict(part), 2, 14, 100)


def measure_resizes(root, what, pictures, resizes):
    game, watch, _ = open_map(root, served_pack(root / "server", pictures, 36))
    for step in range(resizes):
        scale = 0.8 + 0.05 * (step % 9)
        xdotool("windowsize", game.window, round(WIDTH * scale), round(HEIGHT * scale))
        time.sleep(0.6)
    report(what, outcome(game, watch, 0))


def measure_closes(root, closes=8):
    """A pack whose picture is 60 MB of text, deflated: the game closed at a moment of its unpacking."""
    picture = SVG + "<!--" + "tessaly " * (60_000_000 // 8) + "--></svg>"
    url = served_pack(root / "server", {"own": picture}, 12)
    longest = []
    for close in range(closes):
        folder = root / f"close{close}"
        folder.mkdir()
        game, watch, opened = open_map(folder, url, invitation=False)
        time.sleep(0.1 * close)
        start = time.monotonic()
        press_close_button(game.window)
        game.process.wait(30)
        longest.append(time.monotonic() - start)
        watch.stop()
        game.__exit__()
    report("a close during a 60 MB unpacking", f"{min(longest) * 1000:.0f} to {max(longest) * 1000:.0f} ms, "
           f"over {closes} closes")


SCENARIOS = {
    "text": lambda root: measure_drags(root, "50 text pictures, dragged through 10 times",
                                       {f"level{index}": text_picture(index) for index in range(50)}, 10, 14, 100),
    "scripts": lambda root: measure_resizes(root, "nine-script pictures, resized 40 times",
                                            {f"scripts{index}": scripts_picture(index) for index in range(9)}, 40),
    "illustrations": lambda root: measure_drags(root, "18 illustrations of 3,000 paths, dragged twice",
                                                {f"art{index}": illustration(index) for index in range(18)}, 2, 8,
                                                60),
    "built-in": lambda root: measure_built_in_art(root),
    "close": measure_closes,
}

if __name__ == "__main__":
    busy = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(len(os.sched_getaffinity(0)))
            if BUSY]
    try:
        for name, measure in SCENARIOS.items():
            if ONLY and name not in ONLY:
                continue
            with tempfile.TemporaryDirectory() as folder:
                measure(Path(folder))
    finally:
        for loop in busy:
            loop.kill()
