#!/usr/bin/env python3
"""The content build: turns the sources described in docs/content.md into the installed package."""

import argparse
import fnmatch
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import drawings
import levels
import package
import pictures
import sounds
from common import Cache, ContentError


def build_package(options):
    package.build(options.roots, options.resources, options.tools.resolve(), options.out)


def draw_sheet(options):
    cache = Cache()
    shown = [each for each in drawings.pictures_under(options.folder) if fnmatch.fnmatchcase(each.name, options.match)]
    if not shown:
        raise ContentError(f"{options.folder}: no pictures")
    with ThreadPoolExecutor() as pool:
        rasters = list(pool.map(lambda picture: pictures.rasterise(picture, cache), shown))
    options.out.write_bytes(pictures.contact_sheet(shown, rasters, options.zoom, options.background))


def write_clips(options):
    cache = Cache()
    options.out.mkdir(parents=True, exist_ok=True)
    for name, recipe in sounds.recipes_in(options.manifest).items():
        clip = sounds.clip(recipe, f'{options.manifest}, "{name}"', cache)
        (options.out / f"{Path(name).name}.wav").write_bytes(clip.read_bytes())


def draw_level(options):
    print(levels.draw(options.package, options.number), end="")


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("package", help="build a package from content folders, later ones winning")
    command.add_argument("roots", type=Path, nargs="+")
    command.add_argument("--tools", type=Path, required=True, help="the folder of bubble-pack and bubble-atlas")
    command.add_argument("--out", type=Path, required=True)
    command.add_argument("--resources", type=Path, action="append", default=[], help="a further folder of resources")
    command.set_defaults(action=build_package)

    command = commands.add_parser("sheet", help="draw every picture under a folder on one PNG")
    command.add_argument("folder", type=Path)
    command.add_argument("out", type=Path)
    command.add_argument("--match", default="*", help="only the names that fit this pattern")
    command.add_argument("--zoom", type=float, default=1)
    command.add_argument("--background", default="#35527a")
    command.set_defaults(action=draw_sheet)

    command = commands.add_parser("clips", help="write the sounds of a manifest into a folder")
    command.add_argument("manifest", type=Path)
    command.add_argument("out", type=Path)
    command.set_defaults(action=write_clips)

    command = commands.add_parser("level", help="print a level of a package, such as the editor saves, as a drawing")
    command.add_argument("package", type=Path)
    command.add_argument("number", type=int, help="from 1")
    command.set_defaults(action=draw_level)
    return parser.parse_args()


def main():
    options = parse_options()
    try:
        options.action(options)
    except (ContentError, OSError) as error:
        sys.exit(f"content: {error}")


if __name__ == "__main__":
    main()
