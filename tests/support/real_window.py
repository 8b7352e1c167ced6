"""The real program in a real window, for the tests and the benchmarks. It needs an X server, such as Xvfb."""

import contextlib
import ctypes
import json
import os
import re
import subprocess
import time

SCREEN_WIDTH = 1242
RETURNING_PLAYER = {
    "IsFirstLogin": False,
    "IsTutorial": False,
    "firstTutorial": False,
    "dailyTutorialPanel": True,
    "ShowedAchievementLeaderboardAnnouncement": True,
}
ENVIRONMENT = {**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11"}
PATIENCE = 120


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def until(what, condition, explain=lambda: ""):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}. {explain()}".rstrip())
        time.sleep(0.2)
    return result


def returning_player(data):
    """Makes that data folder, for a player who is past the tutorials."""
    data.mkdir()
    (data / "UserProfileData").write_text(json.dumps(RETURNING_PLAYER))
    (data / "ThemeProfileData").write_text(json.dumps({"State": 2}))
    return data


def player_past_the_built_in_journeys(data, pack_url):
    """A returning player who has finished the built-in journeys, so that the listed pack is fetched at once."""
    returning_player(data)
    profile = json.loads((data / "UserProfileData").read_text())
    profile.update(totalWinDaily=1, currentJourneyEvent=5, journeyLevelToPlay=99, allJourneysCompleted=True)
    (data / "UserProfileData").write_text(json.dumps(profile))
    listing = [{"BundleUrl": pack_url, "BundleVersion": 1}]
    (data / "remote.json").write_text(json.dumps({"JourneyMasterBundleConfig": {"AndroidBundle": listing},
                                                  "PerLevelManualJourney": 0}))
    return data


def drive(build, data, *commands):
    """What tessaly-drive answers to the last command."""
    run = subprocess.run([build / "tessaly-drive", "--data", data], input="\n".join(commands),
                         capture_output=True, text=True, check=True)
    return json.loads(run.stdout.splitlines()[-1])


X11 = ctypes.CDLL("libX11.so.6")
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XGetFontPath.restype = ctypes.POINTER(ctypes.c_char_p)
X11.XListFonts.restype = ctypes.POINTER(ctypes.c_char_p)


@contextlib.contextmanager
def x_display():
    display = X11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("the X server could not be reached")
    display = ctypes.c_void_p(display)
    try:
        yield display
    finally:
        X11.XCloseDisplay(display)


@contextlib.contextmanager
def hold_display():
    """Waits for the X server, and stays its client. An X server that resets once its last client has gone turns
    away those that come meanwhile, and the programs of a test come and go."""
    display = until("the X server", lambda: X11.XOpenDisplay(None))
    try:
        yield
    finally:
        X11.XCloseDisplay(ctypes.c_void_p(display))


def shown_windows():
    """The windows on show, whatever their names: (id, title, class) each, the class "tessaly" for the game's and
    "other" for any other. xdotool asks each question whole, so a window that goes meanwhile is simply not found."""
    games = set(xdotool("search", "--class", "^tessaly$").split())
    return [(window, xdotool("getwindowname", window), "tessaly" if window in games else "other")
            for window in sorted(xdotool("search", "--onlyvisible", "--classname", "").split(), key=int)]


def describe_screen():
    """The windows on show, and the fonts that the X server has for a window that says what went wrong."""
    lines = [f"window {window} {title!r}, class {kind}" for window, title, kind in shown_windows()]
    with x_display() as display:
        count = ctypes.c_int()
        path = X11.XGetFontPath(display, ctypes.byref(count))
        lines.append("font path: " + ", ".join(path[element].decode() for element in range(count.value)))
        X11.XListFonts(display, b"-*-*-*-*-*--*-*-*-*-*-*-iso10646-1", 1000, ctypes.byref(count))
        lines.append(f"Unicode fonts: {count.value}")
    return "\n".join(lines)


def press_close_button(window):
    """What a window manager sends when the window's close button is pressed."""
    with x_display() as display:
        protocols, delete = (X11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        client_message = (ctypes.c_long * 24)(33, 0, 1, 0, int(window), protocols, 32, delete)
        X11.XSendEvent(display, ctypes.c_ulong(int(window)), 0, ctypes.c_long(0), client_message)


class Game:
    """Runs until the end of a `with` block."""

    def __init__(self, program, data, *options, folder=None):
        self.data = data
        self.log = data.with_suffix(".log")
        with self.log.open("w") as log:
            self.process = subprocess.Popen([program, "--data", data, "--count-frames", *options],
                                            stderr=log, env=ENVIRONMENT, cwd=folder)

    def __enter__(self):
        try:
            until("the first frame", self.counts)
            self.window = until("the window", lambda: xdotool("search", "--onlyvisible", "--name", "^Tessaly$"))
            until("the focus", lambda: xdotool("windowfocus", self.window) or
                  xdotool("getwindowfocus") == self.window)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def counts(self):
        """The frames drawn so far, as of every sixty steps."""
        ended = self.process.poll() is not None
        text = self.log.read_text()
        if ended:
            raise RuntimeError(f"the game has ended: {text}")
        return [int(count) for count in re.findall(r"\[frames\] (\d+) drawn", text)]

    def frames_drawn_in(self, seconds):
        """In that many seconds of the game's steps, from the next count on."""
        first = len(self.counts())
        until("the game to step on", lambda: len(self.counts()) > first + seconds)
        counts = self.counts()
        return counts[first + seconds] - counts[first]

    def await_stillness(self):
        until("the screen to stand still", lambda: self.frames_drawn_in(2) == 0)

    def click(self, x, y):
        xdotool("mousemove", "--window", self.window, round(x), round(y), "click", 1)

    def start_classic_game(self, x, y):
        """Clicks there in the window, where the home screen's button is, until a game starts."""
        until("the game to start", lambda: self.click(x, y) or
              any("classic_play" in path.read_text() for path in self.data.rglob("*.jsonl")))

    # There is no window manager under Xvfb, so these do what one would.

    def minimise(self):
        xdotool("windowunmap", "--sync", self.window)

    def restore(self):
        xdotool("windowmap", "--sync", self.window)

    def press_close_button(self):
        press_close_button(self.window)
