"""Runs art generators, each in a process of its own, and again only when a file that it read has changed."""

import os
import pickle
import posixpath
import runpy
import subprocess
import sys
import traceback
from pathlib import Path

from cache import code_digest, digest
from model import ContentError, Source


def is_generator(source):
    return source.suffix == ".py" and "/art/" in source.path and not source.stem.startswith("_")


def expand(source, context):
    """Returns the sources that a generator draws."""
    own = digest(code_digest("generators"), source.path, source.data)

    def key_for(inputs):
        return digest(own, [(path, _state(context.root / path)) for path in inputs])

    known_inputs = context.cache.recall(own)
    files = context.cache.recall(key_for(known_inputs)) if known_inputs is not None else None
    if files is None:
        files, inputs = _run_in_child(source, context.root)
        context.cache.remember(key_for(inputs), files)
        context.cache.remember(own, inputs)
    folder = posixpath.dirname(source.path)
    return [Source(posixpath.normpath(f"{folder}/{name}"), text.encode()) for name, text in files]


def _state(path):
    if path.is_dir():
        return sorted(name for name in os.listdir(path) if name != "__pycache__")
    return digest(path.read_bytes()) if path.is_file() else None


def _run_in_child(source, root):
    # A fixed hash seed keeps the order of sets, and so the picture, the same on every run.
    result = subprocess.run([sys.executable, "-B", __file__, source.path], cwd=root, stdout=subprocess.PIPE,
                            env=os.environ | {"PYTHONHASHSEED": "0"})
    if not result.stdout:
        raise ContentError(source.path, 1, f"the generator ended with status {result.returncode}")
    outcome = pickle.loads(result.stdout)
    if "fault" in outcome:
        raise ContentError(*outcome["fault"])
    return outcome["files"], outcome["inputs"]


def _in_project(paths):
    root = Path.cwd()
    resolved = (Path(os.fsdecode(path)).resolve() for path in paths)
    return [str(path.relative_to(root)) for path in resolved if path.is_relative_to(root) and path.suffix != ".pyc"]


def _draw(path):
    touched = set()
    sys.path.insert(0, os.path.abspath(os.path.dirname(path)))
    # The generator's own helpers may have any name, also that of a module of the build.
    for name in ("cache", "model"):
        del sys.modules[name]
    sys.addaudithook(_reading_hook(touched))
    draw = runpy.run_path(os.path.abspath(path)).get("draw")
    if not draw:
        raise ValueError("a generator needs `def draw():` (a helper's name starts with _)")
    files = [(str(name), str(text)) for name, text in draw()]
    modules = {getattr(module, "__file__", None) for module in list(sys.modules.values())} - {None}
    return {"files": files, "inputs": sorted(set(_in_project(touched | modules)))}


def _reading_hook(touched):
    def hook(event, arguments):
        if event in ("open", "os.listdir", "os.scandir") and isinstance(arguments[0], (str, bytes, os.PathLike)):
            if not sys._getframe(1).f_code.co_filename.startswith("<frozen importlib"):
                touched.add(arguments[0])

    return hook


def _blame(path, fault):
    places = [(frame.filename, frame.lineno) for frame in traceback.extract_tb(fault.__traceback__)]
    if isinstance(fault, SyntaxError) and fault.filename:
        places.append((fault.filename, fault.lineno))
    ours = [(_in_project([file])[0], line) for file, line in places
            if file != __file__ and not file.startswith("<") and _in_project([file])]
    callers = "".join(f"\n  called from {file}:{line}" for file, line in reversed(ours[:-1]))
    return *(ours[-1] if ours else (path, 1)), f"{type(fault).__name__}: {fault}{callers}"


def _child_main(path):
    results, sys.stdout = sys.stdout.buffer, sys.stderr
    try:
        outcome = _draw(path)
    except Exception as fault:
        outcome = {"fault": _blame(path, fault)}
    results.write(pickle.dumps(outcome))
    results.flush()


if __name__ == "__main__":
    _child_main(sys.argv[1])
