"""Runs the content build on small projects of its own."""

import hashlib
import io
import os
import shutil
import subprocess
import tempfile
import unittest
import wave
import zipfile
from pathlib import Path

import numpy
import zstandard
from PIL import Image

BUILD = Path(__file__).resolve().parents[2] / "tools/build-content"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def square(colour, size=10):
    return f'<svg viewBox="0 0 {size} {size}"><rect width="{size}" height="{size}" fill="{colour}"/></svg>'


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, files):
        """Returns the faults, but for those about the sheets that these projects go without."""
        for name, text in files.items():
            path = self.root / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.unlink() if text is None else path.write_text(text)
        result = subprocess.run([BUILD, "--root", self.root], capture_output=True, text=True,
                                env=os.environ | {"TORVANAX_CONTENT_CACHE": ""})
        return [line for line in result.stderr.splitlines() if "needs at least one row" not in line]

    def asset(self, kind, name, bundle=None):
        """Returns an asset's bytes and its details."""
        with zipfile.ZipFile(self.root / "build/content" / (f"AssetBundles/Linux/{bundle}" if bundle else "builtin.zip")) as pack:
            index = {tuple(cells[:2]): cells for line in pack.read("index.tsv").decode().splitlines() if (cells := line.split("\t"))}
            _, _, entry, _, details = index[kind, name]
            return pack.read(entry) if entry else None, details

    def sprite(self, name, bundle=None, margin=0):
        """Returns a sprite's pixels, and its pivot, density, slices and whether it is opaque."""
        atlas, *numbers = self.asset("sprite", name, bundle)[1].split()
        x, y, width, height, *rest = map(float, numbers)
        packed, size = self.asset("atlas", atlas, bundle)
        page = Image.frombytes("RGBA", tuple(map(int, size.split())), zstandard.decompress(packed), "raw", "RGBa")
        self.assertLessEqual(max(page.size), 2048)
        return page.crop((x - margin, y - margin, x + width + margin, y + height + margin)), rest

    def outputs(self):
        folder = self.root / "build/content"
        return {path.name: path.read_bytes() for path in [*folder.glob("*.zip"), *folder.glob("AssetBundles/Linux/*")]}

    def test_sprites_keep_their_pixels_and_measures_over_several_pages(self):
        sizes = [(20 + index * 37 % 300, 20 + index * 53 % 300) for index in range(120)]
        cells = "".join(f'<svg id="S{index}" viewBox="0 0 {w} {h}"><rect width="{w}" height="{h}" fill="rgb({index},0,0)"/></svg>'
                        for index, (w, h) in enumerate(sizes))
        self.assertEqual(self.build({
            "art/sheet.svg": f'<svg data-density="2">{cells}</svg>',
            "art/Frame.svg": '<svg viewBox="-10 -30 40 40" data-slice="2 4 6 8"><circle r="5"/></svg>'}), [])
        for index, (width, height) in enumerate(sizes[::7]):
            pixels, measures = self.sprite(f"S{index * 7}", margin=2)
            self.assertEqual(pixels.getcolors(), [((width * 2 + 4) * (height * 2 + 4), (index * 7, 0, 0, 255))])
            self.assertEqual(measures, [width, height, 2, 0, 0, 0, 0, 1])
        self.asset("atlas", "builtin.1")
        self.assertEqual(self.sprite("Frame")[1], [15, 45, 1.5, 3, 6, 9, 12, 0])

    def test_a_rig_is_cut_into_parts_that_hang_from_their_joints(self):
        self.assertEqual(self.build({"art/monsters/Crab.bundle/crab.svg": """
            <svg viewBox="-100 -100 200 200" data-rig="Crab" data-density="1">
              <g id="Body" data-joint="0 -10" fill="red">
                <g id="Tail" data-joint="20 0"><rect id="bar" x="20" width="50" height="10"/></g>
                <rect x="-20" y="-20" width="40" height="40"/>
                <g id="Glow" data-joint="0 -30" data-z="-1" data-blend="add" data-hidden="true"><use href="#bar" fill="blue"/></g>
              </g>
            </svg>"""}), [])
        for part, colour, size, pivot in [("Body", RED, (42, 42), [21, 11]), ("Tail", RED, (52, 12), [1, 1]),
                                          ("Glow", BLUE, (52, 12), [-19, -29])]:
            pixels, measures = self.sprite(f"Crab_{part}", "crab")
            self.assertEqual((pixels.getpixel((5, 5)), pixels.size, measures[:2]), (colour, size, pivot))
        self.assertRegex(self.asset("template", "CrabRig", "crab")[0].decode(),
                         r'"Body" position="0,0.1".*order="2">\n.*"Tail" position="0.2,-0.1".*order="1" />\n'
                         r'.*"Glow" position="0,0.2".*order="0" blend="Add" active="false"')
        self.assertEqual(self.asset("text", "ListEmbededAssetBundle/Monsters")[0], b"crab\n")

    def test_a_rebuild_follows_every_input_and_equals_a_clean_build(self):
        self.build({"art/dots.py": "import _ink\ndef draw():\n    yield 'Dot.svg', _ink.DOT\n",
                    "art/_ink.py": f"DOT = {square('red')!r}", "art/old.bundle/Old.svg": square("red"),
                    "music/Tune.abc": "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC D E F | G2 z2 |\n"})
        self.assertEqual(self.build({"art/_ink.py": f"DOT = {square('blue')!r}", "art/old.bundle/Old.svg": None}), [])
        self.assertEqual(self.sprite("Dot")[0].getpixel((5, 5)), BLUE)
        self.assertEqual(self.asset("sound", "Tune")[1], "4")

        rebuilt = self.outputs()
        manifest = {name: (hash_text, size) for name, hash_text, size in
                    (line.split("\t") for line in rebuilt["Linux"].decode().splitlines())}
        self.assertNotIn("old", rebuilt)
        self.assertEqual(manifest["bgm"], (hashlib.sha256(rebuilt["bgm"]).hexdigest()[:32], str(len(rebuilt["bgm"]))))
        shutil.rmtree(self.root / "build")
        self.build({})
        self.assertEqual(self.outputs(), rebuilt)

    def test_faults_name_their_line_and_spare_the_rest(self):
        faulty = {
            "art/Broken.svg": ("<svg>\n<g>\n</svg>", 3),
            "art/Sizeless.svg": ("\n<svg/>", 2),
            "art/fails.py": ("def draw():\n    yield 1 / 0", 2),
            "art/twice/Good.svg": (square("blue"), 1),
            "music/Hollow.abc": ("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nC E G c |\n", 1),
            "music/Short.abc": ("X:1\nM:4/4\nL:1/4\nQ:1/4=90\nK:C\nC D E F |\nC D E |\nC D E F |\n", 7),
            "sound/typo.toml": ('\n[Beep]\nlayers = [{ wave = "sine", lenght = 1 }]', 2),
            "ui/Nameless.xml": ("<Templates>\n<Object/>\n</Templates>", 2),
        }
        faults = self.build({"art/Good.svg": square("red")} | {name: text for name, (text, _) in faulty.items()})
        self.assertEqual([fault.split(": ")[0] for fault in faults],
                         [f"content/{name}:{line}" for name, (_, line) in faulty.items()])
        self.assertEqual(self.sprite("Good")[0].getpixel((5, 5)), RED)

    def test_effects_are_level_matched_whatever_their_gain(self):
        self.build({"sound/tones.toml": "".join(
            f'[{name}]\nlevel = {level}\nlayers = [{{ wave = "sine", pitch = "A5", length = 1, decay = 0, gain = {gain} }}]\n'
            for name, level, gain in [("Faint", 0, 0.01), ("Strong", 0, 9), ("Halved", -6, 1)])})
        tones = {name: numpy.frombuffer(wave.open(io.BytesIO(self.asset("sound", name)[0])).readframes(44100), "<i2")
                 for name in ("Faint", "Strong", "Halved")}
        self.assertAlmostEqual(tones["Faint"].std() / tones["Strong"].std(), 1, 2)
        self.assertAlmostEqual(tones["Halved"].std() / tones["Strong"].std(), 0.5, 2)
        self.assertEqual(numpy.abs(numpy.fft.rfft(tones["Faint"])).argmax(), 880)

    def test_each_page_of_a_dialogue_line_is_spoken_in_each_language(self):
        words = {"en": "Monster sighted", "ko": "괴수 발견", "ja": "怪獣発見", "zh": "发现怪兽", "zt": "發現怪獸",
                 "fr": "Monstre en vue", "es": "Monstruo a la vista"}
        self.assertEqual(self.build({
            "text/lines.toml": "[Line]\n" + "".join(f"{key} = '{text}\\r\\r{text}, {text}'\n" for key, text in words.items()),
            "tables/Dialogue.tsv": "dialogueID\ttextID\tspeed\nFirst\tLine\t1\n"}), [])
        for language in ("English", "Korean", "Japanese", "Chinese", "ChineseTraditional", "French", "Spanish"):
            short, long = (float(self.asset("sound", f"Line/{language}/{page}", f"dialog_{language.lower()}")[1]) for page in (0, 1))
            self.assertTrue(0.8 < short < 2.2 and long > short + 0.5, f"{language}: {short} s and {long} s")
            self.assertEqual(self.asset("text", f"DialogueSound/DialogueKey_{language}")[0], b"Line\n")


if __name__ == "__main__":
    unittest.main()
