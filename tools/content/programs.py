"""Runs the outside programs that the build leans on."""

import subprocess

from model import ContentError


def run(command, path, line=1, data=None):
    """Feeds `data` to a program and returns its output. A failure is blamed on the source at `path`."""
    try:
        result = subprocess.run([str(word) for word in command], input=data or b"", capture_output=True)
    except FileNotFoundError:
        raise ContentError(path, line, f"{command[0]} is not installed (tools/build installs it)") from None
    if result.returncode != 0:
        said = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ContentError(path, line, f"{command[0]} failed: {said}")
    return result.stdout
