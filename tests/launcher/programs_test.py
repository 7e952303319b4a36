"""bubble and bubble-drive as a user runs them: programs_test.py BUILD_DIR SUITE"""

import contextlib
import os
import random
import resource
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from unittest import mock

BUILD = Path(sys.argv.pop(1)).resolve()
# The address sanitizer reserves terabytes of address space for itself, so no limit of it can be tried there.
SANITIZED = "BUBBLE_SANITIZERS:STRING=address" in (BUILD / "CMakeCache.txt").read_text()
SCENARIOS = Path(__file__).resolve().parents[1] / "scenarios"
VERSION_PACK = "assets/vers-config.vlk3"


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def command(self, program, *arguments):
        return [BUILD / program, "--data-dir", self.folder / "data", *arguments]

    def run_program(self, program, *arguments):
        return subprocess.run(self.command(program, *arguments), capture_output=True, text=True, timeout=120)

    def write(self, name, text):
        (self.folder / name).write_text(text)
        return self.folder / name

    def package_with(self, member, content=None):
        """The installed package with another content for the member, or without it."""
        package = self.folder / "changed.apk"
        with zipfile.ZipFile(BUILD / "base.apk") as source, zipfile.ZipFile(package, "w") as changed:
            for name in set(source.namelist()) - {member}:
                changed.writestr(name, source.read(name))
            if content:
                changed.writestr(member, content)
        return package

    def package_with_a_flipped_bit(self, member):
        """The installed package with one bit of the member's bytes flipped, in the middle."""
        data = bytearray((BUILD / "base.apk").read_bytes())
        with zipfile.ZipFile(BUILD / "base.apk") as source:
            info = source.getinfo(member)
        name_size, extra_size = struct.unpack_from("<HH", data, info.header_offset + 26)
        data[info.header_offset + 30 + name_size + extra_size + info.file_size // 2] ^= 1
        package = self.folder / "flipped.apk"
        package.write_bytes(data)
        return package


class CommandLine(ProgramTest):
    def test_a_bad_option_ends_with_one_line_that_names_it(self):
        # Should an empty --data-dir be taken for none, the player's own folder stays out of it.
        self.enterContext(mock.patch.dict(os.environ, XDG_DATA_HOME=str(self.folder / "xdg")))
        # An empty value after "=" must not take the next option for a folder in the working folder.
        self.enterContext(contextlib.chdir(self.folder))
        for arguments in (["--wrong"], ["--size", "720"], ["--size", "0x5"], ["--start", "1"], ["--seed", "many"],
                          ["--frames", "0"], ["--settings", "missing.json"], ["--package", "missing.apk"],
                          ["--package", self.write("text.apk", "x")], ["--package", ""], ["--data-dir", ""],
                          ["--package=", "--log"], ["--data-dir=", "--log"]):
            with self.subTest(arguments):
                result = self.run_program("bubble", *arguments)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                # A file is named by its path, anything else by its option.
                file = arguments[0] in ("--package", "--settings") and str(arguments[1])
                self.assertIn(file or arguments[0].rstrip("="), result.stderr)
                self.assertFalse((self.folder / "--log").exists())

    def test_a_member_that_the_start_needs_ends_it_with_one_line_that_names_it_when_damaged_or_missing(self):
        for member in ("assets/resources.bytes", "assets/game.bytes", "assets/data.vlk3", VERSION_PACK):
            for package in (self.package_with_a_flipped_bit(member), self.package_with(member),
                            self.package_with(member, "no archive")):
                with self.subTest(member=member, package=package.name):
                    result = self.run_program("bubble", "--frames", "3", "--package", package)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                    self.assertIn(str(package), result.stderr)
                    self.assertIn(Path(member).name, result.stderr)

    def test_help_and_version_start_nothing(self):
        for option, answer in (("--help", "--data-dir DIR"), ("--version", "bubble 1.")):
            result = self.run_program("bubble", option)
            self.assertEqual(result.returncode, 0)
            self.assertIn(answer, result.stdout)
        self.assertFalse((self.folder / "data").exists())


class Window(ProgramTest):
    """Needs a display."""

    def test_the_first_screen_comes_up_and_closing_exits_with_0(self):
        with subprocess.Popen(self.command("bubble", "--log"), stderr=subprocess.PIPE, text=True) as game:
            log = ""
            for line in game.stderr:
                log += line
                if "GameAppLoad: total time" in line:
                    # It reaches the game as the same event as the window's close button.
                    game.send_signal(signal.SIGTERM)
        self.assertEqual(game.returncode, 0, log)
        self.assertIn("SceneLoad glue done", log)
        self.assertNotIn("error: ", log)

    def start_update(self, script):
        """A start with the update screen, whose signed version pack brings this update script."""
        tool, keys = BUILD / "bubble-pack", self.folder / "release"
        subprocess.run([tool, "keygen", keys], check=True, capture_output=True)
        settings = self.write("settings.json", '{"appVersion": "1.0.0.0", "updatePublicKey": "%s"}'
                              % Path(f"{keys}.pub").read_text().strip())
        source = self.folder / "version" / "update" / "updateScript.lua"
        source.parent.mkdir(parents=True)
        source.write_text(f'print("looping") {script}')
        (self.folder / "data" / "update").mkdir(parents=True)
        (self.folder / "data" / "prefs.json").write_text('{"b7uxAppVer": "1.0.0.0"}')
        pack = self.folder / "data" / "update" / "vers-config.vlk3"
        subprocess.run([tool, "pack", self.folder / "version", pack], check=True)
        subprocess.run([tool, "sign", pack, f"{keys}.key"], check=True)
        return self.command("bubble", "--settings", settings, "--start", "updater", "--log")

    # A loop in Lua, and a call of the library's own that runs on in C, where no hook comes round: a pattern that
    # backtracks for ever.
    RUNS_ON = ("while true do end", "string.find(('a'):rep(40), ('a?'):rep(40) .. ('a'):rep(40))")

    def test_an_update_script_that_runs_on_hears_the_close(self):
        for script in self.RUNS_ON:
            with self.subTest(script), tempfile.TemporaryDirectory() as folder:
                self.folder = Path(folder)
                with subprocess.Popen(self.start_update(script), stderr=subprocess.PIPE, text=True) as game:
                    for line in game.stderr:
                        if "LUA: looping" in line:
                            signalled = time.monotonic()
                            game.send_signal(signal.SIGTERM)
                            break
                    log = game.communicate(timeout=60)[1]
                # Well inside the script's budget of three seconds.
                self.assertLess(time.monotonic() - signalled, 2, log)
                self.assertEqual(game.returncode, 0, log)
                self.assertIn("the update script is stopped, since the game is closing", log)
                self.assertTrue((self.folder / "data" / "update" / "vers-config.vlk3").exists())
                # The game ends: nothing starts after the stop, and no line says that it would.
                self.assertNotIn("the game starts as it is", log)
                self.assertNotIn("[AssetBundleManager]init start", log)

    def test_an_update_script_held_in_one_call_ends_the_game_and_the_next_start_is_the_game_as_it_is(self):
        command = self.start_update(self.RUNS_ON[1])
        begun = time.monotonic()
        first = subprocess.run(command, capture_output=True, text=True, timeout=60)
        self.assertLess(time.monotonic() - begun, 8, first.stderr)
        self.assertEqual(first.returncode, 1, first.stderr)
        self.assertIn("error: [GameUpdater] the update script failed: it ran for more than 3 seconds within one call "
                      "of a library function, which cannot be stopped, so the update file "
                      f"{self.folder / 'data' / 'update' / 'vers-config.vlk3'} is kept as "
                      "vers-config.vlk3.unreadable-1, and the game ends; its next start is the game as it is",
                      first.stderr)
        self.assertEqual(os.listdir(self.folder / "data" / "update"), ["vers-config.vlk3.unreadable-1"])
        second = subprocess.run([*command, "--frames", "200"], capture_output=True, text=True, timeout=60)
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertNotIn("looping", second.stderr)
        self.assertNotIn("error: ", second.stderr)

    def test_a_frame_limit_ends_the_run_and_a_missing_sound_device_is_not_worth_a_word(self):
        with mock.patch.dict(os.environ, SDL_AUDIODRIVER="alsa", AUDIODEV="no-such-device"):
            # The device is first asked for by the first sound, which the map's music is.
            result = self.run_program("bubble", "--frames", "400")
            self.assertEqual(result.returncode, 0)
            self.assertNotIn("ALSA", result.stderr)
            # With the log on, a line says why there is no sound.
            result = self.run_program("bubble", "--frames", "400", "--log")
            self.assertIn("no sound: the sound device cannot be opened", result.stderr)

    def test_without_a_data_dir_the_data_goes_to_the_users_folder(self):
        # A relative XDG_DATA_HOME is ignored, as the convention says, rather than followed from the working folder.
        for data_home, expected in ((self.folder / "xdg", "xdg"), ("relative", ".local/share"), ("", ".local/share")):
            with mock.patch.dict(os.environ, HOME=str(self.folder), XDG_DATA_HOME=str(data_home)):
                subprocess.run([BUILD / "bubble", "--frames", "3"], check=True, timeout=120, cwd=self.folder)
            self.assertTrue((self.folder / expected / "bubble-puzzle").is_dir(), expected)
        self.assertFalse((self.folder / "relative").exists())


class Driver(ProgramTest):
    def drive(self, source, *options):
        return self.run_program("bubble-drive", *options, self.write("scenario.lua", source))

    def test_a_failure_gives_1_and_says_where(self):
        for source, text in (("Drive.frames(2)\nerror('broken')", "scenario.lua:2: broken\nstack traceback"),
                             ("Quorril.LogError('odd')\nDrive.frames(1)", "[LUA]odd\nstack traceback"),
                             ("Drive.expectError('even') Quorril.LogError('odd')", "unexpected error: [LUA]odd"),
                             ("Drive.await('NEVER', 1)", "waited 1 s in vain for NEVER"),
                             ("Drive.tap('Nothing')", "there is no object Nothing"),
                             ("-- options: --frames 5\nDrive.frames(6)", "out of frames"),
                             ("not lua", "scenario.lua:1:")):
            with self.subTest(source):
                result = self.drive(source)
                self.assertEqual(result.returncode, 1)
                self.assertIn(text, result.stderr)

    def test_a_scenario_may_come_through_a_pipe(self):
        result = subprocess.run(self.command("bubble-drive", "/dev/stdin"), input="error('piped')", text=True,
                                capture_output=True, timeout=120)
        self.assertIn("piped", result.stderr)

    def test_a_failed_start_gives_1(self):
        for options, text in ((["--package", self.package_with(VERSION_PACK)], 'no member "vers-config.vlk3"'),
                              (["--settings", self.write("settings.json", '{"colour": 1}')], "colour"),
                              (["--settings", "no-such-settings.json"], "no-such-settings.json")):
            result = self.drive("", *options)
            self.assertEqual(result.returncode, 1)
            self.assertIn(text, result.stderr)

    def test_a_damaged_update_screen_fails_only_the_start_that_shows_it_and_is_named(self):
        package = self.package_with_a_flipped_bit("assets/game_update.bytes")
        self.assertEqual(self.drive("", "--package", package).returncode, 0)
        result = self.drive("", "--package", package, "--start", "updater")
        self.assertEqual(result.returncode, 1)
        self.assertIn("[GameUpdater]load update bundle failed. " + f"{package}!assets/game_update.bytes", result.stderr)

    def test_the_command_line_wins_over_the_first_line(self):
        result = self.drive("-- options: --size 300x500 --language ja\n"
                            "assert(Quorril.CONST.ScreenWidth == 400 and Quorril.IsJP())", "--size", "400x700")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_the_editor_leaves_the_working_folder_as_it_was(self):
        scenario = self.write("scenario.lua", "assert(Launch.edit) assert(io.open('here', 'w')):close()")
        result = subprocess.run(self.command("bubble-drive", "--edit", scenario), cwd=self.folder, capture_output=True,
                                text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue((self.folder / "here").exists())

    def test_a_purchase_is_offered_again_after_a_restart(self):
        for scenario in ("_buy.lua", "_restore.lua"):
            result = self.run_program("bubble-drive", SCENARIOS / "app" / scenario)
            self.assertEqual(result.returncode, 0, result.stderr)


class Saving(ProgramTest):
    # Every start sees the same day, so that a midnight of the machine's between two starts pays no more gold.
    CALENDAR = ("--calendar", "2026-06-15T12:00:00")

    def test_after_a_restart_everything_is_as_it_was_left(self):
        for scenario in ("_before_restart.lua", "_after_restart.lua"):
            result = self.run_program("bubble-drive", *self.CALENDAR, SCENARIOS / "screens" / scenario)
            self.assertEqual(result.returncode, 0, result.stderr)

    def kill_again_and_again(self, player, kills=50):
        """Each start checks that the gold matches the orders. Returns how many kills left a record to deliver."""
        data, moments = self.folder / f"player-{player}", random.Random(player)
        command = [BUILD / "bubble-drive", "--data-dir", data, *self.CALENDAR,
                   SCENARIOS / "screens/_buy_until_killed.lua"]
        paid = undelivered = 0
        for _ in range(kills + 1):
            with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as game:
                held = game.stdout.readline()
                time.sleep(moments.uniform(0, 0.03))
                game.kill()
                self.assertEqual(game.wait(), -signal.SIGKILL)
                reported = [held, *game.stdout.read().split()]
            self.assertIn(int(held), (paid, paid + 1))
            records = [int(record.name) for record in data.glob("bill/[0-9]*")]
            paid = max([int(reported[-1]), *records])
            undelivered += len(records)
        self.assertEqual(list(data.glob("*.unreadable-*")), [])
        return undelivered

    def test_200_kills_lose_no_purchase_and_grant_none_twice(self):
        with ThreadPoolExecutor() as pool:
            self.assertGreater(sum(pool.map(self.kill_again_and_again, range(4))), 0)


class Folders(ProgramTest):
    """One game to a data folder, and folders that cannot be entered. As root, which enters every folder, the
    programs run as another user."""

    OTHER_USER = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]

    def drive_until_stopped(self, user=lambda command: command):
        """A driver that holds the data folder until it is killed or finds the file "stop"."""
        scenario = self.write("hold.lua", "print('held') io.stdout:flush()\n"
                                          "while not Quorril.IsFileExists('stop') do Drive.frames(1) end")
        game = subprocess.Popen(user(self.command("bubble-drive", scenario)), stdout=subprocess.PIPE, text=True)
        self.addCleanup(game.stdout.close)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        self.assertTrue(select.select([game.stdout], [], [], 120)[0], "the driver did not start")
        self.assertEqual(game.stdout.readline(), "held\n")
        return game

    def test_a_second_copy_ends_before_its_window_and_a_killed_one_leaves_no_lock(self):
        game = self.drive_until_stopped()
        for options in ([], ["--edit"]):
            with self.subTest(options):
                result = self.run_program("bubble", "--frames", "3", *options)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr, f"bubble: the data folder {self.folder / 'data'} is in use by another "
                                                "copy of the game\n")
        game.kill()
        game.wait()
        self.assertEqual(self.run_program("bubble-drive", self.write("empty.lua", "")).returncode, 0)

    def as_other_user(self, command):
        """The command as a user to whom a folder of mode 000 is closed; the test's folder becomes that user's."""
        if os.geteuid() != 0:
            return command
        for folder, _, files in os.walk(self.folder):
            for path in (folder, *(os.path.join(folder, name) for name in files)):
                os.chown(path, 65534, 65534, follow_symlinks=False)
        try:
            probe = subprocess.run([*self.OTHER_USER, BUILD / "bubble", "--version"], capture_output=True, text=True)
            reason = probe.stderr.strip() if probe.returncode else None
        except FileNotFoundError:
            reason = "setpriv is not installed"
        if reason:
            print(f"skipped: the programs cannot run as another user: {reason}", file=sys.stderr)
            self.skipTest(reason)
        return [*self.OTHER_USER, *command]

    def closed(self, name, *files):
        """A folder of mode 000 in the data folder, holding these files."""
        folder = self.folder / "data" / name
        folder.mkdir(parents=True, exist_ok=True)
        for file in files:
            (folder / file).write_text(file)
        folder.chmod(0)
        self.addCleanup(folder.chmod, 0o755)
        return folder

    def test_a_data_folder_that_cannot_be_entered_ends_the_start_before_any_window(self):
        data = self.closed("")
        for options in ([], ["--edit"]):
            with self.subTest(options):
                result = subprocess.run(self.as_other_user(self.command("bubble", "--frames", "3", *options)),
                                        capture_output=True, text=True, timeout=120)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr, f"bubble: the data folder {data} cannot be entered: Permission denied\n")

    def test_an_update_or_purchase_folder_that_cannot_be_read_costs_one_line_and_the_game_plays(self):
        for folder, line in (("update", "so the installed game is played"), ("bill", "they stay for a later start")):
            with self.subTest(folder):
                self.closed(folder, "ORDER-1")
                scenario = self.write("expect.lua", f"Drive.expectError('{line}')")
                result = subprocess.run(self.as_other_user(self.command("bubble-drive", scenario)),
                                        capture_output=True, text=True, timeout=120)
                self.assertEqual(result.returncode, 0, result.stderr)
                (self.folder / "data" / folder).chmod(0o755)
                self.assertEqual(os.listdir(self.folder / "data" / folder), ["ORDER-1"])

    def test_an_update_for_another_version_that_cannot_be_deleted_is_not_read_until_a_start_deletes_it(self):
        tool, keys = BUILD / "bubble-pack", self.folder / "release"
        subprocess.run([tool, "keygen", keys], check=True, capture_output=True)
        settings = self.write("settings.json", '{"appVersion": "2.0.0.0", "updatePublicKey": "%s"}'
                              % Path(f"{keys}.pub").read_text().strip())
        update = self.folder / "data" / "update"
        update.mkdir(parents=True)
        for pack, entry, text in (("patch", "lua/src/app/glue.lua", "patched = true"),
                                  ("vers-config", "update/clicfg.json", '{"Pro": {"privacy": "old"}}')):
            (self.folder / pack / entry).parent.mkdir(parents=True)
            (self.folder / pack / entry).write_text(text)
            subprocess.run([tool, "pack", self.folder / pack, update / f"{pack}.vlk3"], check=True)
            subprocess.run([tool, "sign", update / f"{pack}.vlk3", f"{keys}.key"], check=True)
        (self.folder / "data" / "prefs.json").write_text('{"b7uxAppVer": "1.0.0.0"}')
        installed = """
            local patched, privacy = Import("glue").patched, Quorril.CONST.GetPrivacyUrl("privacy")
            assert(not patched and privacy == "https://bubble-puzzle.invalid/privacy", privacy)"""
        expected = 'Drive.expectError("delete file error") Drive.expectError("so the installed game is played")'
        # One that cannot be written, and one that cannot be listed but whose files open by name.
        for mode in (0o555, 0o111):
            with self.subTest(oct(mode)):
                kept = self.write("kept.lua", expected + installed)
                command = self.command("bubble-drive", "--settings", settings, kept)
                update.chmod(mode)
                result = subprocess.run(self.as_other_user(command), capture_output=True, text=True, timeout=120)
                update.chmod(0o755)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(sorted(os.listdir(update)), ["patch.vlk3", "vers-config.vlk3"])
        # Once it can, a start empties it, without a word.
        command = self.command("bubble-drive", "--settings", settings, self.write("emptied.lua", installed))
        result = subprocess.run(self.as_other_user(command), capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.listdir(update), [])

    def test_a_lock_file_that_cannot_be_opened_is_kept_aside_and_a_new_one_keeps_a_second_copy_out(self):
        data, root = self.folder / "data", os.geteuid() == 0

        def another_users(lock):
            lock.write_text("")
            # As root, the programs run as another user; otherwise a file that its owner may not open stands in.
            lock.chmod(0o600 if root else 0)

        for name, make in (("a link that leads nowhere", lambda lock: lock.symlink_to(self.folder / "no" / "lock")),
                           ("a link to itself", lambda lock: lock.symlink_to(lock)),
                           ("another user's file", another_users),
                           # Opened for reading only, it would wait for a writer.
                           ("a named pipe that may only be read", lambda lock: os.mkfifo(lock, 0o444))):
            with self.subTest(name):
                shutil.rmtree(data, ignore_errors=True)
                data.mkdir()
                prefix = self.as_other_user([])
                make(data / ".lock")
                game = self.drive_until_stopped(lambda command: [*prefix, *command])
                result = subprocess.run([*prefix, *self.command("bubble", "--frames", "3")], capture_output=True,
                                        text=True, timeout=120)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, f"bubble: the data folder {data} is in use by another copy of the game\n")
                game.kill()
                game.wait()
                self.assertTrue(os.path.lexists(data / ".lock.unreadable-1"))

    def test_where_no_lock_can_be_had_the_start_ends_with_one_line(self):
        # In a folder of mode 1777 another user's file can be neither opened nor moved.
        if os.geteuid() != 0:
            self.skipTest("only root can make another user's file")
        data = self.folder / "data"
        data.mkdir()
        command = self.as_other_user(self.command("bubble", "--frames", "3"))
        os.chown(data, 0, 0)
        data.chmod(0o1777)
        (data / ".lock").write_text("")
        (data / ".lock").chmod(0o600)
        result = subprocess.run(command, capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, f"bubble: the data folder {data} cannot be locked: its .lock cannot be opened "
                                        "(Permission denied) nor kept aside (Operation not permitted)\n")

    def test_a_link_in_the_place_of_one_of_the_games_folders_ends_the_start_and_nothing_is_done_where_it_leads(self):
        data, elsewhere = self.folder / "data", self.folder / "elsewhere"
        elsewhere.mkdir()
        for name in ("notes.txt", "pictures.bytes"):
            (elsewhere / name).write_text(name)
        scenario = self.write("empty.lua", "")
        # Without a version record, the start through the update screen empties the update folder; every start keeps
        # aside what it cannot read as a purchase record.
        for folder, options in (("update", ["--start", "updater"]), ("bill", []), ("cfg", []),
                                ("res/bubble-package", ["--edit"])):
            with self.subTest(folder):
                shutil.rmtree(data, ignore_errors=True)
                (data / folder).parent.mkdir(parents=True, exist_ok=True)
                (data / folder).symlink_to(elsewhere)
                result = self.run_program("bubble-drive", *options, scenario)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"the data folder {data} has a link in the place of its folder {folder}, and the game "
                              "follows none there\n", result.stderr)
                self.assertEqual(sorted(os.listdir(elsewhere)), ["notes.txt", "pictures.bytes"])
        # The game itself says so in its one line, before any window.
        result = self.run_program("bubble", "--frames", "3")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.count("\n"), 1, result.stderr)


class Limits(ProgramTest):
    """The process's limits and what is given on the command line: one line and 1, or the game as always. Needs a
    display."""

    def run_limited(self, limits, *arguments, **options):
        def limit():
            for kind, value in limits.items():
                resource.setrlimit(kind, (value, value))
        return subprocess.run(self.command("bubble", "--frames", "30", *arguments), capture_output=True, text=True,
                              timeout=120, preexec_fn=limit, **options)

    def test_a_start_that_the_limits_leave_too_little_for_ends_with_one_line_and_any_other_plays(self):
        mib = 1 << 20
        # With no file to grow, each write fails as on a full disk.
        for limits, status, named in (({resource.RLIMIT_FSIZE: 0}, 0, None), ({resource.RLIMIT_FSIZE: 1000 << 10}, 0, None),
                                      ({resource.RLIMIT_NOFILE: 6}, 1, "ulimit -n"),
                                      ({resource.RLIMIT_NOFILE: 64}, 0, None),
                                      ({resource.RLIMIT_AS: 300 * mib}, 1, "ulimit -v"),
                                      ({resource.RLIMIT_AS: 1000 * mib}, 1, "ulimit -v"),
                                      ({resource.RLIMIT_AS: 2000 * mib}, 0, None)):
            if SANITIZED and resource.RLIMIT_AS in limits:
                continue
            with self.subTest(limits):
                shutil.rmtree(self.folder / "data", ignore_errors=True)
                result = self.run_limited(limits)
                self.assertEqual(result.returncode, status, result.stderr)
                if named:
                    self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                    self.assertIn(named, result.stderr)
                    self.assertNotIn("display", result.stderr)

    def test_too_few_threads_end_the_start_with_one_line_and_no_wait(self):
        # The limit does not bind root, so the game runs as another user there: one of its own, since the limit counts
        # the processes that other programs run as the user.
        command = self.command("bubble", "--frames", "30")
        if os.geteuid() == 0:
            os.chmod(self.folder, 0o777)
            command = ["setpriv", "--reuid=64992", "--regid=64992", "--clear-groups", *command]
        result = subprocess.run(command, capture_output=True, text=True, timeout=120,
                                preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NPROC, (20, 20)))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "bubble: the game needs to start 128 threads, and `ulimit -u` allows 20 for "
                                        "all of the user's processes\n")

    def test_settings_are_read_from_a_pipe_once_and_a_device_or_a_pipe_without_writer_is_refused_at_once(self):
        sandbox = '{"host": "sandbox"}'
        result = self.run_limited({}, "--settings", "/dev/stdin", input=sandbox)
        self.assertEqual(result.returncode, 0, result.stderr)
        fifo = self.folder / "fifo"
        os.mkfifo(fifo)
        deep = self.write("deep.json", '{"a":' + "[" * 100000 + "]" * 100000 + "}")
        for file, complaint in (("/dev/zero", "not a regular file or a pipe"), (fifo, "it is empty"),
                                (deep, "nested more than 100 deep, at byte 105")):
            with self.subTest(file):
                started = time.monotonic()
                result = self.run_limited({} if SANITIZED else {resource.RLIMIT_AS: 4 << 30}, "--settings", file)
                self.assertLess(time.monotonic() - started, 30)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr, f"bubble: {file}: bad settings: {complaint}\n"
                                 if file != "/dev/zero" else f"bubble: cannot read {file}: {complaint}\n")

    def test_a_language_that_is_no_code_says_in_one_line_which_is_used(self):
        environment = {**os.environ, "LANG": "zh_CN.UTF-8"}
        for code, shown in (("../../x", '"../../x" is no language code'), ("", "it is empty"),
                            ("x" * 10000, '"' + "x" * 20 + '..." is no language code'),
                            ("zz\nbubble: a line", r'"zz\nbubble: a line" is no language code')):
            with self.subTest(code[:20]):
                result = self.run_limited({}, "--language", code, env=environment)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, f"bubble: --language: {shown}, so the locale's, zh_CN, is used\n")


if __name__ == "__main__":
    unittest.main()
