#!/usr/bin/python3
"""Prints every entry of the store in a data folder as KEY=VALUE, one a line in the order of the keys, so that two
saves compare as text."""

import sqlite3
import sys
from pathlib import Path

store = Path(sys.argv[1]) / "preferences.db"
with sqlite3.connect(f"{store.resolve().as_uri()}?mode=ro", uri=True) as connection:
    for key, value in connection.execute("SELECT key, value FROM preferences ORDER BY key"):
        print(f"{key}={value}")
