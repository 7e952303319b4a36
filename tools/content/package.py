"""Walks the content folders, decides what each source becomes, and assembles the installed package."""

import os
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path, PurePosixPath

import drawings
import levels
import pictures
import sounds
from common import TOOLS, Cache, ContentError, digest, is_hidden, read_json, run

GAME_BUNDLE = "game.bytes"
DATA_PACK = "data.vlk3"
RESOURCES = "resources.bytes"
VERSION_PACK = "vers-config.vlk3"
UPDATE_BUNDLE = "game_update.bytes"

SPECIAL_FOLDERS = {"resources": RESOURCES, "version": VERSION_PACK, "updater": UPDATE_BUNDLE}
RAW_FOLDERS = ("lua", "mb", "l10n-stable", "bubble-package")
# The built-in lists of what the asset catalogue opens.
LISTS = {"ab_idx": (GAME_BUNDLE,), "vlk3_idx": (DATA_PACK,)}


@dataclass
class Product:
    """Files for one archive. `files` maps names with their extensions to bytes or a path."""

    archive: str
    source: Path
    files: dict


class Builder:
    def __init__(self, tools):
        self.tools = tools
        self.cache = Cache()
        # Jobs start in the order given, so one may wait for any that was submitted before it.
        self.pool = ThreadPoolExecutor(os.cpu_count())

    def tool(self, name):
        return self.tools / name


def is_raw(name, archive):
    if archive != GAME_BUNDLE:
        return archive == VERSION_PACK
    return name.parts[0] in RAW_FOLDERS or (len(name.parts) == 3 and name.match("scenes/*/index.*"))


def linked_file(link):
    target = Path(link.read_text(encoding="utf-8").strip())
    if not target.is_file():
        raise ContentError(f"{link}: {target} is not installed")
    return target


class Root:
    """One content folder. Walking it starts the jobs; `products` waits for them."""

    def __init__(self, folder, builder, prefix, archive):
        self.builder = builder
        self.jobs = []
        self.walk(folder, prefix, archive)

    def products(self):
        return [job.result() for job in self.jobs]

    def add(self, archive, source, make_files):
        self.jobs.append(self.builder.pool.submit(lambda: Product(archive, source, make_files())))

    def walk(self, folder, prefix, archive):
        is_top = archive == GAME_BUNDLE and not prefix.parts
        for picture in drawings.pictures_in(folder):
            self.add_texture(picture, prefix, archive)
        for path in sorted(folder.iterdir()):
            if is_hidden(path) or path.suffix == ".svg" or path.name.endswith(drawings.MANIFEST_SUFFIX):
                continue
            if is_top and path.name in SPECIAL_FOLDERS:
                self.walk(path, prefix, SPECIAL_FOLDERS[path.name])
            elif is_top and path.name == "settings.json":
                read_json(path)
                self.add_file(RESOURCES, path, "settings.txt", path)
            elif path.is_dir() and path.suffix in (".atlas", ".font"):
                self.add(archive, path, pictures.Atlas(path, prefix / path.stem, archive == GAME_BUNDLE, self.builder).files)
            elif path.is_dir() and path.suffix == levels.FOLDER_SUFFIX:
                self.add_file(DATA_PACK, path, f"{prefix / path.stem}.txt", levels.package(path))
            elif path.is_dir():
                self.walk(path, prefix / path.name, archive)
            elif path.name.endswith(sounds.MANIFEST_SUFFIX):
                for name, recipe in sounds.recipes_in(path).items():
                    self.add_clip(recipe, path, prefix / name, archive)
            elif path.suffix == ".json" and not is_raw(prefix / path.name, archive):
                self.add_document(path, prefix / path.stem, archive)
            else:
                contents = linked_file(path) if path.suffix == ".link" else path
                self.add_file(DATA_PACK if archive == GAME_BUNDLE else archive, path, f"{prefix / path.stem}.txt", contents)

    def add_file(self, archive, source, name, contents):
        self.add(archive, source, lambda: {name: contents})

    def add_texture(self, picture, prefix, archive):
        name = f"{prefix / picture.name}.png"
        self.add(archive, picture.source, lambda: {name: pictures.texture(picture, self.builder)})

    def add_clip(self, recipe, manifest, name, archive):
        source = f'{manifest}, "{name.name}"'
        self.add(archive, manifest, lambda: {f"{name}.wav": sounds.clip(recipe, source, self.builder.cache)})

    def add_document(self, path, name, archive):
        document = read_json(path)
        if not isinstance(document, dict):
            raise ContentError(f"{path}: a template or data asset must be a JSON object")
        # Only an entry of a pack can carry the post-load kind that runs a PrefabRef.
        if archive == GAME_BUNDLE and "PrefabRef" in document.get("components", {}):
            archive = DATA_PACK
        self.add_file(archive, path, f"{name}.{'asset' if 'type' in document else 'prefab'}", pictures.document(document))


def assets_of(root):
    """Maps each asset's key to its archive, its name with extension, and its contents."""
    assets = {}
    sources = {}
    for product in root.products():
        for name, contents in product.files.items():
            # The game's bundle and its pack share one catalogue.
            catalogue = GAME_BUNDLE if product.archive == DATA_PACK else product.archive
            key = (catalogue, name.rpartition(".")[0].lower())
            if key in assets:
                raise ContentError(f'{product.source}: the asset "{key[1]}" is also made from {sources[key]}')
            assets[key] = (product.archive, name, contents)
            sources[key] = product.source
    return assets


def archives_of(assets):
    """Maps each archive to its files. One without files is left out, and so is a list without lines."""
    archives = {RESOURCES: {}}
    for archive, name, contents in assets.values():
        archives.setdefault(archive, {})[name] = contents
    for name, members in LISTS.items():
        lines = "\n".join(member for member in members if member in archives)
        if lines:
            archives[RESOURCES][f"{name}.txt"] = lines.encode()
    return archives


def write_archive(archive, files, stage, builder):
    (stage / archive).mkdir()
    for name, contents in files.items():
        path = stage / archive / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(contents, bytes):
            path.write_bytes(contents)
        else:
            path.symlink_to(contents.resolve())
    command = "pack" if archive.endswith(".vlk3") else "bundle"
    run([builder.tool("bubble-pack"), command, stage / archive, stage / "package" / archive])


def fingerprint(folders, tools):
    """Changes whenever a source, a linked file or the build's own code does."""
    files = [tools / "bubble-pack"]
    for folder in [*folders, TOOLS / "content", TOOLS / "atlas"]:
        files += [file for file in sorted(folder.rglob("*")) if file.is_file() and file.suffix != ".pyc"]
    files += [linked_file(file) for file in files if file.suffix == ".link"]
    return digest([(file, file.stat().st_mtime_ns, file.stat().st_size) for file in files])


def build(folders, borrowed, tools, out):
    """Builds the folders, later ones winning, upon the `borrowed` ones, which hold built-in resources."""
    stamp = out.with_name(f".{out.name}.stamp")
    state = fingerprint([*borrowed, *folders], tools)
    if out.exists() and stamp.exists() and stamp.read_text() == state:
        return

    builder = Builder(tools)
    with tempfile.TemporaryDirectory(prefix="content-") as temporary:
        try:
            roots = [Root(folder, builder, PurePosixPath(folder.name), RESOURCES) for folder in borrowed]
            roots += [Root(folder, builder, PurePosixPath(), GAME_BUNDLE) for folder in folders]
            assets = {key: asset for root in roots for key, asset in assets_of(root).items()}
            stage = Path(temporary)
            (stage / "package").mkdir()
            list(builder.pool.map(lambda each: write_archive(*each, stage, builder), archives_of(assets).items()))
        finally:
            builder.pool.shutdown(cancel_futures=True)
        run([builder.tool("bubble-pack"), "package", stage / "package", out])
    stamp.write_text(state)
