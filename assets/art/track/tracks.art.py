"""The three tracks in their scenery, and the bridges and the tunnel that cars pass under."""

import math
from dataclasses import dataclass

from circuits import HEIGHT, WIDTH, Circuit
from props import (BRIGHTS, INK, awning, bunting, grandstand, house, put, rect, several, shadow, solid, sprinkle,
                   stroke, svg, tower)

HALF_ROAD = 38
SHADE = 'opacity=".45"'


@dataclass
class Surface:
    asphalt: str
    kerb: str
    kerb_stripe: str = None
    centre_line: str = None
    texture: str = None


def cut(body, centre, size, attributes=""):
    """The part of a screen-sized drawing that a picture of `size` shows when the game puts it at `centre`."""
    (x, y), (width, height) = centre, size
    return svg(width, height, body, f'viewBox="{x - width / 2} {HEIGHT - y - height / 2} {width} {height}" {attributes}')


def ground(fill):
    return rect(-10, -10, WIDTH + 20, HEIGHT + 100, fill)


def whole_scene(body, centre_y=569):
    """Opaque and all over the screen, so that the track view costs one layer."""
    shade = rect(-10, -10, WIDTH + 20, HEIGHT + 20, "url(#dusk)")
    # The lane gauge has see-through windows, which this keeps dark while they are unlit.
    shade += rect(32, 254, 36, 628, "#14183a", 18)
    return cut(body + shade, (321, centre_y), (644, 2 * max(centre_y, HEIGHT - centre_y) + 2), 'data-use="file"')


def road(circuit, surface, places=None):
    """Dashes go by place, so that a stretch drawn again as a bridge matches the road beneath."""
    places = places or range(len(circuit) + 2)
    line = circuit.line(places)

    def dashes(period, length, aside=0):
        return "".join(circuit.line(range(p, p + length + 1), aside) for p in places[:-length] if p % period == 0)

    parts = [stroke(line, INK, 2 * HALF_ROAD + 22), stroke(line, surface.kerb, 2 * HALF_ROAD + 16)]
    if surface.kerb_stripe:
        parts += [stroke(dashes(8, 4, side * (HALF_ROAD + 4)), surface.kerb_stripe, 8) for side in (-1, 1)]
    parts += [stroke(line, INK, 2 * HALF_ROAD + 3), stroke(line, surface.asphalt, 2 * HALF_ROAD)]
    if surface.texture:
        parts.append(stroke(line, surface.texture, 2 * HALF_ROAD))
    parts.append(stroke(line, "#fff", 44, 'opacity=".04"'))
    if surface.centre_line:
        parts.append(stroke(dashes(11, 5), surface.centre_line, 4))
    return "".join(parts)


def bridge(circuit, surface, places, rail):
    span = places[4:-4]
    parts = ['<g transform="translate(3 9)" opacity=".55" filter="url(#soft)">'
             + stroke(circuit.line(span[4:-4]), "#07081a", 2 * HALF_ROAD + 30) + "</g>", road(circuit, surface, places)]
    for aside in (-HALF_ROAD - 5, HALF_ROAD + 5):
        parts += [stroke(circuit.line(span, aside), INK, 13), stroke(circuit.line(span, aside), rail, 8)]
        parts += [f'<g transform="{circuit.frame(place, aside)}">{solid(-6, -7, 12, 14, rail, 3)}</g>'
                  for place in (span[round(i * (len(span) - 1) / 6)] for i in range(7))]
    return "".join(parts)


def coin_gate(circuit):
    place = circuit.gate
    arrows = "".join(f'<path transform="{circuit.frame(place - back)}" d="M-6-20 8 0-6 20" fill="none" stroke="#ffc21e" '
                     f'stroke-width="7" opacity="{1.1 - back / 24:.2f}"/>' for back in (8, 13, 18))
    line = (f'<g transform="{circuit.frame(place)}"><ellipse rx="60" ry="80" fill="url(#lamplight)"/>'
            + rect(-16, -HALF_ROAD, 32, 2 * HALF_ROAD, "url(#chequer)", more='stroke="#ffc21e" stroke-width="4"') + "</g>")
    posts = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="36" fill="url(#lamplight)"/>' + put("coin", x, y - 2, .3)
                    for x, y in (circuit.at(place, side * (HALF_ROAD + 11)) for side in (-1, 1)))
    return arrows + line + posts


def disc(x, y, radius, fill, edge=INK, width=3):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" stroke="{edge}" stroke-width="{width}"/>'


def ring(x, y, radius, count, start=0):
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle))
            for angle in (math.radians(start + 360 * i / count) for i in range(count))]


def big_wheel(x, y):
    spokes = "".join(f"M{x} {y}L{px:.1f} {py:.1f}" for px, py in ring(x, y, 62, 10))
    legs = f"M{x - 34} {y + 92}L{x} {y}L{x + 34} {y + 92}"
    return (stroke(legs, INK, 12) + stroke(legs, "#aab4d4", 6) + solid(x - 46, y + 86, 92, 12, "#9b6bff")
            + disc(x, y, 62, "none", "#ff5fd0", 18).replace("/>", ' opacity=".25"/>')
            + stroke(spokes, "#8fe4ff", 2.5) + disc(x, y, 36, "none", "#35c8ff") + disc(x, y, 62, "none", INK, 9)
            + disc(x, y, 62, "none", "#ff8fe0", 4) + put("star", x, y, .26)
            + "".join(put("cabin", px, py + 4, color=BRIGHTS[i % 5]) for i, (px, py) in enumerate(ring(x, y, 62, 10))))


def night_city():
    circuit = Circuit(1)
    surface = Surface("#434a72", "#35c8ff", centre_line="#e8ecff")
    blocks = [(-20, 20, 130, 70, 60, "#39468f", None, "vents"), (124, 6, 110, 66, 46, "#45408f", None, "waterTank"),
              (248, 0, 150, 60, 46, "#34508f"), (412, 14, 100, 70, 60, "#45408f", None, "vents"),
              (526, 40, 130, 80, 74, "#39468f"), (-24, 176, 120, 70, 60, "#45408f", None, "waterTank"),
              (548, 222, 110, 70, 74, "#5a46a8", "#ff5fd0", "roofPool"), (562, 388, 96, 58, 46, "#34508f", None, "vents"),
              (526, 512, 124, 78, 60, "#3f56b0", "#35e0ff", "helipad"), (560, 676, 96, 56, 60, "#45408f", None, "waterTank"),
              (-30, 336, 108, 64, 74, "#34508f"), (-16, 506, 138, 66, 60, "#5a46a8", "#ffc21e"),
              (-30, 664, 106, 64, 74, "#39468f"), (540, 820, 120, 56, 46, "#39468f", "#3fe0a0", "vents"),
              (-10, 1034, 150, 70, 46, "#34508f", None, "vents"),
              (156, 1046, 120, 64, 46, "#5a46a8", None, "roofPool"), (292, 1032, 110, 80, 46, "#39468f", None, "helipad"),
              (418, 1044, 100, 64, 46, "#45408f", None, "waterTank"), (534, 1034, 120, 70, 46, "#34508f", None, "vents")]
    lamps = [circuit.at(place, aside) for first, last, aside in [(480, 1130, 58), (1640, 2150, -58)]
             for place in circuit.between(first, last)[::34]]
    deck = bridge(circuit, surface, circuit.between(20, 455), "#ff7fd8")
    scene = (ground("#242b5c") + ground("url(#paving)") + "".join(tower(*block) for block in blocks)
             + disc(321, 394, 126, "#1d5a58") + disc(319, 736, 126, "#1d5a58")
             + stroke("M319 620V860M200 736H440", "#4f5896", 22) + disc(319, 736, 62, "#4f5896", "#6772b8")
             + '<circle cx="319" cy="736" r="90" fill="url(#glow)" opacity=".3"/>' + put("fountain", 319, 736, 1.1)
             + several("tree", ring(319, 736, 88, 4, 45), "#2fa07a")
             + several("flowers", ring(319, 736, 92, 4, 20) + ring(319, 736, 92, 4, 70), "#ff8fe0")
             + several("tree", [(232, 420, .8), (410, 420, .8), (250, 458, .7), (392, 458, .7), (140, 196), (178, 172, .8),
                                (488, 196), (452, 170, .8), (132, 918, .8), (6, 846, 1.1), (500, 930), (482, 566, .8), (150, 560, .7)], "#2a8a78")
             + big_wheel(321, 380)
             + f'<g opacity=".55" filter="url(#soft)">{stroke(circuit.line(range(len(circuit) + 1)), "#35c8ff", 110)}</g>'
             + road(circuit, surface) + several("streetLamp", lamps) + deck + coin_gate(circuit))
    yield "PlayArea1_RoadTrack.png", whole_scene(scene)
    yield "PlayArea1_RoadTrack_UpperSide.png", cut(deck, (319, 569), (420, 280))


def pit_garages(x, y):
    doors = "".join(solid(x + 10 + i * 44, y + 40, 36, 28, "#2a2f55", 2, "none") + awning(x + 8 + i * 44, y + 34, 40, 8, BRIGHTS[i])
                    for i in range(4))
    return (shadow(x, y, 188, 68) + solid(x, y + 20, 188, 48, "#dfe6f5", 2) + doors + solid(x - 4, y, 196, 32, "#4a5fc1", 6)
            + rect(x + 6, y + 8, 176, 16, "url(#chequer)", 3))


def racing_arena():
    circuit = Circuit(2)
    surface = Surface("#50546a", "#fff", kerb_stripe="#ff4f5b")
    lap = range(len(circuit) + 1)
    skids = "".join(stroke(circuit.line(circuit.between(first, last), aside + wheel), "#14183a", 5, 'opacity=".2"')
                    for first, last, aside in [(200, 420, 6), (560, 760, -8), (1100, 1330, 8), (1480, 1700, -6)]
                    for wheel in (-13, 13))
    grid = "".join(f'<path transform="{circuit.frame(circuit.gate - back, 17 if i % 2 else -17)}" d="M-9-12H0V12H-9" '
                   'fill="none" stroke="#fff" stroke-width="3" opacity=".8"/>' for i, back in enumerate(range(26, 62, 9)))
    tyres = "".join(put("tyre", *circuit.at(place, -72), color=["#ff4f5b", "#f2f4ff"][i // 2 % 2])
                    for first, last in [(190, 340), (520, 760), (1090, 1290), (1500, 1640)]
                    for i, place in enumerate(circuit.between(first, last)[::4]))
    podium = (solid(262, 742, 42, 30, "#aab4d4") + solid(342, 750, 42, 22, "#d98a4a") + solid(300, 728, 46, 44, "#ff4f6b")
              + put("star", 323, 751, .24) + put("cup", 323, 700, 1.05))
    scene = (ground("#3aa851") + ground("url(#mown)") + sprinkle(2, 150, WIDTH, HEIGHT, lambda x, y, _: put("tuft", x, y))
             + stroke(circuit.line(lap, -18), "#c9a765", 132) + stroke(circuit.line(lap, -18), "#ecd08e", 126)
             + grandstand(-10, 36, 660, 5, "#4a5fc1") + grandstand(-10, 1024, 660, 6, "#ff4f6b")
             + f'<g transform="translate(668 420) rotate(90)">{grandstand(0, 0, 290, 3, "#ff4f6b")}</g>'
             + f'<g transform="translate(-34 760) rotate(-90)">{grandstand(0, 0, 400, 3, "#ffc21e")}</g>'
             + road(circuit, surface) + skids + grid + tyres
             + '<path d="M250 372Q262 318 330 322T404 380Q398 424 330 418T250 372Z" fill="url(#water)" stroke="#ecd08e" stroke-width="9"/>'
             + stroke("M288 360q7-7 14 0t14 0M334 388q7-7 14 0t14 0", "#fff", 3)
             + several("tree", [(218, 396), (226, 436, .75), (432, 412), (420, 448, .7), (606, 290), (610, 360, .8), (612, 770),
                                (604, 838, 1.1), (24, 830), (30, 290)], "#2f9a48")
             + solid(216, 536, 214, 62, "#6a6f88", 10, "none") + stroke("M228 584H420", "#ffc21e", 3, 'stroke-dasharray="12 8"')
             + pit_garages(229, 482) + several("cone", [(236 + 44 * i, 568) for i in range(5)])
             + "".join(put("parasol", x, 634, .85, color=color) for x, color in [(256, "#ff4f6b"), (323, "#35a8ff"), (390, "#ffc21e")])
             + disc(323, 742, 68, "#ecd08e", "#c9a765") + put("raceFlag", 380, 716, .9, 14)
             + f'<g transform="translate(646 0) scale(-1 1)">{put("raceFlag", 380, 716, .9, 14)}</g>' + podium
             + several("floodlight", [(128, 214), (520, 214)]) + bunting(150, 160, 498, 160) + coin_gate(circuit))
    yield "PlayArea2_RoadTrack.png", whole_scene(scene, centre_y=529)


def tunnel_hill(circuit):
    places = circuit.between(930, 976)
    (east, _), (west, _) = circuit.at(places[0]), circuit.at(places[-1])
    hill = (f"M{circuit.line(places, -54)[1:]}L{circuit.line(places[-1:], 54)[1:]}"
            f"Q{(east + west) / 2} 752 {circuit.line(places[:1], 54)[1:]}Z")
    portals = "".join(f'<g transform="{circuit.frame(place)}">{rect(-8 + 14 * out, -38, 16, 76, "#07081a", 4, more=SHADE)}'
                      + "".join(solid(-9, top, 18, 19, "#cdbb9c", 3) for top in range(-57, 57, 19)) + "</g>"
                      for place, out in [(places[0], -1), (places[-1], 1)])
    return (f'<path d="{hill}" fill="#7fbf55"/><path d="{hill}" fill="url(#dome)" stroke="{INK}" stroke-width="3"/>' + portals
            + several("flowers", [(282, 884, .8), (360, 876, .8)], "#ffe878") + put("windmill", 321, 834, .95))


def vintage_town():
    circuit = Circuit(3)
    surface = Surface("#6e5f5c", "#ecd3a2", texture="url(#smallCobbles)")
    roofs = ["#d9573f", "#3f9a8a", "#c9783a", "#8a5a9e", "#b8463f"]
    walls = ["#f7e3b8", "#f2c6a8", "#d6e6c8", "#fff0d0"]

    def terrace(y, first):
        return "".join(house(-14 + 96 * i, y + 8 * (i % 2), 86, roofs[(first + i) % 5], walls[(first + i) % 4],
                             BRIGHTS[i % 5] if i % 2 else None) for i in range(7))

    deck = bridge(circuit, surface, circuit.between(398, 500), "#cdbb9c")
    hill = tunnel_hill(circuit)
    scene = (ground("#79b356") + sprinkle(3, 190, WIDTH, HEIGHT, lambda x, y, _: put("tuft", x, y))
             + "".join(rect(-10, y, 660, height, fill) for y, height in [(-10, 176), (940, 220)] for fill in ("#b89c78", "url(#paving)"))
             + terrace(44, 0) + terrace(1036, 2) + disc(350, 560, 112, "#dcc298") + disc(350, 560, 112, "url(#paving)")
             + road(circuit, surface)
             + house(214, 306, 70, roofs[0], walls[0], "#3f9a8a") + house(366, 300, 70, roofs[1], walls[1], "#ff4f6b")
             + put("clockTower", 325, 346, .86) + put("fountain", 336, 562, .95)
             + put("parasol", 404, 560, .72, color="#ff4f6b") + several("flowers", [(288, 524, .8), (288, 600, .8), (384, 518, .8), (384, 602, .8)], "#ff7fa8")
             + house(196, 706, 62, roofs[2], walls[2]) + house(392, 712, 56, roofs[3], walls[3], "#ffc21e")
             + several("tree", [(182, 420, .9), (186, 464, .7), (464, 398, .9), (290, 742, .75), (620, 396), (622, 508, .9),
                                (606, 560, .8), (622, 640), (612, 780, 1.1), (566, 846), (18, 420), (14, 600), (22, 790), (96, 884, .9),
                                (132, 214), (190, 186, .8), (460, 188, .8)], "#4a9e45")
             + several("tree", [(596, 330), (612, 712, .8), (612, 850, .8), (70, 270), (520, 220), (36, 852)], "#f09a3c")
             + house(566, 204, 84, roofs[4], walls[0])
             + several("flowers", [(356, 746), (462, 440), (150, 902), (506, 896)], "#ffe878")
             + several("gasLamp", [(246, 190), (404, 190), (604, 462), (190, 664), (540, 884)])
             + bunting(246, 162, 404, 162, 10) + hill + deck + coin_gate(circuit))
    yield "PlayArea3_RoadTrack.png", whole_scene(scene)
    yield "PlayArea3_RoadTrack_UpperSide.png", cut(deck, (456, 639), (290, 360))
    # The hill's foot is left to the road picture, or it would hide the booster buttons' tops.
    yield "PlayArea3_RoadTrack_UpperSideTunnel.png", cut(
        f'<clipPath id="overCars">{rect(0, 0, WIDTH, 910, "#fff")}</clipPath><g clip-path="url(#overCars)">{hill}</g>',
        (321, 273), (260, 180))


def pictures():
    yield from night_city()
    yield from racing_arena()
    yield from vintage_town()
