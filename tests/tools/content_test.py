"""Tests of bubble-pack, the content build and the content check, as the programs they are. Takes the build folder."""

import io
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zipfile
import zlib
from array import array
from pathlib import Path

BUILD_DIR = Path(sys.argv.pop(1)).resolve()
CONTENT_BUILD = Path(__file__).resolve().parents[2] / "tools/content/build.py"


def svg(body, width=20, height=20):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


DOT = svg('<rect x="4" y="6" width="10" height="4" fill="red"/>')


def read_archive(data):
    """Written from docs/formats.md: maps names to their type and bytes."""
    entries, at = {}, 20
    for _ in range(struct.unpack_from("<I", data, 12)[0]):
        position, size, kind, length = struct.unpack_from("<IIBB", data, at)
        entries[data[at + 10 : at + 10 + length].decode()] = (kind, data[position : position + size])
        at += 10 + length
    return entries


def read_png(png):
    """Rows of (r, g, b, a), from the top."""
    width, height = struct.unpack_from(">II", png, 16)
    packed, at = b"", 8
    while at < len(png):
        size, kind = struct.unpack_from(">I4s", png, at)
        packed += png[at + 8 : at + 8 + size] if kind == b"IDAT" else b""
        at += size + 12
    stream, rows, above = io.BytesIO(zlib.decompress(packed)), [], bytes(4 * width + 4)
    for _ in range(height):
        method, row = stream.read(1)[0], bytearray(4) + stream.read(4 * width)
        for i in range(4, len(row)):
            left, up, corner = row[i - 4], above[i], above[i - 4]
            nearest = min((left, up, corner), key=lambda value, guess=left + up - corner: abs(guess - value))
            row[i] = (row[i] + (0, left, up, (left + up) // 2, nearest)[method]) % 256
        rows.append(list(struct.iter_unpack("4B", row[4:])))
        above = row
    return rows


class ToolTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, root, files):
        for name, contents in files.items():
            path = self.folder / root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(contents if isinstance(contents, str) else json.dumps(contents))

    def run_tool(self, *command, cache="cache", fails=False):
        environment = os.environ | {"BUBBLE_CONTENT_CACHE": str(self.folder / cache)}
        result = subprocess.run(command, cwd=self.folder, env=environment, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode != 0, fails, result.stderr)
        return result.stderr if fails else result.stdout

    def build(self, *roots, out="out.apk", **options):
        return self.run_tool(sys.executable, CONTENT_BUILD, "package", "--tools", BUILD_DIR, "--out", out, *roots, **options)

    def member(self, name):
        with zipfile.ZipFile(self.folder / "out.apk") as package:
            entries = read_archive(package.read("assets/" + name))
        return {name.removeprefix("assets/data/"): entry for name, entry in entries.items()}


class PackTool(ToolTest):
    def test_builds_lists_and_signs(self):
        tool = BUILD_DIR / "bubble-pack"
        self.write("in", {"mb/a.txt": "alpha", ".hidden": ""})
        self.run_tool(tool, "pack", "in", "a.vlk3")
        self.run_tool(tool, "keygen", "k")
        self.run_tool(tool, "sign", "a.vlk3", "k.key")
        self.assertEqual(self.run_tool(tool, "list", "a.vlk3").split(), ["5", "mb/a"])
        self.assertTrue((self.folder / "a.vlk3").read_bytes().endswith(b"vlksig01"))
        self.assertEqual((self.folder / "k.key").stat().st_mode & 0o77, 0)
        self.assertIn("exists", self.run_tool(tool, "keygen", "k", fails=True))
        self.write("in", {"mb/A.json": ""})
        self.assertIn("same asset name", self.run_tool(tool, "pack", "in", "a.vlk3", fails=True))

    def test_a_link_is_followed_to_a_file_but_not_into_a_folder_and_either_is_said(self):
        self.write("in", {"mb/a.txt": "alpha"})
        (self.folder / "in/b.txt").symlink_to("mb/a.txt")
        (self.folder / "in/more").symlink_to("mb", target_is_directory=True)
        result = subprocess.run([BUILD_DIR / "bubble-pack", "pack", "in", "a.vlk3"], cwd=self.folder,
                                capture_output=True, text=True, check=True)
        self.assertEqual(sorted(result.stderr.splitlines()), [
            "bubble-pack: in/b.txt is a link; the file that it leads to is packed",
            "bubble-pack: in/more is a link to a folder, which is not packed"])
        self.assertEqual(self.run_tool(BUILD_DIR / "bubble-pack", "list", "a.vlk3").split(), ["5", "b", "5", "mb/a"])

    def test_the_games_package_is_a_zip_of_stored_members(self):
        with zipfile.ZipFile(BUILD_DIR / "base.apk") as package:
            self.assertIsNone(package.testzip())
            self.assertIn("assets/resources.bytes", package.namelist())
            self.assertEqual({member.compress_type for member in package.infolist()}, {zipfile.ZIP_STORED})


class ContentBuild(ToolTest):
    def test_each_source_goes_to_its_place_and_the_bytes_repeat(self):
        self.write("a", {
            "settings.json": {}, "resources/First.json": {}, "version/update/clicfg.json": {},
            "updater/GameUpdater.json": {}, "lua/src/module.json": {}, "scenes/1/index.json": {},
            "scenes/1/gui/index.json": {}, "Bound.json": {"components": {"PrefabRef": {}}},
            "png/DOT.svg": DOT, "png/_part.svg": DOT,
            "Sounds/x.sounds.json": {"hiss": {"voices": [{"wave": "whitenoise"}]}},
        })
        self.build("a")
        self.assertEqual(set(self.member("game.bytes")), {"scenes/1/gui/index.prefab", "png/DOT.png", "Sounds/hiss.wav"})
        kinds = {name: kind for name, (kind, _) in self.member("data.vlk3").items()}
        self.assertEqual(kinds, {"lua/src/module": 0, "scenes/1/index": 0, "Bound": 0x51})
        self.assertEqual(set(self.member("vers-config.vlk3")), {"update/clicfg"})
        self.assertEqual(set(self.member("game_update.bytes")), {"GameUpdater.prefab"})
        resources = self.member("resources.bytes")
        self.assertEqual(set(resources), {"settings.txt", "First.prefab", "ab_idx.txt", "vlk3_idx.txt"})
        self.assertEqual(resources["vlk3_idx.txt"][1], b"data.vlk3")

        self.build("a", out="again.apk", cache="other")
        self.assertTrue((self.folder / "out.apk").read_bytes() == (self.folder / "again.apk").read_bytes())

    def test_a_rebuild_follows_changes_and_later_roots_win(self):
        self.write("a", {"mb/x.txt": "a", "mb/gone.txt": ""})
        self.write("b", {"mb/X.tsv": "b"})
        self.build("a", "b")
        built = (self.folder / "out.apk").stat().st_mtime_ns
        self.build("a", "b")
        self.assertEqual((self.folder / "out.apk").stat().st_mtime_ns, built)
        (self.folder / "a/mb/gone.txt").unlink()
        self.build("a", "b")
        self.assertEqual(self.member("data.vlk3"), {"mb/X": (0, b"b")})
        self.assertNotIn("ab_idx.txt", self.member("resources.bytes"))

    def test_an_atlas_holds_every_variant_trimmed_bled_and_apart(self):
        self.write("a/A.atlas", {
            "dot.svg": DOT,
            "tile.svg": svg('<rect width="99" height="99" fill="{{c}}"/>', "{{5 * n}}", 7),
            "x.pictures.json": {"tile.svg": {
                "name": "{{c}}{{n}}", "each": {"c": ["lime", "blue"]}, "frames": 3, "border": [1, 2, 3, 4]}},
        })
        self.build("a")
        bundle = self.member("game.bytes")
        sprites, rows = json.loads(bundle["A.asset"][1])["sprites"], read_png(bundle["A-texture.png"][1])
        for colour, pixel in {"lime": (0, 255, 0, 255), "blue": (0, 0, 255, 255)}.items():
            for n in (1, 2, 3):
                x, y, width, height = sprites[f"{colour}{n}"]["rect"]
                self.assertEqual((width, height), (5 * n, 7))
                self.assertEqual({p for row in rows[y - 1 : y + 8] for p in row[x - 1 : x + width + 1]}, {pixel})
        self.assertEqual(sprites["blue1"]["border"], [1, 4, 3, 2])
        x, y, width, height = sprites["dot"]["rect"]
        self.assertEqual((width, height, sprites["dot"]["padding"]), (12, 6, [3, 9, 5, 5]))
        self.assertEqual((rows[y][x], rows[y + 1][x + 1]), ((255, 0, 0, 0), (255, 0, 0, 255)))

    def test_notes_sound_at_their_pitch_and_time_in_a_loop_of_exact_length(self):
        self.write("a", {"x.sounds.json": {
            "_held": {"release": 0.01, "curve": "linear"},
            "tune": {"tempo": 120, "loop": 4, "voices": [{"like": "_held", "notes": "A4 - A5:2"}]},
        }})
        self.build("a")
        with wave.open(io.BytesIO(self.member("game.bytes")["tune.wav"][1])) as clip:
            samples = array("h", clip.readframes(10**6))
        self.assertEqual(len(samples), 88200)
        for beat, cycles in enumerate((220, 0, 440, 440)):
            part = samples[beat * 22050 : (beat + 1) * 22050]
            self.assertAlmostEqual(sum(a < 0 <= b for a, b in zip(part, part[1:])), cycles, delta=3)

    def test_a_faulty_source_fails_the_build_by_name(self):
        cases = [
            ("bad.svg", {"bad.svg": "<svg"}),
            ("bad.svg", {"bad.svg": svg("{{nothing}}")}),
            ("gone.svg", {"x.pictures.json": {"gone.svg": {}}}),
            ("framez", {"a.svg": DOT, "x.pictures.json": {"a.svg": {"framez": 2}}}),
            ("also made from", {"a.svg": DOT, "A.json": {}}),
            ("also made from", {"A.atlas/a.svg": DOT, "A.atlas/b/a.svg": DOT}),
            ("bad.json", {"bad.json": "{"}),
            ('"pop"', {"x.sounds.json": {"pop": {"voices": [{"pitch": "H9"}]}}}),
        ]
        for i, (named, files) in enumerate(cases):
            with self.subTest(files):
                self.write(str(i), files)
                self.assertIn(named, self.build(str(i), fails=True))


class LevelDrawings(ToolTest):
    HEAD = "moves: 9\nstars: 1 2 3\ncolors: red blue\n\n"
    EMPTY_ROW = " . . . . . . . . .\n"

    def packaged(self, drawings):
        self.write("a/bubble-package/test_package.levels", drawings)
        self.build("a")
        return json.loads(self.member("data.vlk3")["bubble-package/test_package"][1])

    def test_signs_become_records_of_their_layers(self):
        board = "r . . . . . . . . K\n . A . . . . . . 2\n. - - . . . . . . .\n . ? . . . . . . .\n"
        legend = "K = golden-key\nA = triangle ice\n2 = green/blue + rope\n"
        level = self.packaged({"1.txt": self.HEAD + board + legend})["target"][0]
        self.assertEqual([tuple(record[key] for key in "xyct") for record in level["bubbles"]],
                         [(0, 4, 0, 0), (9, 4, 0, 6), (1, 3, 1, 1), (8, 3, 22, 0), (1, 1, 99, 0)])
        self.assertEqual(level["covers"], [{"x": 8, "y": 3, "c": 0, "t": 16}])
        self.assertEqual(level["boardCondition"],
                         {"color": [0, 2], "startColor": [], "starScore": [1, 2, 3], "moveCount": 9})

    def test_every_shipped_level_survives_being_drawn_again(self):
        shipped = CONTENT_BUILD.parents[2] / "content/bubble-package/novice_package.levels"
        package = self.packaged({path.name: path.read_text() for path in shipped.iterdir()})
        self.write(".", {"saved.json": package})
        redrawn = {path.name: self.run_tool(sys.executable, CONTENT_BUILD, "level", "saved.json", str(number))
                   for number, path in enumerate(sorted(shipped.iterdir()), 1)}
        self.assertEqual(self.packaged(redrawn), package)

    def test_a_faulty_drawing_is_named(self):
        for board, complaint in [
            ("r r r\n", "must have 9 cells"),
            ("r . . . . . . . . Z\n", '"Z" is not in the legend'),
            ("r . . . . . . . . Z\nZ = purple mine\n", 'unknown word "purple"'),
            ("r . . . . . . . . H\nH = pair wood\n", 'needs a "-"'),
            ("r - . . . . . . . .\n", "belongs to nothing"),
            ("H - W . . . . . . .\nH = pair wood\nW = red + wheel\n", "would tear"),
            ("mvoes: 3\n" + self.EMPTY_ROW, 'unknown setting "mvoes"'),
        ]:
            with self.subTest(complaint):
                self.write("a/bubble-package/test_package.levels", {"bad.txt": self.HEAD + board})
                self.assertRegex(self.build("a", fails=True), "bad.txt: .*" + complaint)


# Of the editor's palette: a colour, a creature, a button of both the colours and the specials, and a special.
PALETTE = ("ClickRed", "ClickBossCat", "ClickBomb", "ClickWood")


class ContentCheck(ToolTest):
    def test_every_fault_is_reported_with_its_file(self):
        def sprite(**fields):
            return {"components": {"UISprite": {"atlas": "A", "spriteName": "dot"} | fields}}

        self.write("a", {"A.atlas/dot.svg": DOT, "F.font/7.svg": DOT, "Good.json": sprite()})
        self.write("a", {"scenes/hall/index.json": {"GUI": {"files": ["Good"]}}, "scenes/hall/gui/Good.json": {}})
        self.write("a", {"lua/src/module.json": ["lua/List"], "lua/List.json": {"m": {"files": ["lua/Good"]}}})
        self.write("a", {"lua/Good.lua": "return 1"})
        self.build("a")
        self.run_tool(BUILD_DIR / "bubble-content-check", "out.apk")

        faults = {
            "NoSprite": {"children": [{"name": "Off", "active": False} | sprite(spriteName="dash")]},
            "NoField": sprite(wobble=1),
            "NoAtlas": sprite(atlas="B"),
            "NoTemplate": {"extends": "Gone"},
            "NoMaterial": {"type": "UIAtlas", "fileUri": "Gone"},
            "updater/NotOwn": sprite(),
            "NoButton": {"components": {"BubbleCreatorScene": {"colorControl": "Colors", "bossControl": "Colors"}},
                         "children": [{"name": "Colors", "children": [{"name": name} for name in PALETTE]}]},
        }
        self.write("a", {f"{name}.json": fault for name, fault in faults.items()})
        self.write("a", {"mb/sound_list.txt": "id\tpath\n7\tboom\n"})
        self.write("a", {"scenes/hall/index.json": {"GUI": {"files": ["Good", "Top"]}, "independent": {"files": ["Lamp"]}}})
        self.write("a", {"lua/src/module.json": ["lua/List", "lua/NoList"]})
        self.write("a", {"lua/List.json": {"m": {"files": ["lua/Good", "lua/NoScript"]}}})
        self.build("a")
        report = self.run_tool(BUILD_DIR / "bubble-content-check", "out.apk", fails=True)
        for name in [*faults, "Sounds/boom", "hall/gui/Top", "hall/independent/Lamp", "lua/NoList", "lua/NoScript"]:
            self.assertIn(name.removeprefix("updater/"), report)
        self.assertNotIn("Good", report)
        # A button counts under its own groups only, and one that is missing is named once.
        for name in ("ClickGreen", "ClickWood"):
            self.assertEqual(report.count(f'no button "{name}"'), 1)
        for name in ("ClickRed", "ClickBomb", "ClickBossCat"):
            self.assertNotIn(f'"{name}"', report)


if __name__ == "__main__":
    unittest.main()
