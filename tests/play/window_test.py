"""The real program in a real window, worked with xdotool. Run under Xvfb with the build folder as argument."""

import ctypes
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
SCREEN_WIDTH = 1242
RETURNING_PLAYER = {
    "IsFirstLogin": False,
    "IsTutorial": False,
    "firstTutorial": False,
    "ShowedAchievementLeaderboardAnnouncement": True,
}
PATIENCE = 120


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def press_close_button(window):
    """Sends what a window manager would; there is none under Xvfb."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    client_message = (ctypes.c_long * 24)(33, 0, 1, 0, int(window), protocols, 32, delete)
    x11.XSendEvent(display, ctypes.c_ulong(int(window)), 0, ctypes.c_long(0), client_message)
    x11.XCloseDisplay(display)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.returning_player("data")
        self.log = self.folder / "log"

    def returning_player(self, name):
        (self.folder / name).mkdir()
        (self.folder / name / "UserProfileData").write_text(json.dumps(RETURNING_PLAYER))
        return self.folder / name

    def until(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.2)
        return result

    def drive(self, data, *commands):
        run = subprocess.run([BUILD / "tessaly-drive", "--data", data], input="\n".join(commands),
                             capture_output=True, text=True, check=True)
        return json.loads(run.stdout.splitlines()[-1])

    def start(self, *options):
        with self.log.open("w") as log:
            game = subprocess.Popen([BUILD / "tessaly", "--data", self.data, "--debug", *options], stderr=log,
                                    env={**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11"})
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        window = self.until("the window", lambda: xdotool("search", "--onlyvisible", "--name", "^Tessaly$"))
        self.until("the focus", lambda: xdotool("windowfocus", window) or self.life_cycle() or
                   xdotool("getwindowfocus") == window)
        return game, window

    def life_cycle(self):
        return re.findall(r"\[life cycle\] ([a-z ]+) \(frames drawn: (\d+)\)", self.log.read_text())

    def assert_closed_in_order(self, game):
        self.assertEqual(game.wait(PATIENCE), 0, self.log.read_text())
        self.assertEqual([event for event, _ in self.life_cycle()][-3:], ["focus lost", "pause", "quit"])

    def test_a_click_in_a_resized_window_starts_a_game_that_closing_saves(self):
        button = self.drive(self.returning_player("probe"), "wait 9", "where new_game")
        game, window = self.start("--renderer", "software")
        # A third of the screen's size, with a margin of 100 on either side.
        xdotool("windowsize", "--sync", window, SCREEN_WIDTH // 3 + 200, 896)

        def click_until_started():
            xdotool("mousemove", "--window", window, 100 + button["x"] // 3, button["y"] // 3, "click", 1)
            return any("classic_play" in path.read_text() for path in self.data.rglob("*.jsonl"))

        self.until("the game to start", click_until_started)
        press_close_button(window)
        self.assert_closed_in_order(game)
        self.assertIn("GameData_None", self.drive(self.data, "record UserProfileData")["text"])

    def test_a_second_start_leaves_at_once_and_a_signal_closes_the_first(self):
        game, _ = self.start("--renderer", "software")
        second = subprocess.run([BUILD / "tessaly", "--data", self.data, "tessalydl://journey"],
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual((second.returncode, "already running" in second.stdout), (0, True))
        game.send_signal(signal.SIGTERM)
        self.assert_closed_in_order(game)

    def test_bad_input_gives_one_line_that_names_it(self):
        (self.data / "settings.json").write_text("{broken")
        cases = [
            (["--screen", "huge"], {}, "--screen"),
            (["--data", "/proc/none"], {}, "/proc/none"),
            (["--data", self.folder / "other"], {"DISPLAY": ""}, "display"),
            (["--data", self.data], {}, "settings.json"),
        ]
        for options, environment, named in cases:
            with self.subTest(named):
                run = subprocess.run([BUILD / "tessaly", *options], env={**os.environ, **environment},
                                     capture_output=True, text=True, timeout=PATIENCE)
                self.assertIn(run.returncode, (1, 2))
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertIn(named, run.stderr)


if __name__ == "__main__":
    unittest.main()
