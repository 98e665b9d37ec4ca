"""The roads that scroll under the parking lot. Each is one screen high and joins itself without a seam."""

from circuits import HEIGHT, WIDTH
from props import BRIGHTS, INK, awning, put, rect, several, sprinkle, stroke, svg

VERGE = 44
LANE_LINES = (148, 260, 373, 490)
LANES = (95, 204, 316, 431, 544)


def down(count, start=0):
    return [start + HEIGHT * i / count for i in range(count)]


def strip(x, width, fill):
    return rect(x, 0, width, HEIGHT, fill)


def tile(road, verge, things):
    """`road` and `verge` repeat by themselves; `things` are drawn again a screen higher and lower. The right
    verge mirrors the left, half a beat later."""
    edges = ('<linearGradient id="gutters"><stop stop-opacity=".3"/><stop offset=".16" stop-opacity="0"/>'
             '<stop offset=".84" stop-opacity="0"/><stop offset="1" stop-opacity=".3"/></linearGradient>')
    mirror = f"translate({WIDTH} 0) scale(-1 1)"
    copies = "".join(f'<use href="#things" y="{y}"/><use href="#things" y="{y + HEIGHT / 8}" transform="{mirror}"/>'
                     for y in (-HEIGHT, 0, HEIGHT))
    return svg(WIDTH, HEIGHT, f'<defs>{edges}<g id="things">{things}</g></defs>{road}'
               f'{strip(VERGE, WIDTH - 2 * VERGE, "url(#gutters)")}{verge}<g transform="{mirror}">{verge}</g>{copies}',
               'data-use="file"')


def grit(seed):
    return sprinkle(seed, 700, WIDTH, HEIGHT, lambda x, y, dice: (
        f'<circle cx="{x}" cy="{y}" r="{dice.choice([1, 1.5, 2])}" fill="{dice.choice(["#fff", "#000"])}" opacity=".07"/>'))


def lane_lines(color, opacity):
    worn = "".join(rect(x - 30, 0, 60, HEIGHT, "#000", more='opacity=".05"') for x in LANES)
    return worn + "".join(rect(x - 3, y, 6, 64, color, 3, f'opacity="{opacity}"') for x in LANE_LINES for y in down(8, 30))


def night_city():
    arrows = "".join(f'<path d="M{x - 6} 700h12v52h14l-20 34-20-34h14Z" fill="#e8ecff" opacity=".14"/>' for x in LANES)
    zebra = "".join(rect(x, 100, 26, 66, "#e8ecff", 4, 'opacity=".1"') for x in range(66, 570, 48))
    road = (strip(0, WIDTH, "#363c63") + grit(1) + lane_lines("#e8ecff", .45) + arrows + zebra
            + several("manhole", [(204, 420), (431, 980)]))
    verge = (strip(0, VERGE, "#2c3470") + strip(0, VERGE, "url(#paving)")
             + "".join(rect(VERGE - 3 - reach, 0, 2 * reach, HEIGHT, "#35c8ff", more='opacity=".1"') for reach in (8, 12, 17))
             + strip(VERGE - 9, 12, INK) + strip(VERGE - 6, 6, "#5fdcff"))
    things = (several("tree", [(8, y, 1.1) for y in down(4, 110)] + [(12, y, .7) for y in down(4, 156)], "#2a8a78")
              + several("flowers", [(16, y, .9, 90) for y in down(4, 222)], "#ff8fe0")
              + "".join(f'<circle cx="64" cy="{y}" r="130" fill="url(#lamplight)" opacity=".5"/>'
                        + stroke(f"M14 {y}H50", INK, 8) + stroke(f"M14 {y}H50", "#aab4d4", 3) + put("streetLamp", 50, y)
                        for y in down(4, 20)))
    return tile(road, verge, things)


def racing_arena():
    skids = "".join(stroke(f"M{x + wheel} {y}c{bend} 90 {-bend} 190 {bend // 2} 300", "#14183a", 9, 'opacity=".13"')
                    for x, y, bend in [(180, 560, 60), (420, 760, -70), (330, 420, 30)] for wheel in (0, 44))
    grid = "".join(stroke(f"M{x - 36} {y}v24h72v-24", "#fff", 5, 'opacity=".3"') for x, y in zip(LANES, (130, 80, 130, 80, 130)))
    road = (strip(0, WIDTH, "#484c60") + grit(2) + lane_lines("#fff", .35) + skids + grid
            + f'<g transform="translate(0 210) scale(2)" opacity=".22">{rect(0, 0, WIDTH, 24, "url(#chequer)")}</g>')
    verge = (strip(0, VERGE, "#3aa851") + strip(0, VERGE, "url(#mown)") + strip(VERGE - 16, 20, INK) + strip(VERGE - 13, 14, "#fff")
             + "".join(rect(VERGE - 13, y, 14, HEIGHT / 32, "#ff4f5b") for y in down(16)))
    things = "".join("".join(put("tyre", 14, y + 19 * i, color=["#ff4f5b", "#f2f4ff"][i % 2]) for i in range(5))
                     + put("parasol", 0, y + 150, color=BRIGHTS[n]) + put("cone", 15, y + 112)
                     + "".join(put("cheeringFan", 8 + 11 * (i % 2), y + 196 + 16 * i, 1.4, color=BRIGHTS[(n + i) % 7]) for i in range(5))
                     for n, y in enumerate(down(4)))
    return tile(road, verge, things)


def vintage_town():
    rails = "".join(strip(x - 4, 8, "#3f3230") + strip(x - 1.5, 3, "#a8998c") for x in (260, 373))
    leaves = sprinkle(5, 46, WIDTH, HEIGHT - 30, lambda x, y, dice: (
        f'<path transform="translate({x} {y + 15}) rotate({dice.randrange(360)})" d="M-7 0Q0-7 7 0 0 7-7 0Z" '
        f'fill="{dice.choice(["#f09a3c", "#d9573f", "#e8c04a"])}" opacity=".55"/>'))
    road = (strip(0, WIDTH, "#584944") + f'<g transform="scale(.8875)">{rect(0, 0, 730, 1280, "url(#cobbles)")}</g>' + rails
            + several("manhole", [(148, 300), (490, 860)]) + leaves)
    verge = (strip(0, VERGE, "#c9ab80") + strip(0, VERGE, "url(#paving)") + strip(VERGE - 10, 14, INK) + strip(VERGE - 7.5, 9, "#ecd3a2")
             + "".join(rect(VERGE - 8, y, 10, 2, INK, more='opacity=".5"') for y in down(32)))
    things = "".join(f'<g transform="translate(0 {y + 88}) rotate(-90)">{awning(0, -2, 88, 24, BRIGHTS[n])}</g>'
                     + put("flowers", 16, y + 116, .9, 90, "#ff7fa8") + put("tree", 10, y + 172, 1.25, color=["#4a9e45", "#f09a3c"][n % 2])
                     + put("gasLamp", 20, y + 254, 1.1) for n, y in enumerate(down(4)))
    return tile(road, verge, things)


def pictures():
    for stage, road in enumerate([night_city, racing_arena, vintage_town], 1):
        yield f"Stage{stage}_CarParkingRoadBg.png", road()
