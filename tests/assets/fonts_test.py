#!/usr/bin/python3
"""The built fonts: one changed from an open font keeps none of the names that the licence of its sources reserves,
and no letter reaches into the next.

Run with the folder of the built assets."""

import io
import re
import sys
import unittest
from pathlib import Path

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

import packages  # noqa: E402
from steps import fonts  # noqa: E402

ASSETS = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "build/assets"
# The records that give notice of the source's holders and licence, which the licence asks to keep: the copyright,
# trademark, manufacturer, description, their addresses and the licence. Every other record names the font.
NOTICES = {0, 7, 8, 10, 11, 12, 13, 14}
# The forms in which a licence says what it reserves: 'Reserved Font Name "A"', 'with Reserved Font Name "A".' and
# 'Reserved Font Names are "A", "B", and "C".' A quote straight after "Name" closes the licence's own term for them.
STATEMENT = re.compile(r'Reserved\s+Font\s+Names?(?:\s+(?:is|are)|\s*:)?\s+'
                       r'("[^"\n]+"(?:,?\s+and\s+"[^"\n]+"|\s*,\s*"[^"\n]+")*)')


def reserved_in(text):
    return {name for statement in STATEMENT.finditer(text) for name in re.findall(r'"([^"\n]+)"', statement[1])}


def licence_texts(source):
    """The font's copyright notice and licence, from its own name table, and its package's copyright file."""
    names = TTFont(source.path)["name"]
    texts = {f"name {name_id}": names.getDebugName(name_id) for name_id in (0, 13)}
    texts["copyright file"] = packages.notice(source.package)
    return texts


def reserved_names(source):
    return set().union(*map(reserved_in, licence_texts(source).values()))


def sources_of(name):
    source = fonts.FONTS[name]
    return fonts.MERGED_SOURCES if source == fonts.MERGED else [source]


def kept_reserved_names(font_bytes, sources):
    """The records of a font that name a font reserved by one of its sources, unless it is one of them unchanged."""
    if any(font_bytes == source.path.read_bytes() for source in sources):
        return []
    reserved = set().union(*(reserved_names(source) for source in sources))
    return [(record.nameID, record.toUnicode()) for record in TTFont(io.BytesIO(font_bytes))["name"].names
            if record.nameID not in NOTICES
            and any(name.casefold() in record.toUnicode().casefold() for name in reserved)]


def outline(shape):
    pen = RecordingPen()
    shape.draw(pen)
    return pen.value


def reach(font):
    """How far past its advance, in ems, the ink of each letter reaches, by the character."""
    shapes, upem = font.getGlyphSet(), font["head"].unitsPerEm
    reaches = {}
    for letter, name in font.getBestCmap().items():
        if chr(letter).isalpha():
            bounds = BoundsPen(shapes)
            shapes[name].draw(bounds)
            if bounds.bounds:
                reaches[chr(letter)] = (bounds.bounds[2] - shapes[name].width) / upem
    return reaches


class ReservedNames(unittest.TestCase):
    def test_the_reader_finds_the_names_in_every_form_a_licence_states_them(self):
        cases = {
            'Reserved Font Names are "Play", "Playtype", and "Playtype Sans".': {"Play", "Playtype", "Playtype Sans"},
            'Copyright 2011 The Comfortaa Project Authors, with Reserved Font Name "Comfortaa".': {"Comfortaa"},
            'License: OFL-1.1\nReserved Font Name "Comfortaa".\n .': {"Comfortaa"},
            'Reserved Font Names "A" and "B Sans".': {"A", "B Sans"},
            # The licence's own terms, which name nothing.
            '"Reserved Font Name" refers to any names specified as such after the\n copyright statement(s).': set(),
            "No Modified Version of the Font Software may use the Reserved Font\n Name(s) unless": set(),
        }
        self.assertEqual({text: reserved_in(text) for text in cases}, cases)

    def test_each_licence_says_what_it_reserves(self):
        found = {(source.package, where): reserved_in(text)
                 for source in (fonts.ROUNDED, fonts.CYRILLIC, fonts.DISPLAY)
                 for where, text in licence_texts(source).items()}
        self.assertEqual({key: names for key, names in found.items() if names}, {
            ("fonts-comfortaa", "name 0"): {"Comfortaa"},
            ("fonts-comfortaa", "copyright file"): {"Comfortaa"},
            ("fonts-play", "copyright file"): {"Play", "Playtype", "Playtype Sans"},
        })

    def test_a_changed_font_that_keeps_its_sources_name_is_caught(self):
        for source, family in [(fonts.ROUNDED, "Comfortaa"), (fonts.DISPLAY, "Play")]:
            with self.subTest(family):
                original = source.path.read_bytes()
                changed = io.BytesIO()
                TTFont(io.BytesIO(original)).save(changed, reorderTables=False)
                self.assertNotEqual(changed.getvalue(), original)
                self.assertIn((1, family), kept_reserved_names(changed.getvalue(), [source]))
                self.assertEqual(kept_reserved_names(original, [source]), [])  # shipped as it came

    def test_no_built_font_keeps_a_reserved_name(self):
        for name in fonts.FONTS:
            with self.subTest(name):
                built = (ASSETS / name).read_bytes()
                self.assertEqual(kept_reserved_names(built, sources_of(name)), [])
                family = TTFont(io.BytesIO(built))["name"].getDebugName(1)
                self.assertEqual(family, fonts.MERGED_FAMILY if fonts.FONTS[name] == fonts.MERGED
                                 else fonts.DISPLAY_FAMILY)


class Overhangs(unittest.TestCase):
    def test_no_letter_of_a_built_font_reaches_into_the_next(self):
        for name in fonts.FONTS:
            with self.subTest(name):
                reaches = reach(TTFont(ASSETS / name))
                self.assertEqual({letter: round(ems, 3) for letter, ems in reaches.items() if ems > fonts.HAIR}, {})
                self.assertLessEqual(reaches["ъ"], 0)

    def test_the_display_face_keeps_plays_outlines_and_widens_only_the_letters_that_reached_past(self):
        play, built = TTFont(fonts.DISPLAY.path), TTFont(ASSETS / "arial.ttf")
        before, after, letters = play.getGlyphSet(), built.getGlyphSet(), play.getBestCmap()
        for name in play.getGlyphOrder():
            self.assertEqual(outline(before[name]), outline(after[name]), name)
        widened = {name for name in play.getGlyphOrder() if before[name].width != after[name].width}
        self.assertEqual(widened, {letters[ord(letter)] for letter, ems in reach(play).items() if ems > fonts.HAIR})
        # Each as wide as its ink, and no wider.
        self.assertEqual({letter: ems for letter, ems in reach(built).items() if letters[ord(letter)] in widened},
                         {letter: 0 for letter in reach(built) if letters[ord(letter)] in widened})
        self.assertEqual(after[letters[ord("ъ")]].width, 658)  # Play's ъ is 505 wide and its ink ends at 658


if __name__ == "__main__":
    unittest.main()
