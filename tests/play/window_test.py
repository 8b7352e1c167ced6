"""The real program in a real window, worked with xdotool. Run under Xvfb with the build folder as argument."""

import configparser
import contextlib
import functools
import http.server
import json
import os
import re
import shlex
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path
from typing import NamedTuple

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from real_window import (ENVIRONMENT, PATIENCE, SCREEN_WIDTH, Game, describe_screen, drive, hold_display,
                         player_past_the_built_in_journeys, press_close_button, returning_player, shown_windows,
                         until, xdotool)

BUILD = Path(sys.argv.pop(1)).resolve()


class SlowPack(NamedTuple):
    url: str
    # Where the Play of its announcement is, once that has come to rest.
    play: dict
    # The length of its picture's text, which the processes that draw it are given.
    picture_bytes: int


def slow_journey_pack(folder):
    """A journey pack whose own picture, on its map, is one path of 20,000 points, which takes long to draw; and
    the length of that picture."""
    source = folder / "source"
    (source / "pictures").mkdir(parents=True)
    art = json.loads((BUILD / "assets/journeys/sunny_coast/art.json").read_text())
    levels = [{"Mode": "Score", "targetScore": 10} for _ in range(12)]
    levels[-1]["hasBadge"] = True
    journey = {"TitlesForLanguage": ["Seventh"] * 10, "description": "TXT_JOURNEY_DESC_0",
               "journeyAsset": {**art, "themeImages": ["own"]}, "levelDatas": levels}
    (source / "journey.json").write_text(json.dumps(journey))
    seed = 1

    def coordinate(most):
        nonlocal seed
        seed = (seed * 1664525 + 1013904223) % 2**32
        return (seed >> 8) % (most * 100) / 100

    points = " ".join(f"{coordinate(600):.2f},{coordinate(680):.2f}" for _ in range(20000))
    picture = source / "pictures/own.svg"
    picture.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680">'
                       f'<path fill="#7566CF" stroke="#000" stroke-width="3" d="M{points}Z"/></svg>')
    subprocess.run([BUILD / "tessaly-pack", source, folder / "pack.zip"], capture_output=True, check=True)
    return folder / "pack.zip", picture.stat().st_size


def process_file(path, read=lambda path: Path(path).read_text(errors="replace")):
    """What a file of a process in /proc gives, or "" once the process, or its thread, has gone."""
    try:
        return read(path)
    except (FileNotFoundError, ProcessLookupError):
        return ""


def drawing_processes(game):
    """The processes that the game has started to draw a pack's picture, of those that are still there."""
    children = Path(f"/proc/{game.process.pid}/task").glob("*/children")
    pids = [pid for path in children for pid in process_file(path).split()]
    return [pid for pid in pids if process_file(f"/proc/{pid}/comm").startswith("tessaly-pic")]


def drawing_programs(game):
    """The programs that the game's drawing processes run, of those that have not ended yet."""
    programs = {process_file(f"/proc/{pid}/exe", os.readlink) for pid in drawing_processes(game)}
    return programs - {""}


def process_state(pid):
    """The state of a process, and the processor seconds it has spent; a process that has gone is "X"."""
    if not (stat := process_file(f"/proc/{pid}/stat")):
        return "X", 0
    fields = stat.rsplit(") ", 1)[1].split()
    return fields[0], (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def drawings_of(game, pack):
    """The drawing processes of the pack's own picture. Each process is given the length of the text that it draws
    as its fifth argument, after its program, the game, its seconds and its memory: the reference card on which the
    game measures the machine's pace is drawn by the same program, and is far shorter."""
    return [pid for pid in drawing_processes(game)
            if process_file(f"/proc/{pid}/cmdline").split("\0")[4:5] == [str(pack.picture_bytes)]]


def drawings_under_way(game, pack):
    """The drawing processes of the pack's picture that have read it and are drawing it."""
    return [pid for pid in drawings_of(game, pack) if process_state(pid)[1] >= 0.3]


def stopped_while_drawing(game, pack):
    """Stops the game, and gives the drawing processes of the pack's picture that are drawing then, or resumes it
    when there are none. Stopped, the game can neither end nor reap them, nor start others, so they stay there to be
    looked at."""
    game.process.send_signal(signal.SIGSTOP)
    until("the game to stop", lambda: all(process_file(path).rsplit(") ", 1)[-1].split()[:1] in (["T"], ["t"])
                                         for path in Path(f"/proc/{game.process.pid}/task").glob("*/stat")))
    if drawing := [pid for pid in drawings_under_way(game, pack) if process_state(pid)[0] != "Z"]:
        return drawing
    game.process.send_signal(signal.SIGCONT)
    return []


def kill_drawings(pids):
    """Kills those drawing processes that a failed test may leave stopped, and no other process."""
    for pid in pids:
        if process_file(f"/proc/{pid}/comm").startswith("tessaly-pic"):
            with contextlib.suppress(ProcessLookupError):
                os.kill(int(pid), signal.SIGKILL)


def bound(listener, address):
    """Whether the socket could be bound to that address, which another may hold."""
    try:
        listener.bind(address)
        return True
    except OSError:
        return False


@contextlib.contextmanager
def display_that_turns_away_its_first_client(folder):
    """The environment for a program to reach the test's display through one that closes its first connection at
    once, as an X server does while it resets, once its last client has gone. It passes on every later one."""
    shown = int(os.environ["DISPLAY"].lstrip(":").split(".")[0])
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    # X's own place for the socket of a display, in the abstract namespace, which libX11 tries first.
    number = next(number for number in range(shown + 100, shown + 200)
                  if bound(listener, f"\0/tmp/.X11-unix/X{number}"))
    listener.listen()
    turned_away = []

    def passed_on(source, target):
        """Each end is closed by the thread that reads from it."""
        with source, contextlib.suppress(OSError):
            while data := source.recv(1 << 16):
                target.sendall(data)
            target.shutdown(socket.SHUT_WR)

    def serve():
        with contextlib.suppress(OSError):
            while True:
                client, _ = listener.accept()
                if not turned_away:
                    turned_away.append(client.getsockname())
                    client.close()
                    continue
                display = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                display.connect(f"\0/tmp/.X11-unix/X{shown}")
                for ends in ((client, display), (display, client)):
                    threading.Thread(target=passed_on, args=ends, daemon=True).start()

    threading.Thread(target=serve, daemon=True).start()
    # The display's cookie, for the other number.
    authority = folder / "Xauthority"
    authority.touch()
    for line in subprocess.run(["xauth", "list", os.environ["DISPLAY"]], capture_output=True, text=True,
                               check=True).stdout.splitlines()[:1]:
        _, protocol, cookie = line.split()
        subprocess.run(["xauth", "-f", authority, "add", f":{number}", protocol, cookie], check=True)
    try:
        yield {**ENVIRONMENT, "DISPLAY": f":{number}", "XAUTHORITY": str(authority)}, turned_away
    finally:
        listener.shutdown(socket.SHUT_RDWR)
        listener.close()


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = returning_player(self.folder / "data")

    def start(self, *options):
        return self.enterContext(Game(BUILD / "tessaly", self.data, "--renderer", "software", *options))

    def life_cycle(self, game):
        return re.findall(r"\[life cycle\] ([a-z ]+)", game.log.read_text())

    def assert_closed_in_order(self, game):
        self.assertEqual(game.process.wait(PATIENCE), 0, game.log.read_text())
        self.assertEqual(self.life_cycle(game)[-3:], ["focus lost", "pause", "quit"])

    def test_a_click_in_a_resized_window_starts_a_game_that_closing_saves(self):
        button = drive(BUILD, returning_player(self.folder / "probe"), "wait 9", "where new_game")
        game = self.start("--debug")
        # A third of the screen's size, with a margin of 100 on either side.
        xdotool("windowsize", "--sync", game.window, SCREEN_WIDTH // 3 + 200, 896)
        game.start_classic_game(100 + button["x"] / 3, button["y"] / 3)
        game.press_close_button()
        self.assert_closed_in_order(game)
        self.assertIn("GameData_None", drive(BUILD, self.data, "record UserProfileData")["text"])

    def test_a_still_board_draws_no_frames_until_it_is_touched(self):
        probe = returning_player(self.folder / "probe")
        button = drive(BUILD, probe, "wait 9", "where new_game")
        add = drive(BUILD, probe, "wait 9", "tap new_game", "wait 3", "where add")
        game = self.start("--window", f"{SCREEN_WIDTH // 3}x896")
        game.start_classic_game(button["x"] / 3, button["y"] / 3)
        game.await_stillness()

        drawn = game.counts()[-1]
        game.click(add["x"] / 3, add["y"] / 3)
        until("a frame", lambda: game.counts()[-1] > drawn)

    def serve_slow_journey_pack(self):
        """A journey pack whose map's picture takes long to draw, served."""
        pack, picture_bytes = slow_journey_pack(self.folder)
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=pack.parent)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        url = f"http://127.0.0.1:{server.server_address[1]}/{pack.name}"
        # The dialog that announces the journey leads to its map.
        play = drive(BUILD, player_past_the_built_in_journeys(self.folder / "probe", url), "wait 9", "where play")
        return SlowPack(url, play, picture_bytes)

    def open_the_map_of_a_slow_journey_pack(self, pack, until_seen, program=BUILD / "tessaly"):
        """A game that has opened the map of that pack by the Play of its announcement, once `until_seen` answers
        it, and that answer."""
        self.data = player_past_the_built_in_journeys(self.folder / f"player{len(list(self.folder.glob('player*')))}",
                                                      pack.url)
        game = self.enterContext(Game(program, self.data, "--renderer", "software", "--debug",
                                      "--window", f"{SCREEN_WIDTH // 3}x896"))
        # It comes once the pack has arrived.
        game.until("the journey's announcement", lambda: game.reported("journey_show"))

        def play_taken():
            """Taps Play while the announcement is on show and unanswered. While it slides in, another part of it
            is under Play's place, and takes no tap: so a tap that the game has not taken a second of its own
            steps later is made again."""
            if game.reported("journey_close_popup"):
                self.fail(f"A tap meant for Play closed the announcement.\n{game.describe()}")
            if not game.reported("journey_join_popup"):
                game.steps_on(1)
                game.click(pack.play["x"] / 3, pack.play["y"] / 3)
            return game.reported("journey_join_popup")

        game.until("the announcement's Play to be taken", play_taken)
        game.until("the Journey tab", lambda: game.logged("[show tab] 1 Journey"))
        return game, game.until("the map's picture to be drawn", lambda: until_seen(game))

    def test_closing_while_a_packs_picture_is_drawn_ends_the_game_at_once(self):
        pack = self.serve_slow_journey_pack()
        game, drawing = self.open_the_map_of_a_slow_journey_pack(pack, lambda game: stopped_while_drawing(game, pack))
        # Held, the drawing spends nothing more: only the game's close can end it before its limit of the clock,
        # 6 s after its start. So a close that waited for it would take seconds, on any machine, where one that
        # does not takes well under this bound even in a sanitizer build on a loaded machine. How long a close
        # takes is measured in bench/.
        self.addCleanup(kill_drawings, drawing)
        for pid in drawing:
            os.kill(int(pid), signal.SIGSTOP)
        game.process.send_signal(signal.SIGCONT)
        start = time.monotonic()
        game.press_close_button()
        self.assert_closed_in_order(game)
        self.assertLess(time.monotonic() - start, 2)
        self.assertNotIn("takes too long", game.log.read_text(), "it was closed while the picture was drawn")
        self.assertFalse([pid for pid in drawing if Path(f"/proc/{pid}").exists()], "the drawing has ended")

    def test_a_drawing_that_a_stopped_game_leaves_running_ends_itself_as_taking_too_long(self):
        pack = self.serve_slow_journey_pack()
        game, drawing = self.open_the_map_of_a_slow_journey_pack(pack, lambda game: stopped_while_drawing(game, pack))
        try:
            # Stopped, the game can neither look at what the drawing spends nor wait for its end.
            until("the drawing to end by its own limit", lambda: all(process_state(pid)[0] == "Z" for pid in drawing),
                  lambda: f"Its state and processor time: {[process_state(pid) for pid in drawing]}")
        finally:
            game.process.send_signal(signal.SIGCONT)
        game.until("the picture's refusal", lambda: "The picture own of the pack" in game.log.read_text())
        self.assertIn("The picture own of the pack journey7 takes too long", game.log.read_text())
        game.press_close_button()
        self.assert_closed_in_order(game)

    def test_a_minimised_game_is_paused_and_draws_nothing_until_it_is_restored(self):
        game = self.start("--debug")
        game.minimise()
        until("the pause", lambda: "pause" in self.life_cycle(game))
        self.assertEqual(game.frames_drawn_in(1), 0)
        drawn = game.counts()[-1]
        game.restore()
        until("a frame", lambda: game.counts()[-1] > drawn)
        self.assertIn("resume", self.life_cycle(game))

    def test_a_second_start_leaves_at_once_and_a_signal_closes_the_first(self):
        game = self.start("--debug")
        second = subprocess.run([BUILD / "tessaly", "--data", self.data, "tessalydl://journey"],
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual((second.returncode, "already running" in second.stdout), (0, True))
        game.process.send_signal(signal.SIGTERM)
        self.assert_closed_in_order(game)

    def install(self):
        """The game installed under a new prefix, whose folder's name has a blank."""
        subprocess.run(["cmake", "--install", BUILD, "--prefix", "my games"], cwd=self.folder,
                       capture_output=True, check=True)
        return self.folder / "my games"

    def test_the_installed_game_starts_from_its_desktop_entry_in_any_folder(self):
        share = self.install() / "share"
        subprocess.run(["desktop-file-validate", share / "applications/tessaly.desktop"], check=True)
        desktop = configparser.ConfigParser(interpolation=None)
        desktop.read(share / "applications/tessaly.desktop")
        entry = desktop["Desktop Entry"]
        self.assertTrue((share / f"icons/hicolor/scalable/apps/{entry['Icon']}.svg").is_file())

        program, link = shlex.split(entry["Exec"])
        self.assertEqual(link, "%u")
        with Game(program, self.data, "--renderer", "software", "tessalydl://journey", folder="/") as game:
            self.assertEqual([line for line in game.log.read_text().splitlines() if "[frames]" not in line], [])

    def test_the_installed_game_draws_with_its_own_drawing_program_and_says_once_when_it_is_missing(self):
        prefix = self.install()
        program = prefix / "libexec/tessaly/tessaly-picture"
        self.assertFalse((prefix / "bin/tessaly-picture").exists(), "the drawing program is not a command")
        pack = self.serve_slow_journey_pack()
        game, programs = self.open_the_map_of_a_slow_journey_pack(pack, drawing_programs, prefix / "bin/tessaly")
        self.assertEqual(programs, {str(program)})
        game.press_close_button()
        self.assert_closed_in_order(game)

        program.unlink()
        told = "could not be started"
        game, _ = self.open_the_map_of_a_slow_journey_pack(pack, lambda game: told in game.log.read_text(),
                                                           prefix / "bin/tessaly")
        game.press_close_button()
        self.assert_closed_in_order(game)
        lines = [line for line in game.log.read_text().splitlines() if told in line or "of the pack" in line]
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(f"The drawing program {program} {told}: No such file or directory", lines[0])

    def test_bad_input_gives_one_line_that_names_it(self):
        cases = [
            (["--screen", "huge"], {}, "--screen"),
            (["--data", "/proc/none"], {"DISPLAY": ""}, "/proc/none"),
            (["--data", self.folder / "other"], {"DISPLAY": ""}, "display"),
        ]
        for options, environment, named in cases:
            with self.subTest(named):
                run = subprocess.run([BUILD / "tessaly", *options], env={**os.environ, **environment},
                                     capture_output=True, text=True, timeout=PATIENCE)
                self.assertIn(run.returncode, (1, 2))
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertIn(named, run.stderr)

    def test_a_start_that_fails_says_so_in_a_window_too(self):
        drive(BUILD, self.data, "wait 1")
        (self.data / "preferences.db").chmod(0o444)
        # Root may write it all the same, unless it gives that up.
        as_player = ["setpriv", "--bounding-set", "-dac_override", "--"] if os.geteuid() == 0 else []
        cases = [
            ([BUILD / "tessaly", "--data", "/proc/none"], "/proc/none"),
            ([*as_player, BUILD / "tessaly", "--data", self.data], "preferences.db"),
        ]
        for command, named in cases:
            with self.subTest(named):
                self.assert_says_in_a_window_why_it_cannot_start(command, named)

    def test_a_display_that_turns_the_message_window_away_is_asked_again(self):
        with display_that_turns_away_its_first_client(self.folder) as (environment, turned_away):
            self.assert_says_in_a_window_why_it_cannot_start([BUILD / "tessaly", "--data", "/proc/none"],
                                                             "/proc/none", environment)
        self.assertEqual(len(turned_away), 1)

    def assert_says_in_a_window_why_it_cannot_start(self, command, named, environment=ENVIRONMENT):
        # SDL's own box has no class; a box drawn by zenity has one, but not the game's.
        def messages():
            return [window for window, title, kind in shown_windows() if title == "Tessaly" and kind != "tessaly"]

        errors = self.folder / "errors.txt"
        with errors.open("w") as stream:
            run = subprocess.Popen(command, stderr=stream, env=environment)

        def explain():
            return f"Exit status {run.poll()}, standard error {errors.read_text()!r}.\n{describe_screen()}"

        def shown():
            if not (windows := messages()) and run.poll() is not None:
                self.fail(f"It ended without a message window. {explain()}")
            return windows

        try:
            for window in until("the message window", shown, explain):
                press_close_button(window)
            self.assertEqual(run.wait(PATIENCE), 1, explain())
        finally:
            run.kill()
            run.wait()
        # The X server may take a moment to clear away a window of a program that has ended.
        until("the message window to go", lambda: not messages(), explain)
        lines = errors.read_text().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(named, lines[0])

    def test_a_faulty_settings_file_is_named_and_the_game_starts(self):
        # The dash keeps the secret out of any name that the temporary folder may be given.
        secret = "s3cr3t-t0k"
        (self.data / "settings.json").write_text('{"ads": "bogus", "GAME_SERVER": 5, "BEARER_TOKEN": "' + secret)
        with self.start() as game:
            log = game.log.read_text()
        self.assertIn("settings.json", log)
        self.assertNotIn(secret, log)


if __name__ == "__main__":
    with hold_display():
        unittest.main()
