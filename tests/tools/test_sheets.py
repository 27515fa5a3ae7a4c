"""Builds the bare sheets from small sources."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))
import sheets


def text(text_id, english, extra=""):
    return f'[{text_id}]\n{extra}en = "{english}"\n' + "".join(f'{code} = "{code}"\n' for code in sheets.LANGUAGES[1:])


class SheetsTest(unittest.TestCase):
    def build(self, files):
        """Returns the sheets, and the faults but for those about the sheets left out. A "|" stands for a tab."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, source in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(source.replace("|", "\t"))
        faults = []
        built = {name: bare.replace("\t", "|") for name, bare in sheets.build_sheets(root, faults).items()}
        return built, [str(fault).removeprefix(f"{root}/") for fault in faults if "at least one row" not in str(fault)]

    def test_sources_become_bare_sheets(self):
        built, faults = self.build({
            "tables/Torvanax/a.tsv": "# A comment\nhpMultiplier|cityID|monsterID\n\n2e3|Moon|A\n",
            "tables/Torvanax/b.tsv": "cityID|monsterID|hpMultiplier\nMoon|B|1.5\n",
            "tables/Tutorial.tsv": "tutorialID|nextTutorialID|save\nOne|>\nTwo||True\n",
            "text/a.toml": text("Early", "two\\nlines", "boot = true\n") + text("Late", "late"),
        })
        self.assertEqual(faults, [])
        self.assertEqual(built["Torvanax"], "1|Moon|A|2000\n2|Moon|B|1.5")
        self.assertEqual(built["Tutorial"], "One|Two||0||0||||False\nTwo|||0||0||||True")
        self.assertEqual(built["Pretext"], "Early|two\\nlines|ko|ja|zh|zt|fr|es")
        self.assertEqual(built["Text"], built["Pretext"] + "\nLate|late|ko|ja|zh|zt|fr|es")

    def test_faults_name_file_and_line_and_spare_the_other_rows(self):
        built, faults = self.build({
            "tables/Constants.tsv": "name|value\n# A comment\nA|1\nB|one\nA|2\n",
            "tables/Credit.tsv": "role|nmae\n",
            "tables/Heroes.tsv": "id\n",
            "text/a.toml": text("Ok", "OK") + '[Half]\nen = "half"\n',
            "text/b.toml": text("Ok", "Again"),
            "text/c.toml": "\n[Broken\n",
        })
        self.assertEqual(built["Constants"], "A|1")
        self.assertCountEqual([fault.split(": error")[0] for fault in faults], [
            "tables/Constants.tsv:4", "tables/Constants.tsv:5", "tables/Credit.tsv:1", "tables/Heroes.tsv:1",
            "text/a.toml:9", "text/b.toml:1", "text/c.toml:2"])


if __name__ == "__main__":
    unittest.main()
