"""Finds the SVG sources in assets/art/ and renders them."""

import io
import re
from dataclasses import dataclass
from functools import cache
from xml.etree import ElementTree

from PIL import Image

from workshop import SOURCES, SourceError, load_script, run

ART = SOURCES / "art"
_ROOT_TAG = re.compile(r"<svg\b[^>]*>")


@dataclass
class Picture:
    name: str
    size: tuple  # in design points
    density: float  # pixels a point
    use: str  # "frame", "file" or "both"
    sheet: str
    svg: str

    @property
    def pixels(self):
        return tuple(max(1, round(side * self.density)) for side in self.size)


@cache
def _shared_parts(folder):
    sources = [ART / "kit.svg", *sorted(ART.glob("*.parts.svg")), *sorted(folder.glob("*.parts.svg"))]
    return "".join(re.search(r"<defs>.*</defs>", path.read_text(), re.S)[0] for path in sources)


def _stretch_symbols(svg):
    """librsvg measures a symbol's percentages against the whole picture, so each use gets a viewport."""
    symbols = dict(re.findall(r'<symbol id="([^"]+)" overflow="visible">(.*?)</symbol>', svg, re.S))

    def expand(match):
        use = ElementTree.fromstring(match[0]).attrib
        if (body := symbols.get(use.pop("href", "#")[1:])) is None:
            return match[0]
        x, y, width, height = use.pop("x", 0), use.pop("y", 0), use.pop("width"), use.pop("height")
        style = "".join(f' {key}="{value}"' for key, value in use.items())
        return (f'<g{style}><svg x="{x}" y="{y}" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}" overflow="visible">{body}</svg></g>')

    return re.sub(r'<use [^<>]*\bwidth="[^<>]*/>', expand, re.sub(r"<!--.*?-->", "", svg, flags=re.S))


def picture(name, svg, folder):
    """A picture from the text of an SVG; the kit and the `*.parts.svg` of `folder` are in reach."""
    try:
        root = ElementTree.fromstring(svg)
        size = (int(root.attrib["width"]), int(root.attrib["height"]))
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        raise SourceError(f"{folder.name}/{name}: not an SVG with a whole width and height: {error}") from error
    tag = _ROOT_TAG.search(svg)
    view = "" if "viewBox" in root.attrib else f' viewBox="0 0 {size[0]} {size[1]}" preserveAspectRatio="none"'
    style = "<style>svg{stroke-linejoin:round;stroke-linecap:round}</style>"
    whole = tag[0][:-1] + view + ">" + style + _shared_parts(folder) + svg[tag.end():]
    return Picture(name, size, float(root.get("data-density", 1)), root.get("data-use", "frame"),
                   root.get("data-sheet", folder.name), _stretch_symbols(whole))


def find_pictures():
    """Every `Name.svg`, and what the `pictures()` of every `*.art.py` yields as (name, svg)."""
    for folder in sorted(path for path in ART.iterdir() if path.is_dir()):
        for path in sorted(folder.glob("*.svg")):
            if not path.name.endswith(".parts.svg"):
                yield picture(f"{path.stem}.png", path.read_text(), folder)
        for path in sorted(folder.glob("*.art.py")):
            for name, svg in load_script(path).pictures():
                yield picture(name, svg, folder)


def render(workshop, source):
    """The picture as a PNG at its density."""
    width, height = source.pixels
    command = ["rsvg-convert", "--width", width, "--height", height]
    return workshop.cached([source.svg, source.pixels], lambda: run(command, source.name, source.svg.encode()))


def decode(png):
    return Image.open(io.BytesIO(png)).convert("RGBA")


def encode(image, **options):
    data = io.BytesIO()
    image.save(data, "PNG", compress_level=3, **options)
    return data.getvalue()
