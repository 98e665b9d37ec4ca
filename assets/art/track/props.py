"""Scenery that comes in many sizes and colours. The fixed pieces are in scenery.parts.svg."""

import random

INK = "#1b1633"
BRIGHTS = ["#ff4f6b", "#ffc21e", "#35c8ff", "#3fd465", "#9b6bff", "#fff6dc", "#ff8a3c"]


def svg(width, height, body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


def put(part, x, y, scale=1, turn=0, color=None):
    paint = f' color="{color}"' if color else ""
    return f'<use href="#{part}" transform="translate({x:.1f} {y:.1f}) rotate({turn}) scale({scale})"{paint}/>'


def several(part, spots, color=None):
    """Each spot is (x, y), and may go on with a scale and a turn."""
    return "".join(put(part, *spot, color=color) for spot in spots)


def rect(x, y, width, height, fill, radius=0, more=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{radius}" fill="{fill}" {more}/>'


def solid(x, y, width, height, fill, radius=4, shading="url(#lit)"):
    """An outlined, shaded block."""
    return (rect(x, y, width, height, fill, radius)
            + rect(x, y, width, height, shading, radius, f'stroke="{INK}" stroke-width="3"'))


def stroke(path, color, width, more=""):
    return f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="butt" {more}/>'


def shadow(x, y, width, height):
    return rect(x + 6, y + 8, width, height, "#07081a", 8, 'opacity=".3"')


def sprinkle(seed, count, width, height, draw):
    """`draw(x, y, dice)` at places that are the same in every build."""
    dice = random.Random(seed)
    return "".join(draw(round(dice.uniform(0, width)), round(dice.uniform(0, height)), dice) for _ in range(count))


def windows(x, y, width, height, colors, pitch=(13, 14)):
    dice = random.Random(f"{x} {y}")
    columns, rows = int(width // pitch[0]), int(height // pitch[1])
    left = x + (width - columns * pitch[0]) / 2 + pitch[0] * .22
    return "".join(rect(left + column * pitch[0], y + (row + .25) * pitch[1], pitch[0] * .56, pitch[1] * .55,
                        dice.choice(colors), 1)
                   for row in range(rows) for column in range(columns))


def tower(x, y, width, depth, height, color, neon=None, roof=None):
    """A city block at night: its roof, and under that its lit front."""
    rim = neon or "#7d92f0"
    return (shadow(x, y, width, depth + height)
            + solid(x, y + depth - 6, width, height + 6, "#232a5e", shading="url(#barrel)")
            + windows(x + 4, y + depth + 2, width - 8, height - 4, ["#ffe08a", "#ffe08a", "#8fe4ff", "#161b42", "#161b42"])
            + solid(x, y, width, depth, color, 6, "none")
            + rect(x + 7, y + 7, width - 14, depth - 14, "#14183a", 3, 'fill-opacity=".3"')
            + (rect(x + 6, y + 6, width - 12, depth - 12, "none", 4, f'stroke="{neon}" stroke-width="7" opacity=".3"') if neon else "")
            + rect(x + 6, y + 6, width - 12, depth - 12, "none", 4, f'stroke="{rim}" stroke-width="2" opacity="{1 if neon else .4}"')
            + (put(roof, x + width / 2, y + depth / 2) if roof else ""))


def awning(x, y, width, height, color):
    stripes = max(3, round(width / 11) | 1)
    step = width / stripes
    return "".join(f'<path d="M{x + i * step:.1f} {y}h{step:.1f}v{height}a{step / 2:.1f} 4 0 0 1-{step:.1f} 0Z" '
                   f'fill="{"#fff6dc" if i % 2 else color}" stroke="{INK}" stroke-width="1.5"/>' for i in range(stripes))


def house(x, y, width, roof, wall, shop=None):
    """An old town house, 92 high: a tiled roof over a plastered front."""
    tiles = f"M{x + 6} {y}H{x + width - 6}L{x + width + 4} {y + 46}H{x - 4}Z"
    door = x + width / 2
    front = "".join(put("casement", door + side * width * .3, y + 68) for side in (-1, 1))
    return (shadow(x, y, width, 92) + solid(x, y + 40, width, 52, wall, 2) + front
            + f'<path d="M{door - 8} {y + 92}v-20a8 8 0 0 1 16 0v20Z" fill="#7a4326" stroke="{INK}" stroke-width="2"/>'
            + (awning(x + 3, y + 49, width - 6, 10, shop) if shop else "")
            + f'<path d="{tiles}" fill="{roof}"/><path d="{tiles}" fill="url(#roofTiles)"/>'
            + f'<path d="{tiles}" fill="url(#sheen)" fill-opacity=".5" stroke="{INK}" stroke-width="3"/>'
            + solid(x + width * .68, y - 7, 11, 20, "#b5654a", 1))


def crowd(x, y, width, rows):
    dice = random.Random(f"{x} {y}")
    fans = []
    for row in range(rows):
        top = y + row * 15
        fans.append(rect(x, top + 10, width, 5, "#14183a", more='opacity=".35"'))
        for seat in range(int(width // 12)):
            if dice.random() < .88:
                fans.append(put(dice.choice(["fan", "fan", "cheeringFan"]), x + 7 + seat * 12 + dice.uniform(-1, 1),
                                top + 7, color=dice.choice(BRIGHTS)))
    return "".join(fans)


def grandstand(x, y, width, rows, color):
    height = rows * 15 + 36
    boards = int(width // 52)
    return (shadow(x, y, width, height) + solid(x, y, width, height, "#6f7ba6", shading="none")
            + crowd(x + 3, y + 22, width - 6, rows) + awning(x - 3, y - 2, width + 6, 17, color)
            + "".join(solid(x + i * width / boards, y + height - 13, width / boards, 14, BRIGHTS[i % 5], 2)
                      + put("chevrons", x + (i + .5) * width / boards, y + height - 6) for i in range(boards)))


def bunting(x0, y0, x1, y1, sag=18):
    count = round(abs(complex(x1 - x0, y1 - y0)) / 17)
    spots = [(x0 + (x1 - x0) * i / count, y0 + (y1 - y0) * i / count + sag * 4 * i / count * (1 - i / count))
             for i in range(count + 1)]
    cord = "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in spots)
    return stroke(cord, INK, 1.5) + "".join(
        f'<path d="M{x - 6:.1f} {y:.1f}h12l-6 13Z" fill="{BRIGHTS[i % 6]}" stroke="{INK}" stroke-width="1.2"/>'
        for i, (x, y) in enumerate(spots[1:-1]))
