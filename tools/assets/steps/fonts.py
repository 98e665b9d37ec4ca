"""Each font name of the game, as a copy of an open font from a Debian package."""

from pathlib import Path

ROUNDED = Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")
DISPLAY = Path("/usr/share/fonts/truetype/play/Play-Bold.ttf")

FONTS = {
    "ARLRDBD.ttf": ROUNDED,
    "American Patriot Normal.ttf": DISPLAY,
    "CevicheOne-Regular.otf": DISPLAY,
    "Marker Felt.ttf": ROUNDED,
    "arial.ttf": DISPLAY,
    "system.ttf": ROUNDED,  # what every system font name resolves to
}


def build(workshop):
    for name, source in FONTS.items():
        workshop.write(name, source.read_bytes())
