"""Each font name of the game, as one of two fonts of our own made from open fonts of Debian packages."""

import io
import unicodedata
from pathlib import Path
from typing import NamedTuple

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem


class Source(NamedTuple):
    path: Path
    package: str  # whose copyright file holds its licence


ROUNDED = Source(Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"), "fonts-comfortaa")
DISPLAY = Source(Path("/usr/share/fonts/truetype/play/Play-Bold.ttf"), "fonts-play")
# Comfortaa draws Cyrillic in the shapes of handwriting (т like m, п like n, и like u, д like ∂), so that
# Russian reads almost as Latin. The rounded face takes its Cyrillic from Manrope, a geometric face of the
# standard shapes. Its medium has the stroke of Comfortaa's bold (the bowl of an o is 0.095 em across at the
# side and 0.085 at the top, against Comfortaa's 0.098 and 0.090; the semibold's are 0.110 and 0.098, and a
# line of it is a sixth darker). Its Latin letters, its digits and its metrics stay Comfortaa's, so every
# other language looks and fits as before.
CYRILLIC = Source(Path("/usr/share/fonts/truetype/manrope/Manrope-Medium.ttf"), "fonts-manrope")
CYRILLIC_LETTERS = range(0x400, 0x500)

# A font changed from one under the SIL Open Font License may not keep a name that its licence reserves:
# Comfortaa's reserves "Comfortaa", and Play's "Play", "Playtype" and "Playtype Sans". So both faces have names of
# their own.
MERGED_FAMILY = "Fennimore Rounded"
MERGED_STYLE = "Bold"
MERGED_SOURCES = [ROUNDED, CYRILLIC]
MERGED = "merged"  # stands for the rounded face in `FONTS`
DISPLAY_FAMILY = "Fennimore Square"
DISPLAY_STYLE = "Bold"

# A letter's ink may reach past its advance by a hair, into the side bearing of the letter after it, as the legs
# of Play's k and к do (0.016 and 0.019 em). Further than that it meets that letter, as Play's ъ does (0.153 em), so
# the letter is made as wide as its ink: the outline stays where it is, and only a text with such a letter widens.
HAIR = 0.02  # of the em

FONTS = {
    "ARLRDBD.ttf": MERGED,
    "American Patriot Normal.ttf": DISPLAY,
    "CevicheOne-Regular.otf": DISPLAY,
    "Marker Felt.ttf": MERGED,
    "arial.ttf": DISPLAY,
    "system.ttf": MERGED,  # what every system font name resolves to
}

NOTICE = (f"ARLRDBD.ttf, Marker Felt.ttf and system.ttf are the font {MERGED_FAMILY} {MERGED_STYLE}, made for this "
          "game under the SIL Open Font License: the Latin letters, digits, signs and metrics of Comfortaa Bold, and "
          "the Cyrillic letters of Manrope Medium. American Patriot Normal.ttf, CevicheOne-Regular.otf and arial.ttf "
          f"are the font {DISPLAY_FAMILY} {DISPLAY_STYLE}, made for this game from Play Bold under the same licence. "
          "In both, a letter whose ink reached past its width into the next letter is as wide as its ink.")

# The names that say what a font is. The copyright notice (0) and the licence (13, 14) are kept as they are.
_NAMES = (1, 2, 3, 4, 6, 16, 17, 18, 21, 22, 25)


def with_letters_of(base, donor, letters):
    """The base font under our rounded face's name, drawing these letters as the donor does, scaled to the base's
    em."""
    base, donor = TTFont(io.BytesIO(base)), TTFont(io.BytesIO(donor))
    if donor["head"].unitsPerEm != base["head"].unitsPerEm:
        scale_upem(donor, base["head"].unitsPerEm)
    shapes, donor_letters = donor.getGlyphSet(), donor.getBestCmap()
    glyf, widths = base["glyf"], base["hmtx"]
    taken = {}
    for letter in letters:
        if letter not in donor_letters:
            continue
        name = donor_letters[letter]
        # Accented letters are made of other glyphs in the donor: each comes over whole.
        outline = DecomposingRecordingPen(shapes)
        shapes[name].draw(outline)
        pen = TTGlyphPen(None)
        outline.replay(pen)
        glyph = pen.glyph()
        glyph.recalcBounds(glyf)
        taken[letter] = f"{name}.standard"
        glyf[taken[letter]] = glyph
        widths[taken[letter]] = (donor["hmtx"][name][0], getattr(glyph, "xMin", 0))
    base.setGlyphOrder(list(glyf.glyphOrder))
    for table in base["cmap"].tables:
        if table.isUnicode():
            table.cmap.update(taken)
    copyright = f"{base['name'].getDebugName(0)} {donor['name'].getDebugName(0)}."
    designers = f"{base['name'].getDebugName(9)}; {donor['name'].getDebugName(9)} (Cyrillic)"
    return _finished(base, MERGED_FAMILY, MERGED_STYLE, {0: copyright, 9: designers})


def display_face(play):
    """Play Bold under our own name, its letters within their advances."""
    return _finished(TTFont(io.BytesIO(play)), DISPLAY_FAMILY, DISPLAY_STYLE)


def _overhangs(font):
    """The glyph of each letter whose ink reaches past its advance by more than a hair, and where its ink ends."""
    glyf, widths, hair = font["glyf"], font["hmtx"], HAIR * font["head"].unitsPerEm
    found = {}
    for letter, name in font.getBestCmap().items():
        if unicodedata.category(chr(letter)).startswith("L"):
            glyf[name].recalcBounds(glyf)
            if (end := getattr(glyf[name], "xMax", 0)) - widths[name][0] > hair:
                found[name] = end
    return found


def _finished(font, family, style, notices=None):
    """The font's bytes, with no letter reaching into the next, and our name in every record that names it. The
    source's notices stay, but for those that `notices` gives, such as the copyright of a font made of two."""
    widths = font["hmtx"]
    for name, end in _overhangs(font).items():
        widths[name] = (end, widths[name][1])
    names = font["name"]
    version = names.getDebugName(5).removeprefix("Version ")
    postscript = f"{family}-{style}".replace(" ", "")
    records = {1: family, 2: style, 3: f"{version};FNMR;{postscript}", 4: f"{family} {style}", 6: postscript,
               **(notices or {})}
    for name_id in (*_NAMES, *records):
        names.removeNames(nameID=name_id)
    for name_id, text in records.items():
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    made = io.BytesIO()
    font.save(made)
    return made.getvalue()


def build(workshop):
    recipe = Path(__file__).read_bytes()
    comfortaa, manrope, play = (source.path.read_bytes() for source in (ROUNDED, CYRILLIC, DISPLAY))
    merged = workshop.cached([recipe, comfortaa, manrope],
                             lambda: with_letters_of(comfortaa, manrope, CYRILLIC_LETTERS))
    display = workshop.cached([recipe, play], lambda: display_face(play))
    for name, source in FONTS.items():
        workshop.write(name, merged if source == MERGED else display)
