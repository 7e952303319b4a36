"""What every step of the content build shares: its errors, other programs, and the cache."""

import contextlib
import hashlib
import json
import os
import subprocess
import tempfile
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent


class ContentError(Exception):
    """A fault in a source; the text names the file."""


@contextlib.contextmanager
def blame(source):
    """Turns whatever fails inside into a ContentError that names the source."""
    try:
        yield
    except ContentError as error:
        raise ContentError(f"{source}: {error}") from None
    except Exception as error:
        raise ContentError(f"{source}: {type(error).__name__}: {error}") from None


def is_hidden(path):
    return path.name.startswith(("_", ".")) or path.suffix == ".md"


def read_json(path):
    with blame(path):
        return json.loads(path.read_text(encoding="utf-8"))


def require_known(members, known):
    unknown = sorted(set(members) - set(known))
    if unknown:
        raise ContentError(f'unknown member "{unknown[0]}"')


def run(command, stdin=b""):
    """The output of a program that must succeed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise ContentError(result.stderr.decode(errors="replace").strip() or f"{command[0]} failed")
    return result.stdout


def digest(*parts):
    return hashlib.sha256(json.dumps(parts, default=str).encode()).hexdigest()[:32]


def code_digest(*paths):
    """Stands for the code that makes a product, so that changing it leaves the cached ones behind."""
    return digest(*[(TOOLS / path).read_text(encoding="utf-8") for path in paths])


class Cache:
    """Files named by the hash of what they were made from. Several builds may share it at once."""

    def __init__(self):
        self.folder = Path(os.environ.get("BUBBLE_CONTENT_CACHE") or TOOLS.parent / "build/content-cache").resolve()
        self.folder.mkdir(parents=True, exist_ok=True)

    def get(self, key, suffix, make):
        """The file for a key; `make` gives its bytes when it is not there yet."""
        path = self.folder / (key + suffix)
        if not path.exists():
            contents = make()
            with tempfile.NamedTemporaryFile(dir=self.folder, delete=False) as partial:
                partial.write(contents)
            os.chmod(partial.name, 0o644)
            os.replace(partial.name, path)
        return path
