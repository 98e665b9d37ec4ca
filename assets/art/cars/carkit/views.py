"""The three pictures of a car."""

from . import racers, road, vintage
from .canvas import Canvas, lighter, shade
from .extras import EXTRAS
from .geometry import ABOVE, CORNER, silhouette
from .parts import Layer

BODIES = {body.__name__: body for family in (road, racers, vintage) for body in family.BODIES}
TOP_SIZE = (76, 128)
SHOWCASE_SIZE = (480, 280)
TOP_SCALE = 1.13
SHOWCASE_SCALE = 4.1


def _build(car):
    body = BODIES[car.body]()
    for extra in car.extras:
        EXTRAS[extra](body)
    return body


def _back_to_front(parts, camera):
    beside = [part for part in parts if part.layer >= Layer.FENDER]
    middle = [part for part in parts if part.layer < Layer.FENDER]
    twins = [part.mirrored() for part in beside]
    if camera.overhead:
        def rank(part):
            return {Layer.WHEEL: -1, Layer.FENDER: Layer.TAIL + .5, Layer.SILL: Layer.HULL + .5}.get(part.layer, min(part.layer, Layer.DECK))
        return sorted(middle + beside + twins, key=lambda part: (rank(part), part.layer == Layer.ROOF, part.centre[1]))
    return (sorted(twins, key=lambda part: (part.layer != Layer.WHEEL, part.centre[0]))
            + sorted(middle, key=lambda part: (part.layer, part.centre[0] * (part.layer == Layer.DECK)))
            + sorted(beside, key=lambda part: (part.layer, part.centre[0])))


def _paint(car, body, camera):
    canvas = Canvas(car, camera)
    for part in _back_to_front(body.assembled(), camera):
        part.draw(canvas)
    return canvas


def _ground(canvas, body):
    """The shadow under the car, or its glow."""
    def pool(color, margin, opacity):
        half = min(body.hull.half_width + 3, 25) + margin
        return (f'<rect x="{body.tail + 3 - margin}" y="{-half}" width="{body.nose - body.tail - 6 + 2 * margin}" height="{2 * half}" '
                f'rx="12" fill="{color}" opacity="{opacity}" filter="url(#carHaze)"/>')
    pools = pool("#07041a", 2.5, .55)
    if "glow" in canvas.car.extras:
        pools = pool(lighter(canvas.colors["paint"], .3), 6, .95) + pool("#07041a", -4, .6)
    return f'<g transform="{canvas.camera.plane((0, 0, 0), (1, 0, 0), (0, 0, 1))}">{pools}</g>'


def _halo(canvas, body):
    """From above, the shadow or the glow follows the hull."""
    color, width, opacity = (lighter(canvas.colors["paint"], .45), 9, 1) if "glow" in canvas.car.extras else ("#07041a", 6, .5)
    return (f'<path d="{silhouette(body.hull, ABOVE)[0]}" stroke="{color}" stroke-width="{width}" opacity="{opacity}" '
            f'filter="url(#carHalo)"/>')


def _document(car, size, attributes, content):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" color="{shade(car.paint)}" '
            f'{attributes}>{content}</svg>')


def _centred(canvas, content):
    """As large as the others, unless it is too tall or too long for that."""
    left, top, right, bottom = canvas.bounds
    width, height = SHOWCASE_SIZE
    scale = min(SHOWCASE_SCALE, (width - 30) / (right - left), (height - 30) / (bottom - top))
    return (f'<g transform="translate({width / 2} {height / 2 - 8}) scale({scale:.3f}) '
            f'translate({-(left + right) / 2:.1f} {-(top + bottom) / 2:.1f})">{content}</g>')


def _sparkles(canvas):
    left, top, right, bottom = canvas.bounds
    return "".join(f'<use href="#carSparkle" transform="translate({left + (right - left) * x:.1f} {top + (bottom - top) * y:.1f}) scale({size})"/>'
                   for x, y, size in ((.88, .36, .55), (.95, .24, .28), (.06, .8, .35)))


def top_view(car):
    """Facing down, with its nose at the bottom edge, where the head-lights are."""
    body = _build(car)
    canvas = _paint(car, body, ABOVE)
    width, height = TOP_SIZE
    place = f"translate({width / 2} {height - 5.5}) scale({TOP_SCALE}) translate(0 {-body.nose:.1f})"
    return _document(car, TOP_SIZE, 'data-density="1.5"', f'<g transform="{place}">{_halo(canvas, body)}{canvas.svg}</g>')


def showcase_and_silhouette(car):
    body = _build(car)
    canvas = _paint(car, body, CORNER)
    showcase = _ground(canvas, body) + canvas.svg + (_sparkles(canvas) if "gold" in car.extras else "")
    return (_document(car, SHOWCASE_SIZE, f'data-sheet="showcase{car.stage}"', _centred(canvas, showcase)),
            _document(car, SHOWCASE_SIZE, 'data-sheet="silhouettes" data-density="0.5"',
                      f'<g filter="url(#carUnknown)">{_centred(canvas, canvas.svg)}</g>'))
