"""From the drawings and manifests of a folder to the pictures they stand for, as finished SVG text."""

import builtins
import functools
import itertools
import math
import re
from dataclasses import dataclass
from pathlib import Path

from common import ContentError, blame, digest, is_hidden, read_json, require_known

MANIFEST_SUFFIX = ".pictures.json"
RULE_MEMBERS = ("name", "with", "variants", "each", "frames", "border", "trim", "scale")
# The last two of any run of closing braces end the expression.
PLACEHOLDER = re.compile(r"\{\{(.+?)\}\}(?!\})", re.DOTALL)


@dataclass(frozen=True)
class Picture:
    name: str
    source: Path
    svg: str
    scale: float
    # Left, top, right, bottom.
    border: tuple
    trim: bool


def channels(colour):
    digits = colour.removeprefix("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return bytes.fromhex(digits)[:3]


def lerp(a, b, share):
    return a + (b - a) * share


def clamp(x, low=0, high=1):
    return max(low, min(high, x))


def mix(a, b, share):
    return "#" + bytes(round(lerp(x, y, clamp(share))) for x, y in zip(channels(a), channels(b))).hex()


FUNCTIONS = {
    **{name: value for name, value in vars(math).items() if not name.startswith("_")},
    **{name: getattr(builtins, name) for name in "abs min max round int float str len range enumerate zip".split()},
    "lerp": lerp,
    "clamp": clamp,
    "mix": mix,
    "lighten": lambda colour, share: mix(colour, "#fff", share),
    "darken": lambda colour, share: mix(colour, "#000", share),
    "smooth": lambda share: clamp(share) ** 2 * (3 - 2 * clamp(share)),
    "noise": lambda *keys: int(digest(*keys)[:8], 16) / 0x100000000,
}


@functools.cache
def compiled(expression):
    return compile(f"({expression})", "expression", "eval")


@functools.cache
def read_text(path):
    return path.read_text(encoding="utf-8")


def as_text(value):
    if isinstance(value, list):
        return "".join(map(as_text, value))
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(value)


def expand(text, folder, parameters):
    def include(path, /, **further):
        return expand_file(folder / path, parameters | further)

    def evaluate(match):
        with blame(match[0]):
            return as_text(eval(compiled(match[1]), scope))

    scope = {"__builtins__": {}, **FUNCTIONS, "include": include, **parameters}
    return PLACEHOLDER.sub(evaluate, text)


def expand_file(path, parameters):
    with blame(path):
        return expand(read_text(path), path.parent, parameters)


def parameter_sets(rule, folder):
    variants = rule.get("variants", [{}])
    if isinstance(variants, str):
        variants = read_json(folder / variants)
    each = rule.get("each", {})
    frames = rule.get("frames", 1)
    for variant, values, frame in itertools.product(variants, itertools.product(*each.values()), range(frames)):
        timing = {"frame": frame, "n": frame + 1, "frames": frames, "t": frame / frames, "u": frame / max(frames - 1, 1)}
        yield timing | rule.get("with", {}) | variant | dict(zip(each, values))


def apply_rule(rule, drawing, folder):
    require_known(rule, RULE_MEMBERS)
    border = rule.get("border", 0)
    border = tuple(border) if isinstance(border, list) else (border,) * 4
    if len(border) != 4:
        raise ContentError("a border is one number or four")
    for parameters in parameter_sets(rule, folder):
        name = expand(rule.get("name", drawing.stem), folder, parameters)
        svg = expand_file(drawing, parameters)
        yield Picture(name, drawing, svg, rule.get("scale", 1), border, rule.get("trim", True) and not any(border))


def pictures_in(folder):
    """The pictures of this folder alone."""
    files = [file for file in sorted(folder.iterdir()) if not is_hidden(file)]
    pictures = []
    for manifest in (file for file in files if file.name.endswith(MANIFEST_SUFFIX)):
        for drawing, rules in read_json(manifest).items():
            with blame(f'{manifest}, "{drawing}"'):
                for rule in rules if isinstance(rules, list) else [rules]:
                    pictures += apply_rule(rule, (folder / drawing).resolve(), folder)
    mentioned = {picture.source for picture in pictures}
    for drawing in (file for file in files if file.suffix == ".svg" and file.resolve() not in mentioned):
        pictures += apply_rule({}, drawing, folder)
    return pictures


def pictures_under(folder):
    """The pictures of this folder and of all folders in it."""
    inner = [child for child in sorted(folder.iterdir()) if child.is_dir() and not is_hidden(child)]
    return pictures_in(folder) + [picture for child in inner for picture in pictures_under(child)]
