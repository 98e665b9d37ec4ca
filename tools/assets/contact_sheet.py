#!/usr/bin/python3
"""Draws the pictures whose names match a pattern side by side, to be looked at."""

import argparse
import os
import re
from pathlib import Path

from PIL import Image, ImageDraw

from drawing import decode, find_pictures, render
from workshop import ROOT, Workshop

MARGIN = 14


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", help="a regular expression, searched in sheet/Name.png")
    parser.add_argument("out", type=Path)
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--width", type=int, default=1600)
    arguments = parser.parse_args()

    workshop = Workshop(ROOT / "build/assets", Path(os.environ.get("FENNIMORE_ASSET_CACHE", ROOT / "build/asset-cache")))
    sources = [source for source in find_pictures() if re.search(arguments.pattern, f"{source.sheet}/{source.name}")]
    placed, x, y, bottom = [], MARGIN, MARGIN, 0
    for source, png in zip(sources, workshop.each(lambda source: render(workshop, source), sources)):
        image = decode(png).resize([max(1, round(side * arguments.scale)) for side in source.size], Image.LANCZOS)
        caption = source.name.removesuffix(".png")
        width = max(image.width, 6 * len(caption))
        if x + width > arguments.width:
            x, y = MARGIN, bottom + MARGIN
        placed.append((image, caption, x, y))
        x, bottom = x + width + MARGIN, max(bottom, y + image.height + MARGIN)

    sheet = Image.new("RGBA", (arguments.width, bottom + MARGIN), "#4b5068")
    for image, caption, x, y in placed:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 1), caption, fill="white")
    sheet.save(arguments.out)


if __name__ == "__main__":
    main()
