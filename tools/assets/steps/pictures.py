"""The loose pictures, and the sprite sheets with their encrypted texture archives."""

import hashlib
import hmac
import math
import plistlib
from collections import Counter
from pathlib import Path

from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from PIL import Image

from drawing import decode, encode, find_pictures, render
from workshop import SourceError, setting

# A sheet's number is its place here. Its pictures are those of the art folder of that name, and
# those that ask for it with data-sheet.
SHEETS = ["common", "hud", "lot", "track", "cars", "showcase1", "showcase2", "showcase3",
          "silhouettes", "popups", "shops", "rewards", "menus"]
SHARES_SHEET = {"title": "menus"}
# The game needs one of these at a time, and says which.
ALTERNATIVES = {"showcase1", "showcase2", "showcase3"}
# Lists show these at a fraction of their size, so they are mipmapped and need wider gutters.
SHOWN_SMALL = {*ALTERNATIVES, "silhouettes"}
LARGEST_SIDE = 4096
INCH_IN_POINTS = 72
RECIPE = Path(__file__).read_bytes()


def loose_file(workshop, source, png):
    """Its resolution tells the engine its size in points; no alpha channel, that it hides what is behind."""
    def make():
        image = decode(png)
        if image.getchannel("A").getextrema()[0] == 255:
            image = image.convert("RGB")
        return encode(image, dpi=[INCH_IN_POINTS * pixels / points for pixels, points in zip(image.size, source.size)])
    return workshop.cached([RECIPE, png, source.size], make)


def pack(sources, gutter):
    """Shelves, tallest pictures first. Returns the sheet's size and each picture's corner."""
    cells = {source.name: [side + 2 * gutter for side in source.pixels] for source in sources}
    area = sum(w * h for w, h in cells.values())
    width = max(64, math.ceil(math.sqrt(area * 1.1)), *(w for w, _ in cells.values()))
    shelves, corners, height = [], {}, 0
    for name, (w, h) in sorted(cells.items(), key=lambda cell: (-cell[1][1], cell[0])):
        shelf = next((shelf for shelf in shelves if shelf["x"] + w <= width), None)
        if shelf is None:
            shelf = {"x": 0, "y": height}
            shelves.append(shelf)
            height += h
        corners[name] = (shelf["x"] + gutter, shelf["y"] + gutter)
        shelf["x"] += w
    return (width, max(height, 1)), corners


def compose(size, placed):
    sheet = Image.new("RGBA", size)
    for (x, y), png in placed:
        image = decode(png)
        # The edge pixels are repeated outwards, so that filtering never reads the gutter.
        for dx, dy in [(-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)]:
            sheet.paste(image, (x + dx, y + dy))
    return encode(sheet)


def seal(png):
    """"FTEX", a 12-byte nonce, the PNG under AES-128-GCM, its 16-byte tag."""
    try:
        key = bytes.fromhex(setting("textures", "archive_key"))
    except ValueError:
        key = b""
    if len(key) != 16:
        raise SourceError("settings.ini: archive_key must be 32 hexadecimal digits")
    # Derived from the content, so that builds repeat and no two contents share a nonce.
    nonce = hmac.new(key, png, hashlib.sha256).digest()[:12]
    return b"FTEX" + nonce + AESGCM(key).encrypt(nonce, png, None)


def build_sheet(workshop, number, sources, pngs):
    name = f"DuvessaPack-{number}"
    mipmapped = SHEETS[number] in SHOWN_SMALL
    size, corners = pack(sources, gutter=4 if mipmapped else 2)
    if max(size) > LARGEST_SIDE:
        raise SourceError(f"{name}: the {SHEETS[number]} pictures need {size}, more than {LARGEST_SIDE} a side")
    placed = [(corners[source.name], pngs[source.name]) for source in sources]
    png = workshop.cached([RECIPE, *(item for pair in placed for item in pair)], lambda: compose(size, placed))
    frames = {source.name: {"pixels": [*corners[source.name], *source.pixels], "size": list(source.size)}
              for source in sources}
    workshop.write(f"{name}.tex", seal(png))
    workshop.write(f"{name}.plist", plistlib.dumps({"texture": f"{name}.tex", "mipmapped": mipmapped,
                                                    "alternative": SHEETS[number] in ALTERNATIVES, "frames": frames}))


def build(workshop):
    sources = list(find_pictures())
    for name, count in Counter(source.name for source in sources).items():
        if count > 1:
            raise SourceError(f"{name}: drawn {count} times")
    pngs = dict(workshop.each(lambda source: (source.name, render(workshop, source)), sources))

    workshop.each(lambda source: workshop.write(source.name, loose_file(workshop, source, pngs[source.name])),
                  [source for source in sources if source.use != "frame"])

    frames = {sheet: [] for sheet in SHEETS}
    for source in sources:
        if source.use != "file":
            sheet = SHARES_SHEET.get(source.sheet, source.sheet)
            if sheet not in frames:
                raise SourceError(f"{source.name}: there is no sheet called {sheet}")
            frames[sheet].append(source)
    workshop.each(lambda number: build_sheet(workshop, number, frames[SHEETS[number]], pngs), range(len(SHEETS)))
