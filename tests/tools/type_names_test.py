"""The type codes are typed by hand in five places. This reads them all and holds them to one glossary."""

import re
import sys
import unittest
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tools/content"))

import levels  # noqa: E402

CODES = "src/board/model/bubble_codes.h"
DRAWINGS = "tools/content/levels.py"
BRUSHES = "content/lua/src/editor/brushes.lua"
HELPER = "tests/scenarios/lib/levels.lua"
PALETTE = "src/editor/palette.cpp"
TABLES = (DRAWINGS, BRUSHES, HELPER, PALETTE)

# Every name of the type codes, and what each table calls it: the word of level drawings, the editor's text id,
# the word of the scenarios' small levels, and the palette's buttons. "-" is nothing; a plain bubble's word is "''".
# A word may stand for several codes, as the editor calls a bomb a bomb whether it is shot or lies on the board.
GLOSSARY = """
Normal           ''             -              -         ClickRed,ClickGreen,ClickBlue,ClickYellow,ClickPink,ClickOrange,ClickCyan,ClickRandom
IceCube          ice            ICE            ice       ClickIceCube
Copy             copy           COPY           copy      ClickCopy
PinkSpike        pink-spike     SPIKE          spike     ClickSpikePink
Morph            morph          MORPH          morph     ClickMorph
Lightning        lightning      LIGHTNING      bolt      ClickLightning
GoldenKey        golden-key     GOLD-KEY       key       ClickGoldkey
BombShot         live-bomb      BOMB           -         -
RainbowShot      live-rainbow   RAINBOW        -         -
Cloud            cloud          CLOUD          cloud     ClickCloud
Wood             wood           WOOD           wood      ClickWood
Fusion           -              FUSION         -         ClickFusion,ClickRandomFusion
RocketShot       -              ROCKET         -         -
GoldCoin         coin           COIN           coin      ClickGoldcoin
LargeBalloon     balloon        BALLOON        balloon   -
Pinata           -              PINATA         pinata    ClickPinata
Rope             rope           ROPE           rope      ClickRope
ColorBottle      bottle         BOTTLE         bottle    ClickColorBottle
ColorMine        mine           MINE           mine      ClickColorMine
Leaves           leaves         LEAVES         leaves    ClickLeaves
GhostOn          ghost          GHOST          ghost     ClickGhost
GhostOff         faded-ghost    FADED-GHOST    unghost   ClickGhostDisable
WaterBomb        water-bomb     WATER-BOMB     water     ClickWaterBomb
Wing             wing           WINGS          wing      ClickWing
SilverKey        silver-key     SILVER-KEY     silver    ClickSilverKey
RotaryWheel      wheel          WHEEL          wheel     ClickRotary
BeeCreator       bee            BEE            bee       ClickBee
LadybirdCreator  ladybird       LADYBIRD       ladybird  ClickLadybird
AwakeSpike       awake-spike    AWAKE-SPIKE    awake     ClickSpikeAwake
SleepySpike      sleepy-spike   SLEEPY-SPIKE   asleep    ClickSpikeDisable
WaterBalloon     water-balloon  WATER-BALLOON  drop      ClickWaterballoon
BombBubble       bomb           BOMB           bomb      ClickBomb
RocketBubble     rocket         ROCKET         -         ClickRocket
RainbowBubble    rainbow        RAINBOW        -         ClickRainbow
BalloonFiller    -              -              -         -
WoodFiller       -              -              -         -
IceFiller        -              -              -         -
CreatureFiller   -              -              -         -
Event            -              -              -         -
Paint            paint          PAINT          -         ClickPaint
WaterFog         fog            -              fog       -
ColorClass       -              -              -         -
Cat              cat            CAT            -         ClickBossCat
Dog              dog            DOG            -         ClickBossDog
Worm             worm           WORM           -         ClickBossWorm
Sparrow          sparrow        SPARROW        -         ClickBossSparrow
TreeDemon        tree           TREE           -         ClickBossTree
Owl              owl            OWL            -         ClickBossOwl
Firefly          firefly        FIREFLY        -         ClickBossFirefly
Snake            snake          SNAKE          -         ClickBossSnake
Spider           spider         SPIDER         -         ClickBossSpider
"""


def read(path):
    return (SOURCE_DIR / path).read_text()


def block(text, opening, closing="}"):
    """The text between an opening line and the first line after it that begins with the closing text."""
    start = text.index(opening) + len(opening)
    return text[start : re.compile("^" + re.escape(closing), re.M).search(text, start).start()]


def type_codes():
    """Names to codes, as the C++ header gives them."""
    pairs = re.findall(r"inline constexpr int (\w+) = (-?\d+);", block(read(CODES), "namespace BubbleType {", "}  // namespace"))
    return {name: int(code) for name, code in pairs if name != "None"}


def tables(codes):
    """For each table, its words with their codes, as the lists of pairs that they are, so that repeats show."""
    helper = re.findall(r"(\w+) = (\d+)", block(read(HELPER), "local TYPES = {"))
    palette = re.findall(r'\{PaletteGroup::\w+, "(\w+)", (\w+)', read(PALETTE))
    return {
        DRAWINGS: [(word or "''", code) for word, code in levels.TYPES.items()],
        BRUSHES: [(word, int(code)) for code, word in re.findall(r'\[(\d+)\] = \{"([A-Z-]+)"', read(BRUSHES))],
        HELPER: [(word, int(code)) for word, code in helper],
        PALETTE: [(button, codes[name]) for button, name in palette],
    }


def glossary():
    """For each table, the words with the codes that they must have."""
    rows = [line.split() for line in GLOSSARY.strip().splitlines()]
    return {name: [cells[1 + column] for cells in rows] for column, name in enumerate(TABLES)}, [r[0] for r in rows]


class TypeNames(unittest.TestCase):
    def test_every_table_gives_each_word_the_code_of_its_name(self):
        codes = type_codes()
        words, names = glossary()
        self.assertEqual(sorted(names), sorted(codes), f"the glossary and {CODES} name different types")
        for table, pairs in tables(codes).items():
            expected = [(word, codes[name]) for name, cell in zip(names, words[table]) for word in cell.split(",")]
            expected = [pair for pair in expected if pair[0] != "-"]
            with self.subTest(table):
                faults = [f"{word} is {code}" for word, code in pairs if (word, code) not in expected]
                faults += [f"{word} is missing" for word, code in expected if word not in dict(pairs)]
                self.assertFalse(faults, f"{table}, by the names of {CODES}")


if __name__ == "__main__":
    unittest.main()
