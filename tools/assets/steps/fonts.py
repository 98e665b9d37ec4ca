"""Each font name of the game, as a copy of an open font from a Debian package, or as a font of our own made
from two of them."""

import io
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

# A font changed from one under the SIL Open Font License may not keep a name that its licence reserves, and
# Comfortaa's reserves "Comfortaa". So the rounded face has a name of its own.
MERGED_FAMILY = "Fennimore Rounded"
MERGED_STYLE = "Bold"
MERGED_SOURCES = [ROUNDED, CYRILLIC]
MERGED = "merged"  # stands for the rounded face in `FONTS`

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
          "are Play Bold, unchanged.")

# The names that say what a font is. The copyright notice (0) and the licence (13, 14) are kept as they are.
_NAMES = (1, 2, 3, 4, 6, 16, 17, 18, 21, 22, 25)


def with_letters_of(base, donor, letters):
    """The base font, drawing these letters as the donor does, scaled to the base's em."""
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
    _rename(base, donor)
    made = io.BytesIO()
    base.save(made)
    return made.getvalue()


def _rename(font, donor):
    """Our family name in every record that names the font, and both copyright notices."""
    names = font["name"]
    version = names.getDebugName(5).removeprefix("Version ")
    postscript = f"{MERGED_FAMILY}-{MERGED_STYLE}".replace(" ", "")
    copyright = f"{names.getDebugName(0)} {donor['name'].getDebugName(0)}."
    designers = f"{names.getDebugName(9)}; {donor['name'].getDebugName(9)} (Cyrillic)"
    records = {0: copyright, 1: MERGED_FAMILY, 2: MERGED_STYLE, 3: f"{version};FNMR;{postscript}",
               4: f"{MERGED_FAMILY} {MERGED_STYLE}", 6: postscript, 9: designers}
    for name_id in (*_NAMES, *records):
        names.removeNames(nameID=name_id)
    for name_id, text in records.items():
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def build(workshop):
    comfortaa, manrope = ROUNDED.path.read_bytes(), CYRILLIC.path.read_bytes()
    merged = workshop.cached([Path(__file__).read_bytes(), comfortaa, manrope],
                             lambda: with_letters_of(comfortaa, manrope, CYRILLIC_LETTERS))
    for name, source in FONTS.items():
        workshop.write(name, merged if source == MERGED else source.path.read_bytes())
