"""The flash of a merge: comets spiral in, a star flares, and a ring and sparkles fly out."""

import math

FRAMES = 27
SIDE = 240


def phase(time, start, end):
    """How far a part of the animation has come, from 0 to 1; None outside its time."""
    return (time - start) / (end - start) if start <= time <= end else None


def ease_out(share):
    return 1 - (1 - share) ** 2.4


def polar(radius, degrees):
    return f"{radius * math.cos(math.radians(degrees)):.1f} {radius * math.sin(math.radians(degrees)):.1f}"


def star(points, outer, inner, turn=0):
    step = 180 / points
    return "M" + " ".join(polar(inner if i % 2 else outer, turn + i * step) for i in range(2 * points)) + "Z"


def comets(share):
    radius, width = 100 - 72 * share ** 1.5, 11 * math.sin(math.pi * (0.12 + 0.8 * share))
    for i, color in enumerate(["#8fe4ff", "#ffe878", "#ffffff"] * 2):
        head = i * 60 + share * 260
        tail = [(radius + 1.6 * k, head - 5 * k, width * (1 - k / 10) / 2) for k in range(11)]
        outline = [polar(r + w, a) for r, a, w in tail] + [polar(r - w, a) for r, a, w in reversed(tail)]
        yield f'<path d="M{" ".join(outline)}Z" fill="{color}" opacity=".9"/>'
        yield f'<circle transform="translate({polar(radius, head)})" r="{width * 0.6:.1f}" fill="#fff"/>'


def flare(share):
    size = math.sin(math.pi * share) ** 1.5
    yield f'<circle r="{118 * size:.1f}" fill="url(#warmth)"/>'
    yield f'<path d="{star(12, 84 * size, 34 * size, share * 50)}" fill="#ffe878" opacity=".75"/>'
    yield f'<path d="{star(4, 112 * size, 20 * size, share * 30 - 15)}" fill="#fff"/>'
    yield f'<circle r="{52 * size:.1f}" fill="url(#glow)"/>'


def shockwave(share):
    radius, left = 36 + 76 * ease_out(share), 1 - share
    for color, width in (("#35c8ff", 14), ("#ffffff", 6)):
        yield (f'<circle r="{radius:.1f}" fill="none" stroke="{color}" stroke-width="{width * left:.1f}" '
               f'opacity="{min(1, 1.6 * left):.2f}"/>')


def sparkles(share):
    for i in range(14):
        reach, size, color = (106, 17, "#ffe878") if i % 2 else (78, 12, "#ffffff")
        place = polar(30 + (reach - 30) * ease_out(share), i * 360 / 14 + share * 18)
        size *= (1 - share) ** 0.6
        yield f'<path transform="translate({place})" d="{star(4, size, size * 0.33, share * 90)}" fill="{color}"/>'


PARTS = [(flare, 0.08, 0.8), (comets, 0, 0.48), (shockwave, 0.42, 0.95), (sparkles, 0.42, 1.03)]


def frame(time):
    shapes = [shape for part, start, end in PARTS if (share := phase(time, start, end)) is not None
              for shape in part(share)]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIDE}" height="{SIDE}">
      <radialGradient id="warmth"><stop stop-color="#fff3b0" stop-opacity=".9"/>
        <stop offset=".5" stop-color="#ffc21e" stop-opacity=".4"/><stop offset="1" stop-color="#ffa81e" stop-opacity="0"/>
      </radialGradient>
      <g transform="translate({SIDE / 2} {SIDE / 2})">{"".join(shapes)}</g></svg>"""


def pictures():
    for index in range(FRAMES):
        yield f"CarMegeEffect_Anim{index + 1}.png", frame(index / (FRAMES - 1))
