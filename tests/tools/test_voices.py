"""Reads Japanese lines as the voice will say them."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))
import voices


class JapaneseReadingTest(unittest.TestCase):
    def test_every_word_is_read_and_none_is_dropped(self):
        cases = {"東京を守ってください": "とうきょうをまもってください", "怪獣が迫っています": "かいじゅうがせまっています",
                 "コインは入っています": "コインははいっています", "指を休めている間も": "ゆびをやすめているあいだも",
                 "みんなが集まって": "みんながあつまって", "ニレルです": "ニレルです"}
        for written, said in cases.items():
            # kakasi puts a space between words, which the voice ignores.
            self.assertEqual(voices._kana(written).replace(" ", ""), said, written)


if __name__ == "__main__":
    unittest.main()
