"""The sunset road that the splash and the title share, 640 x 1136."""

import math
import random

HORIZON = 640
INK = "#1b1633"

SKY = """
<linearGradient id="dusk" x2="0" y2="1">
  <stop stop-color="#232a7c"/><stop offset=".34" stop-color="#6a48c4"/><stop offset=".62" stop-color="#f0679c"/>
  <stop offset=".82" stop-color="#ffa85e"/><stop offset="1" stop-color="#ffe690"/></linearGradient>
<linearGradient id="sun" x2="0" y2="1"><stop stop-color="#fffbe0"/><stop offset="1" stop-color="#ffd75a"/></linearGradient>
<rect width="640" height="660" fill="url(#dusk)"/>
<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="236" cy="584" r="560">
  <stop stop-color="#fff0c0" stop-opacity=".5"/><stop offset="1" stop-color="#fff0c0" stop-opacity="0"/></radialGradient>
<circle cx="236" cy="584" r="290" fill="none" stroke="url(#rays)" stroke-width="560" stroke-dasharray="57"
        stroke-linecap="butt"/>
<circle cx="236" cy="584" r="190" fill="url(#glow)" opacity=".7"/><circle cx="236" cy="584" r="80" fill="url(#sun)"/>
<use href="#titleCloud" color="#ffc6d2" transform="translate(50 452) scale(1.05)"/>
<use href="#titleCloud" color="#ffbad0" transform="translate(590 420) scale(-.95 .95)"/>
<use href="#titleCloud" color="#ffe2c4" transform="translate(372 524) scale(.5)"/>
<path d="M0 548 44 510Q54 502 64 512L150 600 200 620H0ZM300 630 392 556Q402 548 412 556L452 586 540 500Q550 492 560 500L640 572V640Z"
      fill="#d870a8"/>"""

MEADOW = f"""
<linearGradient id="grass" x2="0" y2="1"><stop stop-color="#a4e066"/><stop offset=".3" stop-color="#3fbf6c"/>
  <stop offset="1" stop-color="#14705c"/></linearGradient>
<path d="M0 618Q90 606 190 {HORIZON}H330Q480 610 640 626V700H0Z" fill="#3f9f80"/>
<path d="M0 660Q120 634 240 {HORIZON - 2}Q460 640 640 672V1136H0Z" fill="url(#grass)"/>
<path d="M0 730Q110 690 260 720V740Q120 716 0 770ZM640 742Q540 704 400 716V730Q540 730 640 786Z" fill="#d6f58a" opacity=".25"/>"""

# Left edge, width and height of each tower, the far row first.
FAR_TOWERS = [(-6, 40, 84), (58, 34, 108), (118, 30, 62), (296, 30, 58), (352, 36, 84), (430, 34, 70), (584, 40, 104)]
NEAR_TOWERS = [(20, 44, 122), (80, 42, 76), (140, 36, 44), (180, 24, 26), (272, 26, 30), (316, 38, 48), (384, 44, 104),
               (446, 48, 54), (506, 44, 80), (556, 38, 60), (606, 44, 128)]
# Foot and scale of each tree, the farthest first.
TREES = [(150, 660, .26), (112, 668, .32), (400, 664, .28), (612, 700, .5), (50, 700, .52), (560, 742, .66),
         (104, 742, .62), (12, 800, 1.05), (628, 826, 1.1)]


def stars(dice):
    return "".join(f'<use href="#titleSparkle" opacity="{dice.uniform(.35, .95):.2f}" transform="translate('
                   f'{dice.uniform(8, 632):.0f} {dice.uniform(8, 330):.0f}) scale({dice.uniform(.2, .7):.2f})"/>'
                   for _ in range(60))


def skyline(dice):
    parts = [f'<rect x="{x}" y="{HORIZON - h}" width="{w}" height="{h + 20}" rx="3" fill="#a659b0"/>'
             for x, w, h in FAR_TOWERS]
    for x, w, h in NEAR_TOWERS:
        top = HORIZON - h
        if h > 100:
            parts.append(f'<path d="M{x + 8} {top}v-10h{w - 16}v10M{x + w / 2} {top - 10}v-20" '
                         'fill="#5a3c9c" stroke="#5a3c9c" stroke-width="3"/>')
        parts.append(f'<rect x="{x}" y="{top}" width="{w}" height="{h + 30}" rx="4" fill="#5a3c9c"/>')
        parts += [f'<rect x="{wx}" y="{wy}" width="5" height="7" rx="1" '
                  f'fill="{"#ffe690" if dice.random() < .6 else "#7a55b8"}"/>'
                  for wx in range(x + 7, x + w - 8, 11) for wy in range(top + 9, HORIZON, 14)]
    return "".join(parts)


def road_point(depth, across):
    """`depth` runs from 0 at the horizon to 1 at the bottom; `across` from -1 to 1 between the verges."""
    near = depth ** 2.2
    middle = 320 - 84 * (1 - depth) ** 2 + 70 * math.sin(depth * 8) * max(0, 1 - depth / .8)
    return f"{middle + across * (7 + 500 * near):.1f},{HORIZON - 2 + 500 * near:.1f}"


def strip(left, right, paint, start=0.0, end=1.0):
    steps = max(3, round(80 * (end - start)))
    depths = [start + (end - start) * i / steps for i in range(steps + 1)]
    points = [road_point(d, left) for d in depths] + [road_point(d, right) for d in reversed(depths)]
    return f'<polygon points="{" ".join(points)}" fill="{paint}"/>'


def road():
    parts = ['<linearGradient id="asphalt" x2="0" y2="1"><stop stop-color="#c98fae"/>'
             '<stop offset=".2" stop-color="#6c5f9c"/><stop offset="1" stop-color="#2e2c58"/></linearGradient>',
             strip(-1.17, 1.17, INK), strip(-1.14, 1.14, "#fff6dc")]
    parts += [strip(-1.14, 1.14, "#ff4f6b", i / 32, (i + 1) / 32) for i in range(0, 32, 2)]
    parts += [strip(-1, 1, INK), strip(-.98, .98, "url(#asphalt)")]
    parts += [strip(-.028, .028, "#ffe690", i / 16 + .02, i / 16 + .055) for i in range(1, 14)]  # the links lie lower
    return "".join(parts)


def scenery():
    dice = random.Random(7)
    trees = "".join(f'<use href="#titleTree" transform="translate({x} {y}) scale({s})"/>' for x, y, s in TREES)
    return SKY + stars(dice) + skyline(dice) + MEADOW + road() + trees
