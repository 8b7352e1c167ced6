"""The real program in a real window, for the tests and the benchmarks. It needs an X server, such as Xvfb."""

import contextlib
import ctypes
import json
import os
import re
import subprocess
import time
import zlib
from pathlib import Path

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


class XImage(ctypes.Structure):
    """The leading fields of Xlib's image, which are all that a picture of a window needs."""
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + [
        ("data", ctypes.c_void_p)] + [(name, ctypes.c_int) for name in (
            "byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line",
            "bits_per_pixel")]


X11 = ctypes.CDLL("libX11.so.6")
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XGetFontPath.restype = ctypes.POINTER(ctypes.c_char_p)
X11.XListFonts.restype = ctypes.POINTER(ctypes.c_char_p)
X11.XGetImage.restype = ctypes.POINTER(XImage)
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
X11.XSetErrorHandler.restype = ctypes.c_void_p
IGNORE_X_ERRORS = X_ERROR_HANDLER(lambda display, error: 0)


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


def windows_on_show():
    return [f"window {window} {title!r}, class {kind}" for window, title, kind in shown_windows()]


def describe_screen():
    """The windows on show, and the fonts that the X server has for a window that says what went wrong."""
    lines = windows_on_show()
    with x_display() as display:
        count = ctypes.c_int()
        path = X11.XGetFontPath(display, ctypes.byref(count))
        lines.append("font path: " + ", ".join(path[element].decode() for element in range(count.value)))
        X11.XListFonts(display, b"-*-*-*-*-*--*-*-*-*-*-*-iso10646-1", 1000, ctypes.byref(count))
        lines.append(f"Unicode fonts: {count.value}")
    return "\n".join(lines)


def save_picture(window, file):
    """Writes what the window shows as a PNG file, from the X server's pixels of 32 bits, blue first."""
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).splitlines())
    if "WIDTH" not in geometry:
        return False
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    with x_display() as display:
        # Xlib's own handler would end the test on a window that cannot be read, one unmapped for instance.
        earlier = X11.XSetErrorHandler(IGNORE_X_ERRORS)
        try:
            image = X11.XGetImage(display, int(window), 0, 0, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        finally:
            X11.XSetErrorHandler(ctypes.c_void_p(earlier))
        if not image:
            return False
        try:
            if image.contents.bits_per_pixel != 32:
                return False
            stride = image.contents.bytes_per_line
            pixels = ctypes.string_at(image.contents.data, stride * height)
        finally:
            X11.XDestroyImage(image)
    rows = bytearray()
    for start in range(0, stride * height, stride):
        row = pixels[start:start + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb

    def chunk(kind, data):
        return (len(data).to_bytes(4, "big") + kind + data +
                zlib.crc32(kind + data).to_bytes(4, "big"))

    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    Path(file).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                           chunk(b"IEND", b""))
    return True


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

    def reports(self):
        """What the game has reported so far: its analytics events, then the lines of its crash log, which are what
        it logged. It writes each line at once, and a line that it is still writing is left for the next look."""
        lines = []
        for name in ("analytics", "crash_log"):
            for file in (self.data / "reports" / f"{name}.jsonl.old", self.data / "reports" / f"{name}.jsonl"):
                with contextlib.suppress(FileNotFoundError):
                    lines += [json.loads(line) for line in file.read_text().split("\n")[:-1]]
        return lines

    def reported(self, event):
        return any(line["kind"] == "event" and line["name"] == event for line in self.reports())

    def logged(self, text):
        return any(line["kind"] == "log" and text in line["name"] for line in self.reports())

    def describe(self):
        """What is on screen, and what the game did last: for a wait that has run out."""
        lines = windows_on_show()
        picture = Path.cwd() / f"{self.data.name}-{self.process.pid}.png"
        if save_picture(self.window, picture):
            lines.append(f"The game's window is in {picture}.")
        reports = self.reports()
        events = [line["name"] for line in reports if line["kind"] == "event"]
        lines.append(f"The game's last events: {events[-15:]}")
        logged = [line["name"] for line in reports if line["kind"] != "event"]
        lines.append("It logged these changes of page last:")
        lines += [f"  {line}" for line in logged if line.startswith(("[flow]", "[show tab]"))][-15:]
        lines.append("It logged last:")
        lines += [f"  {line}" for line in logged][-20:]
        told = self.log.read_text().splitlines()
        lines.append("It wrote last:")
        lines += [f"  {line}" for line in told if "[frames]" not in line][-10:] + told[-1:]
        return "\n".join(lines)

    def until(self, what, condition):
        """As `until`, and says what is on screen when the wait runs out."""
        return until(what, condition, self.describe)

    def steps_on(self, seconds):
        """Waits until the game has taken that many seconds of its own steps."""
        first = len(self.counts())
        until("the game to step on", lambda: len(self.counts()) > first + seconds, self.describe)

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
        self.steps_on(seconds)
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
