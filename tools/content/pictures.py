"""Pictures as PNG files: single textures, atlases with their documents, and contact sheets."""

import base64
import json
import struct
from html import escape

from common import ContentError, blame, code_digest, digest, read_json, run
from drawings import pictures_under

ATLAS_TOOL_VERSION = code_digest("atlas/main.cpp", "atlas/layout.cpp", "atlas/pixels.cpp")
SHEET_WIDTH = 1600
SHEET_GAP = 10
CAPTION_HEIGHT = 16
CAPTION_LETTER_WIDTH = 6.4


def rasterise(picture, cache):
    def draw():
        with blame(f'{picture.source} ("{picture.name}")'):
            return run(["rsvg-convert", "--zoom", picture.scale], picture.svg.encode())

    return cache.get(digest(picture.svg, picture.scale), ".png", draw)


def png_size(png):
    return struct.unpack(">II", png[16:24])


def texture(picture, builder):
    raster = rasterise(picture, builder.cache)
    key = digest(ATLAS_TOOL_VERSION, raster.name)
    return builder.cache.get(key, ".png", lambda: run([builder.tool("bubble-atlas"), "texture", raster]))


def document(fields):
    return json.dumps(fields, ensure_ascii=False, separators=(",", ":")).encode()


class Atlas:
    """The assets of a folder "X.atlas" or "X.font"."""

    def __init__(self, folder, name, lazy, builder):
        self.folder = folder
        self.name = name
        self.lazy = lazy
        self.builder = builder
        self.is_font = folder.suffix == ".font"
        self.pictures = sorted(pictures_under(folder), key=lambda picture: picture.name)
        for first, second in zip(self.pictures, self.pictures[1:]):
            if first.name == second.name:
                raise ContentError(f'{second.source}: the sprite "{first.name}" is also made from {first.source}')
        self.rasters = [builder.pool.submit(rasterise, picture, builder.cache) for picture in self.pictures]

    def files(self):
        """Maps names with their extensions to bytes or files."""
        with blame(self.folder):
            png, places = self.compose()
            sprites = {picture.name: self.sprite(picture, place) for picture, place in zip(self.pictures, places)}
        material = f"{self.name}-material"
        atlas = {"type": "UIAtlas", "sprites": sprites}
        atlas |= {"fileUri": material, "lazy": True} if self.lazy else {"material": material}
        files = {
            f"{self.name}-texture.png": png,
            f"{material}.mat": document({"type": "Material", "mainTexture": f"{self.name}-texture"}),
        }
        own_fields = self.folder / "fields.json"
        fields = read_json(own_fields) if own_fields.exists() else {}
        if not self.is_font:
            return files | {f"{self.name}.asset": document(atlas | fields)}

        size = max((place["rect"][3] for place in places), default=0)
        font = {"atlas": f"{self.name}-atlas", "size": size, "glyphs": {name: name for name in sprites}} | fields
        return files | {
            f"{self.name}-atlas.asset": document(atlas),
            f"{self.name}.prefab": document({"components": {"UIFont": font}}),
        }

    def compose(self):
        """The atlas's PNG file, and where each picture lies on it."""
        # A glyph's margins are part of its width.
        trims = [picture.trim and not self.is_font for picture in self.pictures]
        wanted = [(raster.result(), trim) for raster, trim in zip(self.rasters, trims)]
        # Pictures that come out the same share one place.
        distinct = list(dict.fromkeys(wanted))
        key = digest(ATLAS_TOOL_VERSION, [(file.name, trim) for file, trim in distinct])
        job = json.dumps([{"file": str(file), "trim": trim} for file, trim in distinct]).encode()
        cache = self.builder.cache
        both = cache.get(key, ".atlas", lambda: run([self.builder.tool("bubble-atlas"), "atlas"], job))
        places, png = both.read_bytes().split(b"\n", 1)
        place_of = dict(zip(distinct, json.loads(places)))
        return png, [place_of[each] for each in wanted]

    @staticmethod
    def sprite(picture, place):
        sprite = {"rect": place["rect"]}
        if any(place["padding"]):
            sprite["padding"] = place["padding"]
        if any(picture.border):
            left, top, right, bottom = (round(side * picture.scale) for side in picture.border)
            if left + right > place["rect"][2] or top + bottom > place["rect"][3]:
                raise ContentError(f'the border of "{picture.name}" is larger than the picture')
            sprite["border"] = [left, bottom, right, top]
        return sprite


def contact_sheet(pictures, rasters, zoom, background):
    """A PNG of the pictures in rows, each outlined and captioned."""
    cells = []
    x, y, row_height, sheet_width = SHEET_GAP, SHEET_GAP, 0, SHEET_GAP
    for picture, raster in zip(pictures, rasters):
        png = raster.read_bytes()
        width, height = (side * zoom for side in png_size(png))
        cell_width = max(width, len(picture.name) * CAPTION_LETTER_WIDTH)
        if row_height and x + cell_width > SHEET_WIDTH:
            x, y, row_height = SHEET_GAP, y + row_height + SHEET_GAP, 0
        box = f'x="{x}" y="{y + CAPTION_HEIGHT}" width="{width}" height="{height}"'
        cells.append(
            f'<text x="{x}" y="{y + CAPTION_HEIGHT - 4}">{escape(picture.name)}</text>'
            f'<rect {box} fill="none" stroke="#fff" stroke-opacity="0.15"/>'
            f'<image {box} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        )
        x += round(cell_width) + SHEET_GAP
        row_height = max(row_height, round(height) + CAPTION_HEIGHT)
        sheet_width = max(sheet_width, x)
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_width}" height="{y + row_height + SHEET_GAP}" '
        f'font-family="monospace" font-size="10.5" fill="#fff">{"".join(cells)}</svg>'
    )
    return run(["rsvg-convert", "--unlimited", "--background-color", background], svg.encode())
