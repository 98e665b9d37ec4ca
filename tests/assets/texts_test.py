#!/usr/bin/python3
"""The text table's rules: the form of a word that each language gives a count, and where a line may break."""

import json
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

from steps.texts import FOLDER, NO_BREAK_SPACE, PLURAL_RULES, Language  # noqa: E402

COUNTS = [0, 1, 2, 3, 4, 5, 11, 12, 14, 15, 21, 22, 24, 25, 100, 101, 102, 111, 112, 1001]

# The form that each count takes in each language, counted from 1 in the order of its `plurals`.
FORMS = {
    "german": [2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2],
    "spanish": [2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2],
    "italian": [2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2],
    "portuguese": [2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2],
    "french": [1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2],
    "turkish": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
    "russian": [3, 1, 2, 2, 2, 3, 3, 3, 3, 3, 1, 2, 2, 3, 3, 1, 2, 3, 3, 1],
}


def language(texts, plurals="one few many"):
    """A language of the given texts, each also a text of the catalogue."""
    lines = [f"column = 1\nthousands = \"\\u00a0\"\ndecimal = \",\"\nplurals = \"{plurals}\"\n[texts]"]
    lines += [f"{json.dumps(english)} = {json.dumps(translated, ensure_ascii=False)}"
              for english, translated in texts.items()]
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "test.toml"
        path.write_text("\n".join(lines), encoding="utf-8")
        return Language(path, dict.fromkeys(texts, {}))


class Plurals(unittest.TestCase):
    def test_each_language_gives_a_count_the_form_that_its_grammar_asks(self):
        for name, forms in FORMS.items():
            plurals = tomllib.loads((FOLDER / f"{name}.toml").read_text(encoding="utf-8"))["plurals"]
            form_of = PLURAL_RULES[plurals].form_of
            self.assertEqual([form_of(count) + 1 for count in COUNTS], forms, name)

    def test_a_count_fills_in_its_form_and_an_amount_takes_the_last(self):
        russian = language({"You got {n} Coin.": "Ты получаешь {n} {n:монету|монеты|монет}."})
        shown = {value: russian.translate("You got {n} Coin.", {"n": value})
                 for value in ["1", "2", "5", "21", "1,00,000", "10K", "2.56M"]}
        self.assertEqual(shown, {
            "1": "Ты получаешь 1\u00a0монету.",
            "2": "Ты получаешь 2\u00a0монеты.",
            "5": "Ты получаешь 5\u00a0монет.",
            "21": "Ты получаешь 21\u00a0монету.",
            "1,00,000": "Ты получаешь 100\u00a0000\u00a0монет.",
            "10K": "Ты получаешь 10K\u00a0монет.",
            "2.56M": "Ты получаешь 2,56M\u00a0монет.",
        })

    def test_a_translation_needs_every_form_of_its_language(self):
        with self.assertRaisesRegex(Exception, "needs 3 plural forms"):
            language({"{n} Cars": "{n} {n:машина|машины}"})


class LineBreaks(unittest.TestCase):
    def test_a_number_keeps_to_the_word_that_it_counts(self):
        texts = {
            "a": "Utilise l'aimant 3 fois",
            "b {n}": "Fase {n}: junte {n} carros",
            "c {n}": "Bugün 3 kez {n}X güçlendirici kullan",
            "d {n}": "Araba kazancı %{n} artar",
            "e {n}": "{n}. Gün",
            "f {n}": "Bravo ! Tu as gagné {n} {n:pièce|pièces}.",
            "g {n}": "Zone {n} : 5 - 3 = 2",
            "h {n}": "Tag {n}",
        }
        french = language(texts, plurals="one other, 0 as one")
        shown = {english: french.translate(english, {"n": "7"}).replace(NO_BREAK_SPACE, "_")
                 for english in texts}
        self.assertEqual(shown, {
            "a": "Utilise l'aimant 3_fois",
            "b {n}": "Fase 7: junte 7_carros",
            "c {n}": "Bugün 3_kez 7X_güçlendirici kullan",
            "d {n}": "Araba kazancı %7_artar",
            "e {n}": "7._Gün",
            "f {n}": "Bravo_! Tu as gagné 7_pièces.",
            "g {n}": "Zone 7_: 5 - 3 = 2",
            "h {n}": "Tag 7",
        })

    def test_no_shipped_translation_leaves_a_number_at_the_end_of_a_line(self):
        catalogue = tomllib.loads((FOLDER / "english.toml").read_text(encoding="utf-8"))
        english_texts = dict.fromkeys(catalogue["texts"], {}) | catalogue["patterns"]
        for path in sorted(FOLDER.glob("*.toml")):
            if path.name == "english.toml":
                continue
            shipped = Language(path, english_texts)
            for english, fields in english_texts.items():
                shown = shipped.translate(english, dict.fromkeys(fields, "8"))
                self.assertNotRegex(shown, r"\d[X%]? \w", f"{path.name}: {english}")


if __name__ == "__main__":
    unittest.main()
