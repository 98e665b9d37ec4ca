"""The title's backdrop, badge, start lights and logos, and the splash that is made of the same."""

import functools
import html
import io
import math

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from scenery import scenery
from steps.fonts import DISPLAY, display_face

# The line under the logo, by language number.
TAGLINES = {13: "Merge &amp; Race", 19: "Fusionieren &amp; Rasen", 10: "Fusionne et fonce", 34: "Junte e acelere",
            54: "Fusiona y corre", 25: "Unisci e corri", 24: "Birleştir ve Yarış", 29: "Объединяй и гоняй"}
ENGLISH = 13
BULBS = 24
LAMPS = [(-54, "#ff4f6b"), (0, "#ffd23c"), (54, "#3fe06b")]
# Which lamps burn in each frame of the start lights.
LIGHT_FRAMES = [LAMPS[:1], LAMPS[:2], LAMPS, LAMPS[1:]]


def svg(width, height, body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


def at(x, y, body, more=""):
    return f'<g transform="translate({x} {y}) {more}">{body}</g>'


def badge(phase):
    """Every other bulb of the rim burns; `phase` says which."""
    parts = ['<use href="#badge"/>']
    for i in range(BULBS):
        angle = 2 * math.pi * i / BULBS
        place = f'cx="{149 * math.cos(angle):.1f}" cy="{149 * math.sin(angle):.1f}"'
        lit = i % 2 == phase
        parts.append(f'<circle {place} r="7" fill="{"#fff" if lit else "#e88a14"}" stroke="#a8560a" stroke-width="2"/>')
        if lit:
            parts.append(f'<circle {place} r="19" fill="url(#glow)"/>')
    return "".join(parts)


def lamps(burning):
    return "".join(f'<use href="#startLamp" x="{x}" color="{colour}"/>' for x, colour in burning)


# Of the ribbon's 348 points, with room at either end.
TAGLINE_WIDTH = 280


@functools.cache
def face():
    return TTFont(io.BytesIO(display_face(DISPLAY.path.read_bytes())))


def outlines(text, size):
    """The text in the display face as the game ships it, as a path from its baseline's left end, and its width in
    points. Drawn from the shipped font, the ribbon's letters stand apart as they do in every label."""
    font = face()
    letters, shapes, scale = font.getBestCmap(), font.getGlyphSet(), size / font["head"].unitsPerEm
    pen, x = SVGPathPen(shapes, ntos=lambda number: f"{number:.2f}"), 0
    for letter in text:
        shape = shapes[letters[ord(letter)]]
        shape.draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        x += shape.width * scale
    return pen.getCommands(), x


def logo(tagline):
    text = html.unescape(tagline)
    size = 33 if outlines(text, 33)[1] <= TAGLINE_WIDTH else 29
    path, width = outlines(text, size)
    words = (f'<path transform="translate({-width / 2:.2f} 10)" d="{path}" fill="#fff" stroke="#6e1636" '
             'stroke-width="6" paint-order="stroke"/>')
    return at(0, 92, '<use href="#logoRibbon"/>' + words) + '<use href="#logo"/>'


def splash():
    """No words but the name, for the language is not known yet."""
    loot = [("coin", 70, 640, -18, .62), ("diamond", 572, 610, 16, .6), ("coin", 520, 520, 20, .4),
            ("diamond", 128, 536, -20, .38), ("coin", 590, 730, -10, .46), ("star", 44, 520, 12, .34)]
    return (scenery()
            + at(320, 270, badge(0) + at(0, -120, '<use href="#startLights"/>' + lamps(LAMPS)))
            + at(320, 270, '<use href="#logo"/>')
            + "".join(f'<use href="#star" transform="translate({320 + x} {y}) scale({s})"/>'
                      for x, y, s in [(-58, 362, .42), (58, 362, .42), (0, 370, .58)])
            + "".join(at(x, y, f'<use href="#{thing}"/>', f"rotate({turn}) scale({s})") for thing, x, y, turn, s in loot)
            + at(320, 1050, '<use href="#heroCar"/>', "scale(1.26)"))


def pictures():
    cones = at(42, 960, '<use href="#titleCone"/>') + at(602, 972, '<use href="#titleCone"/>', "scale(1.05)")
    yield "Ms_Bg.png", svg(640, 1136, scenery() + cones, 'data-use="file"')
    yield "Splash_Android.png", svg(640, 1136, splash(), 'data-use="file"')
    # For squarer screens, on which the splash is squeezed to three quarters of its width.
    yield "Splash.png", svg(854, 1136, f'<g transform="scale({854 / 640} 1)">{splash()}</g>', 'data-use="file"')
    for phase, name in enumerate(["MsTitle_Round.png", "MsTitle_Round2.png"]):
        yield name, svg(630, 440, at(315, 220, badge(phase)))
    for number, burning in enumerate(LIGHT_FRAMES, start=1):
        yield f"MS_LightAnim{number}.png", svg(200, 290, at(103, 42, lamps(burning)))
    for language, tagline in TAGLINES.items():
        name = "Ms_Title_English.png" if language == ENGLISH else f"Ms_Title_Language_{language}.png"
        yield name, svg(620, 270, at(310, 135, logo(tagline)))
