#!/usr/bin/env python3
"""tools/catalogue.py check finds each kind of fault: a copy of the source tree with one fault put
into its catalogue must fail, naming that fault, where the untouched copy does not name it.

Usage: catalogue_test.py SOURCE_ROOT"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
CATALOGUE = ROOT / "tools" / "catalogue.py"
TRANSLATIONS = Path("data") / "translations"
GERMAN = "sternwirbel_de.ts"
ENGLISH = "sternwirbel_en.ts"

GENERATE_DE = """    <message id="Generate">
        <source>Galaxie erzeugen</source>
        <extracomment>Button that builds a new galaxy.</extracomment>
"""
GENERATE_EN = GENERATE_DE + "        <translation>Create galaxy</translation>\n    </message>\n"
STYLE_EN = "<translation>Style '%1' not found.</translation>"
UNUSED = """    <message id="NeverShown">
        <source>Nie gezeigt</source>
        <translation>Never shown</translation>
    </message>
"""

# Each fault: what to replace in which file (old, new), and the line the check must print.
FAULTS = [
    ("text missing in a translation", [(ENGLISH, GENERATE_EN, "")],
     "sternwirbel_en.ts: Generate is missing"),
    ("empty source text",
     [(GERMAN, "<source>Galaxie erzeugen</source>", "<source></source>")],
     "sternwirbel_de.ts: Generate is empty"),
    ("empty translation",
     [(ENGLISH, "<translation>Create galaxy</translation>", "<translation></translation>")],
     "sternwirbel_en.ts: Generate is not translated"),
    ("unfinished translation",
     [(ENGLISH, "<translation>Create galaxy</translation>",
       '<translation type="unfinished">Create galaxy</translation>')],
     "sternwirbel_en.ts: Generate is not translated"),
    ("a gap the source lacks",
     [(ENGLISH, STYLE_EN, "<translation>Style '%2' not found.</translation>")],
     "sternwirbel_en.ts: StyleNotFound has gaps ['%2'], the source ['%1']"),
    ("a gap left out", [(ENGLISH, STYLE_EN, "<translation>Style not found.</translation>")],
     "sternwirbel_en.ts: StyleNotFound has gaps [], the source ['%1']"),
    ("source changed since the translation",
     [(GERMAN, "<source>Galaxie erzeugen</source>", "<source>Neue Galaxie</source>")],
     "sternwirbel_en.ts: Generate translates an older source text"),
    ("an id the program never uses",
     [(GERMAN, "</context>", UNUSED + "</context>"),
      (ENGLISH, "</context>", UNUSED + "</context>")],
     "sternwirbel_de.ts: NeverShown is never used by the program"),
    ("an id only the translation has", [(ENGLISH, "</context>", UNUSED + "</context>")],
     "sternwirbel_en.ts: NeverShown is not in the source catalogue"),
]


def check(root):
    environment = dict(os.environ, STERNWIRBEL_SOURCE_ROOT=str(root))
    done = subprocess.run([sys.executable, str(CATALOGUE), "check"], env=environment,
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout + done.stderr


class CatalogueCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.copy = Path(cls.work.name) / "tree"
        for folder in ("model", "handlers", "ui", "web", "app", "data"):
            shutil.copytree(ROOT / folder, cls.copy / folder)
        cls.clean_output = check(cls.copy)[1]

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def restore(self):
        for name in (GERMAN, ENGLISH):
            shutil.copy(ROOT / TRANSLATIONS / name, self.copy / TRANSLATIONS / name)

    def test_each_fault_is_found(self):
        for name, changes, message in FAULTS:
            with self.subTest(name):
                self.restore()
                for file_name, old, new in changes:
                    path = self.copy / TRANSLATIONS / file_name
                    text = path.read_text(encoding="utf-8")
                    self.assertIn(old, text, "the fault's place is in the catalogue")
                    path.write_text(text.replace(old, new, 1), encoding="utf-8")
                status, output = check(self.copy)
                self.assertNotEqual(status, 0, output)
                self.assertIn(message, output)
                self.assertNotIn(message, self.clean_output)
        self.restore()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
