#!/usr/bin/python3
"""Compares the stores of two data folders byte for byte. Where they differ, names the first entry in the order of the
keys that is missing from one or holds another value, and within a JSON value the first field that differs; where
every entry is the same but the files are not, says so with the first byte that differs.
    same_store.py FIRST_DIR SECOND_DIR      exits 0 when both files are the same"""

import json
import sqlite3
import sys
from pathlib import Path

SHOWN_CHARACTERS = 200


def entries(folder):
    store = Path(folder) / "preferences.db"
    with sqlite3.connect(f"{store.resolve().as_uri()}?mode=ro", uri=True) as connection:
        return dict(connection.execute("SELECT key, value FROM preferences ORDER BY key"))


def parsed(text):
    try:
        return json.loads(text)
    except (TypeError, ValueError):
        return text


def first_difference(first, second, path=""):
    """The path of the first field that differs, with both sides, or None when they are equal."""
    if isinstance(first, dict) and isinstance(second, dict):
        for key in list(first) + [key for key in second if key not in first]:
            if key not in first or key not in second:
                return f"{path}.{key}", first.get(key, "(none)"), second.get(key, "(none)")
            found = first_difference(first[key], second[key], f"{path}.{key}")
            if found:
                return found
        return None
    if isinstance(first, list) and isinstance(second, list):
        for index in range(max(len(first), len(second))):
            if index >= len(first) or index >= len(second):
                return (f"{path}[{index}]", first[index] if index < len(first) else "(none)",
                        second[index] if index < len(second) else "(none)")
            found = first_difference(first[index], second[index], f"{path}[{index}]")
            if found:
                return found
        return None
    return None if first == second and type(first) is type(second) else (path, first, second)


def shown(value):
    text = value if isinstance(value, str) else json.dumps(value)
    return text if len(text) <= SHOWN_CHARACTERS else text[:SHOWN_CHARACTERS] + "..."


def first_byte_apart(first, second):
    return next((index for index, (a, b) in enumerate(zip(first, second)) if a != b), min(len(first), len(second)))


def main():
    first_folder, second_folder = sys.argv[1:3]
    first, second = entries(first_folder), entries(second_folder)
    for key in sorted(set(first) | set(second)):
        if key not in first or key not in second:
            print(f"The entry {key} is stored only in {first_folder if key in first else second_folder}.")
            return 1
        if first[key] != second[key]:
            path, one, other = first_difference(parsed(first[key]), parsed(second[key])) or ("", first[key],
                                                                                              second[key])
            print(f"The first entry that differs is {key}{path}:\n  {shown(one)}\n  {shown(other)}")
            return 1
    first_bytes = (Path(first_folder) / "preferences.db").read_bytes()
    second_bytes = (Path(second_folder) / "preferences.db").read_bytes()
    if first_bytes != second_bytes:
        print(f"Every one of the {len(first)} entries is the same, but the files differ from byte "
              f"{first_byte_apart(first_bytes, second_bytes)} on ({len(first_bytes)} and {len(second_bytes)} bytes).")
        return 1
    print(f"Both stores are the same, byte for byte: {len(first)} entries in {len(first_bytes)} bytes.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
