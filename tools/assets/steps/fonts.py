"""Each font name of the game, as a copy of an open font from a Debian package."""

import io
from pathlib import Path

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

ROUNDED = Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")
DISPLAY = Path("/usr/share/fonts/truetype/play/Play-Bold.ttf")
# Comfortaa draws Cyrillic in the shapes of handwriting (т like m, п like n, и like u, д like ∂), so that
# Russian reads almost as Latin. The rounded face takes its Cyrillic from Manrope, a geometric face of
# the standard shapes whose semibold has the stroke of Comfortaa's bold; its Latin letters, its digits
# and its metrics stay Comfortaa's, so every other language looks and fits as before.
CYRILLIC = Path("/usr/share/fonts/truetype/manrope/Manrope-SemiBold.ttf")
CYRILLIC_LETTERS = range(0x400, 0x500)

FONTS = {
    "ARLRDBD.ttf": ROUNDED,
    "American Patriot Normal.ttf": DISPLAY,
    "CevicheOne-Regular.otf": DISPLAY,
    "Marker Felt.ttf": ROUNDED,
    "arial.ttf": DISPLAY,
    "system.ttf": ROUNDED,  # what every system font name resolves to
}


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
    made = io.BytesIO()
    base.save(made)
    return made.getvalue()


def build(workshop):
    comfortaa, manrope = ROUNDED.read_bytes(), CYRILLIC.read_bytes()
    rounded = workshop.cached([Path(__file__).read_bytes(), comfortaa, manrope],
                              lambda: with_letters_of(comfortaa, manrope, CYRILLIC_LETTERS))
    for name, source in FONTS.items():
        workshop.write(name, rounded if source == ROUNDED else source.read_bytes())
