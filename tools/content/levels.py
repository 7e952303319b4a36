"""Turns drawn levels into a level package, and back. docs/levels.md describes the drawings."""

import json
import re

from common import ContentError, blame, is_hidden, read_json

FOLDER_SUFFIX = ".levels"
WIDTH = 10
EMPTY, FILLED = ".", "-"

RANDOM = 99
COLORS = {"red": 0, "green": 1, "blue": 2, "yellow": 3, "pink": 4, "orange": 5, "cyan": 6, "random": RANDOM}
COLOR_SIGNS = dict(zip("rgbypoc?", COLORS))
TYPES = {
    "": 0, "ice": 1, "copy": 2, "pink-spike": 3, "morph": 4, "lightning": 5, "golden-key": 6, "live-bomb": 7,
    "live-rainbow": 8, "cloud": 9, "wood": 10, "coin": 13, "balloon": 14, "rope": 16, "bottle": 17, "mine": 18,
    "leaves": 19, "ghost": 20, "faded-ghost": 21, "water-bomb": 22, "wing": 23, "silver-key": 24, "wheel": 25,
    "bee": 26, "ladybird": 27, "awake-spike": 30, "sleepy-spike": 31, "water-balloon": 32, "bomb": 33, "rocket": 34,
    "rainbow": 35, "paint": 60, "fog": 70, "cat": 2000, "dog": 2001, "worm": 2002, "sparrow": 2003, "tree": 2004,
    "owl": 2005, "firefly": 2006, "snake": 2007, "spider": 2008,
}
COLORED = ("", "morph", "balloon", "mine", "wing", "paint")
SHAPES = {"ice": {"single": 0, "triangle": 1, "diamond": 2, "large": 3},
          "wood": {"stone": 0, "single": 1, "pair": 2, "triangle": 3, "large": 4}}
GATEKEEPERS = ("golden-key", "tree", "owl", "snake")
LAYERS = {"rope": "covers", "leaves": "covers", "wheel": "covers", "fog": "covers",
          "bee": "creators", "ladybird": "creators"}
LAYER_NAMES = ("bubbles", "covers", "creators")

# Steps in half cells to the right and rows upward.
LEFT, RIGHT, UP_LEFT, UP_RIGHT, DOWN_LEFT, DOWN_RIGHT = RING = (-2, 0), (2, 0), (-1, 1), (1, 1), (-1, -1), (1, -1)
FOOTPRINTS = {"triangle ice": (DOWN_LEFT, DOWN_RIGHT), "diamond ice": (RIGHT, UP_RIGHT, DOWN_RIGHT), "large ice": RING,
              "pair wood": (RIGHT,), "triangle wood": (UP_LEFT, UP_RIGHT), "large wood": RING,
              "balloon": RING, "tree": RING, "owl": RING, "snake": RING}

SPARE_SIGNS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*+@%&$!^~<>/|adefhijklmnqstuvwxz"


def name_in(names, code):
    return next((name for name, value in names.items() if value == code), None)


def code_of(word, names):
    """A word of the table, or the bare number of something that has no name."""
    if word in names:
        return names[word]
    if not re.fullmatch(r"-?\d+", word):
        raise ContentError(f'unknown word "{word}"')
    return int(word)


def parse_color(word, names=COLORS):
    first, _, second = word.rpartition("/")
    return code_of(second, names) + (10 * (code_of(first, names) + 1) if first else 0)


def color_word(code, names=COLORS):
    halves = name_in(COLORS, code // 10 - 1), name_in(COLORS, code % 10)
    return name_in(names, code) or ("/".join(halves) if names is COLORS and all(halves) else str(code))


def parse_thing(text):
    """The colour and type codes of "red", "cloud", "red mine" or "large ice"."""
    words = text.split()
    if len(words) == 1:
        words = ["0", *words] if words[0] in TYPES else [*words, ""]
    if len(words) != 2:
        raise ContentError(f'"{text.strip()}" is not a colour, a type or both')
    return parse_color(words[0], SHAPES.get(words[1], COLORS)), code_of(words[1], TYPES)


def thing_text(color, kind):
    name = name_in(TYPES, kind)
    if name and color == 0 and name not in (*COLORED, *SHAPES):
        return name
    return f"{color_word(color, SHAPES.get(name, COLORS))} {kind if name is None else name}".strip()


def cells_in_row(y):
    return WIDTH - y % 2


def step(cell, offset):
    y = cell[1] + offset[1]
    return (2 * cell[0] + cell[1] % 2 + offset[0] - y % 2) // 2, y


def footprint(cell, color, kind):
    """The further cells of an object."""
    name = name_in(TYPES, kind)
    if name == "worm":
        rows = range(cell[1] - 1, cell[1] + 2)
        return [(x, y) for y in rows for x in range(cells_in_row(y)) if (x, y) != cell]
    return [step(cell, offset) for offset in FOOTPRINTS.get(name) or FOOTPRINTS.get(thing_text(color, kind), ())]


def parse_board(rows):
    """Maps each cell to its sign. Rows count from the bottom, and the even ones are long."""
    lowest = 0 if len(rows[-1]) == WIDTH else 1
    board = {}
    for y, signs in enumerate(reversed(rows), lowest):
        if len(signs) != cells_in_row(y):
            raise ContentError(f'the row "{" ".join(signs)}" must have {cells_in_row(y)} cells')
        board.update({(x, y): sign for x, sign in enumerate(signs)})
    return board


def check_footprints(board, things):
    owners = {}
    for cell, color, kind in things:
        for further in footprint(cell, color, kind):
            if board.get(further) != FILLED or further in owners:
                raise ContentError(f'the {thing_text(color, kind)} at {cell} needs a "{FILLED}" at {further}')
            owners[further] = owners[cell] = cell
    for cell, sign in board.items():
        if sign == FILLED and cell not in owners:
            raise ContentError(f'the "{FILLED}" at {cell} belongs to nothing')
    for cell, _, kind in things:
        if kind == TYPES["wheel"] and any(step(cell, offset) in owners for offset in RING):
            raise ContentError(f"the wheel at {cell} would tear a large object apart")


def split_drawing(text):
    """The settings, the legend and the rows."""
    settings, legend, rows = {}, dict(COLOR_SIGNS), []
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        if match := re.fullmatch(r"(\w{2,}):(.*)", line):
            settings[match[1]] = match[2].strip()
        elif match := re.fullmatch(r"(\S) = (.+)", line):
            legend[match[1]] = match[2]
        else:
            rows.append(line.split())
    return settings, legend, rows


def parse_level(text):
    settings, legend, rows = split_drawing(text)
    if unknown := set(settings) - {"name", "moves", "stars", "colors", "first", "spinner"}:
        raise ContentError(f'unknown setting "{min(unknown)}"')
    if not rows or not {"moves", "stars", "colors"} <= set(settings):
        raise ContentError("a level needs moves, stars, colors and a board")

    board = parse_board(rows)
    things = []
    for (x, y), sign in sorted(board.items(), key=lambda item: (-item[0][1], item[0][0])):
        if sign not in (EMPTY, FILLED, *legend):
            raise ContentError(f'"{sign}" is not in the legend')
        if sign in legend:
            things += [((x, y), *parse_thing(part)) for part in legend[sign].split("+")]
    check_footprints(board, things)

    level = {"key": settings.get("name", ""), "isSpinner": settings.get("spinner") == "yes",
             "rubberDuckCount": sum(name_in(TYPES, kind) in GATEKEEPERS for _, _, kind in things),
             **{layer: [] for layer in LAYER_NAMES}}
    for (x, y), color, kind in things:
        level[LAYERS.get(name_in(TYPES, kind), "bubbles")].append({"x": x, "y": y, "c": color, "t": kind})
    level["boardCondition"] = {"color": [parse_color(word) for word in settings["colors"].split()],
                               "startColor": [parse_color(word) for word in settings.get("first", "").split()],
                               "starScore": [int(word) for word in settings["stars"].split()],
                               "moveCount": int(settings["moves"])}
    return level


def package(folder):
    """The package text of the drawings in a folder, in the order of their file names."""
    levels = []
    for path in sorted(path for path in folder.iterdir() if not is_hidden(path)):
        with blame(path):
            levels.append({"num": len(levels), **parse_level(path.read_text(encoding="utf-8"))})
    return json.dumps({"target": levels}, separators=(",", ":")).encode()


def draw_board(level):
    """The rows, from the top, and the legend."""
    contents, board = {}, {}
    for record in (record for layer in LAYER_NAMES for record in level.get(layer, [])):
        x, y, color, kind = (record.get(key, 0) for key in "xyct")
        contents.setdefault((x, y), []).append(thing_text(color, kind))
        board.update(dict.fromkeys(footprint((x, y), color, kind), FILLED))
    if not contents:
        raise ContentError("the level is empty")

    signs = {name: sign for sign, name in COLOR_SIGNS.items()}
    legend = []
    for cell, parts in contents.items():
        if not 0 <= cell[0] < cells_in_row(cell[1]):
            raise ContentError(f"{cell} is off the board")
        text = " + ".join(parts)
        if text not in signs:
            initial = parts[-1].split()[-1][0].upper()
            signs[text] = next(sign for sign in initial + SPARE_SIGNS if sign not in (FILLED, *signs.values()))
            legend.append(f"{signs[text]} = {text}")
        board[cell] = signs[text]

    heights = [y for _, y in board]
    return [" " * (y % 2) + " ".join(board.get((x, y), EMPTY) for x in range(cells_in_row(y)))
            for y in range(max(heights), min(heights) - 1, -1)], legend


def draw_level(level):
    condition = level.get("boardCondition", {})
    settings = {"name": level.get("key", ""),
                "moves": str(condition.get("moveCount", 40)),
                "stars": " ".join(map(str, condition.get("starScore", []))),
                "colors": " ".join(map(color_word, condition.get("color", []))),
                "first": " ".join(map(color_word, condition.get("startColor", []))),
                "spinner": "yes" if level.get("isSpinner") else ""}
    head = [f"{key}: {value}".strip() for key, value in settings.items() if value or key in ("stars", "colors")]
    text = "\n\n".join("\n".join(lines) for lines in (head, *draw_board(level)) if lines) + "\n"
    # What the build would refuse is better heard of now.
    parse_level(text)
    return text


def draw(package_file, number):
    """The drawing of a level, from 1, of a package that the editor has saved."""
    levels = read_json(package_file).get("target", [])
    with blame(f"{package_file}, level {number}"):
        if not 1 <= number <= len(levels):
            raise ContentError(f"the package has {len(levels)} levels")
        return draw_level(levels[number - 1])
