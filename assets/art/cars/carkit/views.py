"""The three pictures of a car."""

from . import racers, road, vintage
from .canvas import Canvas, lighter, shade
from .extras import EXTRAS
from .geometry import ABOVE, CORNER, silhouette
from .parts import Layer

BODIES = {body.__name__: body for family in (road, racers, vintage) for body in family.BODIES}
TOP_SIZE = (76, 128)
SHOWCASE_SIZE = (480, 280)
TOP_SCALE = 1.17
SHOWCASE_SCALE = 4.1


def _build(car):
    body = BODIES[car.body]()
    for extra in car.extras:
        EXTRAS[extra](body)
    return body


def _bottom_up(body):
    """The order of drawing from above: wheels, what is beside or behind the hull, the hull, the rest by height."""
    parts = body.assembled()
    parts += [part.mirrored() for part in parts if part.layer >= Layer.FENDER]
    low = [Layer.WHEEL, Layer.TAIL, Layer.FENDER, Layer.HULL]
    return sorted(parts, key=lambda part: (low.index(part.layer) if part.layer in low else len(low), part.centre[1]))


def _back_to_front(body):
    """The order of drawing from the corner: the far side, the middle, the near side."""
    parts = body.assembled()
    middle = [part for part in parts if part.layer < Layer.FENDER]
    near = [part for part in parts if part.layer >= Layer.FENDER]
    far = [part.mirrored() for part in near if not (part.layer == Layer.WHEEL and body.hides_far_wheels)]
    return (sorted(far, key=lambda part: (part.layer != Layer.WHEEL, part.centre[0]))
            + sorted(middle, key=lambda part: (part.layer, part.centre[0] if part.layer == Layer.DECK else 0))
            + sorted(near, key=lambda part: (part.layer, part.centre[0])))


def _paint(car, parts, camera):
    canvas = Canvas(car, camera)
    for part in parts:
        part.draw(canvas)
    return canvas


def _ground(canvas, body):
    """The shadow under the car, in a pool of light if it glows."""
    middle, reach = (body.tail + body.nose) / 2, (body.nose - body.tail) / 2
    half = min(body.hull.half_width + 4, 25)
    pools = (f'<rect x="{body.tail + 3}" y="{-half}" width="{2 * reach - 6}" height="{2 * half}" rx="14" fill="#07041a" '
             f'opacity=".5" filter="url(#carHaze)"/>')
    if "glow" in canvas.car.extras:
        color = lighter(canvas.colors["paint"], .3)
        pools = (f'<radialGradient id="pool" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1"><stop offset=".5" stop-color="{color}"/>'
                 f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>'
                 f'<circle r="1" fill="url(#pool)" transform="translate({middle + 3} 8) scale({reach + 8} 46)"/>')
    canvas.cover([canvas.camera(body.nose - 6, 0, -half), canvas.camera(body.nose - 12, 0, half)])
    return f'<g transform="{canvas.camera.plane((0, 0, 0), (1, 0, 0), (0, 0, 1))}">{pools}</g>'


def _halo(canvas, body):
    """From above, the shadow or the glow follows the hull."""
    color, width, opacity = (lighter(canvas.colors["paint"], .45), 8, 1) if "glow" in canvas.car.extras else ("#07041a", 6, .5)
    return (f'<path d="{silhouette(body.hull, ABOVE)[0]}" stroke="{color}" stroke-width="{width}" opacity="{opacity}" '
            f'filter="url(#carHalo)"/>')


def _document(car, size, attributes, content):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" color="{shade(car.paint)}" '
            f'{attributes}>{content}</svg>')


def _centred(canvas, content):
    """As large as the others, unless it is too tall or too long for that."""
    left, top, right, bottom = canvas.bounds
    width, height = SHOWCASE_SIZE
    scale = min(SHOWCASE_SCALE, (width - 32) / (right - left), (height - 34) / (bottom - top))
    return (f'<g transform="translate({width / 2} {height / 2 - 5}) scale({scale:.3f}) '
            f'translate({-(left + right) / 2:.1f} {-(top + bottom) / 2:.1f})">{content}</g>')


def _sparkles(canvas):
    left, top, right, bottom = canvas.bounds
    return "".join(f'<use href="#carSparkle" transform="translate({left + (right - left) * x:.1f} {top + (bottom - top) * y:.1f}) scale({size})"/>'
                   for x, y, size in ((.86, .22, .5), (.94, .33, .26), (.78, .1, .2)))


def top_view(car):
    """Facing down. The game puts the head-light beams at the bottom edge and the flames at the top."""
    body = _build(car)
    canvas = _paint(car, _bottom_up(body), ABOVE)
    width, height = TOP_SIZE
    left, tail, right, nose = canvas.bounds
    scale = min(TOP_SCALE, (width - 4) / (right - left), (height - 8) / (nose - tail))
    place = f"translate({width / 2} {height / 2}) scale({scale:.3f}) translate(0 {-(tail + nose) / 2:.1f})"
    return _document(car, TOP_SIZE, 'data-density="1.5"', f'<g transform="{place}">{_halo(canvas, body)}{canvas.svg}</g>')


def showcase_and_silhouette(car):
    body = _build(car)
    canvas = _paint(car, _back_to_front(body), CORNER)
    showcase = _ground(canvas, body) + canvas.svg + (_sparkles(canvas) if "gold" in car.extras else "")
    return (_document(car, SHOWCASE_SIZE, f'data-sheet="showcase{car.stage}" data-density="0.875"', _centred(canvas, showcase)),
            _document(car, SHOWCASE_SIZE, 'data-sheet="silhouettes" data-density="0.4"',
                      f'<g filter="url(#carUnknown)">{_centred(canvas, canvas.svg)}</g>'))
