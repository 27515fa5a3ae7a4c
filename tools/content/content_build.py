"""The content build: sources become assets and pictures, pictures become atlas pages, and all go into packs.

A faulty source is reported and left out; the rest is still built, so that one run shows every fault.
"""

import argparse
import fcntl
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import art
import atlas
import effects
import generators
import markup
import music
import packs
import sheets
import voices
from cache import TOOL_FOLDER, Cache, digest, write_if_changed
from model import BUILT_IN, ContentError, Picture, Source

SOURCE_FOLDERS = ("content", "tests/content")
BUILT_IN_SHEETS = {"Pretext"}


class Context:
    """What every step may use: the folders, the cache, and workers for the pieces of one source."""

    def __init__(self, root, output, cache, jobs):
        self.root, self.output, self.cache = root, output, cache
        self.faults = []
        # Two pools, since a source's worker waits for those of its pieces.
        self._source_workers = ThreadPoolExecutor(jobs)
        self._piece_workers = ThreadPoolExecutor(jobs)

    def in_parallel(self, work, pieces):
        return list(self._piece_workers.map(work, pieces))

    def gather(self, step, inputs):
        """Joins the lists that `step(input, context)` returns, in order, and notes the faults."""

        def attempt(item):
            try:
                return step(item, self)
            except ContentError as fault:
                self.faults.append(str(fault))
                return []

        return [made for results in self._source_workers.map(attempt, inputs) for made in results]


def _files_below(folder):
    for parent, folders, names in os.walk(folder):
        folders[:] = sorted(name for name in folders if name != "__pycache__")
        yield from (Path(parent, name) for name in sorted(names) if not name.startswith("."))


def _read_sources(root):
    return [Source(path.relative_to(root).as_posix(), path.read_bytes())
            for folder in SOURCE_FOLDERS for path in _files_below(root / folder)]


def _build_source(source, context):
    if source.suffix == ".svg":
        return art.build(source, context)
    if source.suffix == ".xml":
        return markup.build(source, context)
    if source.suffix == ".toml" and "/sound/" in source.path:
        return effects.build(source, context)
    if source.suffix == ".abc":
        return music.build(source, context)
    if source.suffix == ".txt":
        return [packs.text_asset(source.stem, source.text, source.pack, source.path, context.cache)]
    return []


def _build_sheets_and_voices(context):
    faults = []
    built = sheets.build_sheets(context.root / "content", faults)
    context.faults += [str(fault).replace(f"{context.root}/", "") for fault in faults]
    texts = [packs.text_asset(name, text, BUILT_IN if name in BUILT_IN_SHEETS else "gamedata", f"content/tables/{name}",
                              context.cache) for name, text in built.items()]
    pages = voices.pages(built)
    return texts + voices.key_lists(pages, context.cache) + context.gather(voices.build, pages)


def _without_duplicates(items, faults):
    first_seen = {}
    for item in items:
        first = first_seen.setdefault((item.kind, item.name), item)
        if first is not item:
            message = f'the {item.kind} "{item.name}" is already made at {first.source}:{first.line}'
            faults.append(str(ContentError(item.source, item.line, message)))
    return list(first_seen.values())


def _build_atlases(pictures, context):
    by_pack = {}
    for picture in pictures:
        by_pack.setdefault(picture.pack, []).append(picture)
    pages = [(f"{packs.label(pack)}.{number}", page)
             for pack, group in by_pack.items() for number, page in enumerate(atlas.pages_of(group))]
    return context.gather(lambda page, _: atlas.build_page(*page, context.cache), pages)


def _keep_for_reading(generated, folder):
    """Writes what the generators drew, so that it can be viewed and a message's line can be looked up."""
    wanted = {folder / source.path: source.data for source in generated}
    for stale in set(_files_below(folder)) - set(wanted):
        stale.unlink()
    for path, data in wanted.items():
        write_if_changed(path, data)


def _build(sources, context):
    generated = context.gather(generators.expand, filter(generators.is_generator, sources))
    _keep_for_reading(generated, context.output / "generated")
    items = context.gather(_build_source, sources + generated)
    items += _build_sheets_and_voices(context)
    items += packs.embedded_lists(items, context.cache)
    items = _without_duplicates(items, context.faults)
    pictures = [item for item in items if isinstance(item, Picture)]
    assets = [item for item in items if not isinstance(item, Picture)] + _build_atlases(pictures, context)
    return packs.write_all(assets, context)


def build(root, output, cache_folder, jobs):
    """Brings `output` up to date and returns the faults found."""
    output.mkdir(parents=True, exist_ok=True)
    with open(output / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        sources = _read_sources(root)
        tools = [path.read_bytes() for path in _files_below(TOOL_FOLDER)]
        fingerprint = digest(*tools, *(part for source in sources for part in (source.path, source.data)))

        stamp = output / ".stamp"
        built_from, *products = stamp.read_text().split("\n") if stamp.exists() else [""]
        if built_from == fingerprint and all((output / product).exists() for product in products):
            return []
        stamp.unlink(missing_ok=True)

        context = Context(root, output, Cache(cache_folder), jobs)
        products = [str(path.relative_to(output)) for path in _build(sources, context)]
        if not context.faults:
            stamp.write_text("\n".join([fingerprint, *products]))
        return sorted(context.faults)


def main():
    parser = argparse.ArgumentParser(description="Builds content/ and tests/content/ into build/content/.")
    parser.add_argument("--root", type=Path, default=TOOL_FOLDER.parent.parent, help="the project's folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many steps run at once")
    options = parser.parse_args()
    root = options.root.resolve()
    cache_folder = os.environ.get("TORVANAX_CONTENT_CACHE") or root / "build/content-cache"
    faults = build(root, root / "build/content", cache_folder, options.jobs)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0
