#!/usr/bin/python3
"""same_store.py must pass only stores that are the same file, and name where two part."""

import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COMPARER = Path(__file__).resolve().parent / "same_store.py"
CORE = '{"coin":{"number":1.5,"notation":2},"level":3,"cards":["a","b"]}'


def make_store(folder, entries):
    folder.mkdir()
    with sqlite3.connect(folder / "preferences.db") as connection:
        connection.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT)")
        connection.executemany("INSERT INTO preferences VALUES (?, ?)", entries)
    connection.close()


class SameStoreTest(unittest.TestCase):
    def compare(self, first, second):
        with tempfile.TemporaryDirectory() as scratch:
            make_store(Path(scratch) / "first", first)
            make_store(Path(scratch) / "second", second)
            result = subprocess.run([sys.executable, COMPARER, Path(scratch) / "first", Path(scratch) / "second"],
                                    capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_the_same_store_passes(self):
        status, said = self.compare([("Core", CORE), ("language", "English")], [("Core", CORE), ("language", "English")])
        self.assertEqual(status, 0, said)
        self.assertIn("2 entries", said)

    def test_names_the_first_field_that_differs(self):
        cases = [
            ('{"coin":{"number":1.5,"notation":3},"level":3,"cards":["a","b"]}', "Core.coin.notation"),
            ('{"coin":{"number":1.5,"notation":2},"level":3.0,"cards":["a","b"]}', "Core.level"),
            ('{"coin":{"number":1.5,"notation":2},"level":3,"cards":["a"]}', "Core.cards[1]"),
            ('{"coin":{"number":1.5,"notation":2},"level":3,"cards":["a","b"],"new":1}', "Core.new"),
        ]
        for changed, named in cases:
            with self.subTest(named):
                status, said = self.compare([("Core", CORE)], [("Core", changed)])
                self.assertEqual(status, 1)
                self.assertIn(f"The first entry that differs is {named}:", said)

    def test_names_an_entry_stored_on_one_side_only(self):
        status, said = self.compare([("Core", CORE), ("Mail", "[]")], [("Core", CORE)])
        self.assertEqual(status, 1)
        self.assertIn("The entry Mail is stored only in", said)

    def test_the_same_entries_in_another_file_fail(self):
        # Written in another order, the rows land elsewhere in the file.
        entries = [(f"key{index:03}", "x" * 300) for index in range(40)]
        status, said = self.compare(entries, list(reversed(entries)))
        self.assertEqual(status, 1)
        self.assertIn("Every one of the 40 entries is the same, but the files differ", said)


if __name__ == "__main__":
    unittest.main()
