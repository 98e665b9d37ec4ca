#!/usr/bin/python3
"""The built fonts: one changed from an open font keeps none of the names that the licence of its sources reserves.

Run with the folder of the built assets."""

import io
import re
import sys
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

import packages  # noqa: E402
from steps import fonts  # noqa: E402

ASSETS = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "build/assets"
COPYRIGHT_NOTICE = 0  # which the licence asks to keep as it is, and which says what is reserved


def reserved_names(source):
    """What the font's own notices and its package's copyright file reserve, as in 'Reserved Font Name "X"'."""
    names = TTFont(source.path)["name"]
    texts = [record.toUnicode() for record in names.names if record.nameID in (0, 13)]
    texts.append(packages.notice(source.package))
    reserved = set()
    for text in texts:
        for statement in re.finditer(r'Reserved Font Names?((?:[\s,:]*(?:and\s+)?"[^"\n]{1,60}")+)', text):
            reserved.update(re.findall(r'"([^"\n]+)"', statement[1]))
    return reserved


def sources_of(name):
    source = fonts.FONTS[name]
    return fonts.MERGED_SOURCES if source == fonts.MERGED else [source]


def kept_reserved_names(font_bytes, sources):
    """The records of a font that name a font reserved by one of its sources, unless it is one of them unchanged."""
    if any(font_bytes == source.path.read_bytes() for source in sources):
        return []
    reserved = set().union(*(reserved_names(source) for source in sources))
    return [(record.nameID, record.toUnicode()) for record in TTFont(io.BytesIO(font_bytes))["name"].names
            if record.nameID != COPYRIGHT_NOTICE
            and any(name.casefold() in record.toUnicode().casefold() for name in reserved)]


class ReservedNames(unittest.TestCase):
    def test_the_licences_say_what_they_reserve(self):
        self.assertEqual([reserved_names(source) for source in (fonts.ROUNDED, fonts.CYRILLIC, fonts.DISPLAY)],
                         [{"Comfortaa"}, set(), set()])

    def test_a_changed_font_that_keeps_its_sources_name_is_caught(self):
        comfortaa = fonts.ROUNDED.path.read_bytes()
        changed = io.BytesIO()
        TTFont(io.BytesIO(comfortaa)).save(changed, reorderTables=False)
        self.assertNotEqual(changed.getvalue(), comfortaa)
        self.assertIn((1, "Comfortaa"), kept_reserved_names(changed.getvalue(), fonts.MERGED_SOURCES))
        self.assertEqual(kept_reserved_names(comfortaa, [fonts.ROUNDED]), [])  # shipped as it came

    def test_no_built_font_keeps_a_reserved_name(self):
        for name in fonts.FONTS:
            with self.subTest(name):
                built = (ASSETS / name).read_bytes()
                self.assertEqual(kept_reserved_names(built, sources_of(name)), [])
                family = TTFont(io.BytesIO(built))["name"].getDebugName(1)
                self.assertEqual(family, fonts.MERGED_FAMILY if fonts.FONTS[name] == fonts.MERGED else "Play")


if __name__ == "__main__":
    unittest.main()
