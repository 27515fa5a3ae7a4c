"""Remembers what the slow steps made, by the hash of all that went in.

Entries never change and appear by an atomic rename, so any number of builds can share one folder. It may be deleted
between builds.
"""

import functools
import hashlib
import os
import pickle
import tempfile
from pathlib import Path

TOOL_FOLDER = Path(__file__).resolve().parent


def digest(*parts):
    """Hashes bytes as they are, and anything else by its repr."""
    total = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        total.update(len(data).to_bytes(8, "little"))
        total.update(data)
    return total.hexdigest()


@functools.cache
def code_digest(*modules):
    """Hashes modules of the build itself, so that editing a step remakes what that step made."""
    return digest(*((TOOL_FOLDER / f"{name}.py").read_bytes() for name in ("model", *modules)))


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".new-")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        write_atomically(path, data)


class Cache:
    def __init__(self, folder):
        self.folder = Path(folder)

    def _path(self, key):
        return self.folder / key[:2] / key[2:]

    def put_blob(self, data):
        key = digest(data)
        if not self._path(key).exists():
            write_atomically(self._path(key), data)
        return key

    def blob(self, key):
        return self._path(key).read_bytes()

    def recall(self, key):
        try:
            return pickle.loads(self._path(key).read_bytes())
        except FileNotFoundError:
            return None

    def remember(self, key, value):
        write_atomically(self._path(key), pickle.dumps(value))
        return value

    def memo(self, inputs, make):
        """Returns what `make()` gave when it last ran for these inputs, and runs it if it never did."""
        key = digest(*inputs)
        known = self.recall(key)
        return known if known is not None else self.remember(key, make())
