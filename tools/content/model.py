"""What the steps of the content build hand to one another."""

from dataclasses import dataclass
from pathlib import PurePosixPath

BUILT_IN = "<built in>"
TEST_ONLY = "<test only>"


class ContentError(Exception):
    """A fault in a source, worded as a compiler would: file, line, message."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


@dataclass(frozen=True)
class Source:
    """A file that someone wrote or a generator drew, by its path from the project's root."""

    path: str
    data: bytes

    @property
    def stem(self):
        return PurePosixPath(self.path).stem

    @property
    def suffix(self):
        return PurePosixPath(self.path).suffix

    @property
    def text(self):
        try:
            return self.data.decode()
        except UnicodeDecodeError as fault:
            raise ContentError(self.path, self.data.count(b"\n", 0, fault.start) + 1, "not UTF-8") from None

    @property
    def pack(self):
        """The pack that the file's place asks for."""
        if self.path.startswith("tests/"):
            return TEST_ONLY
        bundles = [folder for folder in self.path.split("/")[:-1] if folder.endswith(".bundle")]
        return bundles[-1].removesuffix(".bundle").lower() if bundles else BUILT_IN


@dataclass(frozen=True)
class Asset:
    """One line of a pack's index. `blob` is the cache's key for the bytes that are stored at `entry`."""

    kind: str
    name: str
    pack: str
    source: str
    line: int = 1
    entry: str = ""
    blob: str = ""
    details: str = ""


@dataclass(frozen=True)
class Picture:
    """A sprite that is drawn but not yet placed on an atlas page. All measures are in pixels from its top-left."""

    name: str
    pack: str
    source: str
    line: int
    blob: str
    size: tuple
    pivot: tuple
    density: float
    slices: tuple = (0, 0, 0, 0)
    opaque: bool = False
    kind = "sprite"


def sound_asset(name, pack, source, line, extension, blob, seconds):
    """The index carries a sound's length, so that a game without a sound device never decodes one."""
    return Asset("sound", name, pack, source, line, f"sounds/{name}.{extension}", blob, short_number(seconds))


def short_number(value):
    return f"{round(value, 4) + 0:g}"
