"""What is painted on a solid: windows, lamps, grilles, doors. Each is a function of (canvas, sweep)."""

import math
from functools import cache

from .canvas import INK
from .geometry import corners, near_flank, path, rounded, subdivided


def oval(x, y, half_x, half_y):
    return tuple((x + half_x * math.cos(step * math.tau / 20), y + half_y * math.sin(step * math.tau / 20)) for step in range(20))


def patch(left, bottom, right, top, radius=1.5):
    return tuple(rounded([(left, bottom, radius), (left, top, radius), (right, top, radius), (right, bottom, radius)]))


@cache
def on_top(sweep, camera, points):
    """The path of an outline given as (x, z) for the sweep's full width, laid over its top."""
    tail, _, nose, _ = sweep.box
    first = tail if camera.overhead else sweep.crest
    laid = [(min(max(x, first), nose), min(max(z / sweep.half_width, -1), 1)) for x, z in subdivided(points, 2)]
    return path([camera(*sweep.point(x, sweep.top(x), across)) for x, across in laid])


@cache
def on_end(sweep, camera, points, nose=True):
    """The same for (z, y), laid on the nose or the tail."""
    return path([camera(*sweep.point(sweep.span(y)[nose], y, z / sweep.half_width)) for z, y in subdivided(points, 2.5)])


@cache
def on_flank(sweep, camera, points, side=1):
    """The same for (x, y), laid on a flank."""
    return path([camera(*sweep.point(x, y, side)) for x, y in subdivided(points, 5)])


def glaze(canvas, shape, glints):
    canvas.inlay(shape, "url(#carGlass)")
    canvas.add(f'<path d="{glints}" fill="#fff" opacity=".5" {canvas.clip(shape)}/>')


def slants(x, bottom, top):
    lean = (top - bottom) * .5
    return [((x + at, bottom), (x + at + lean, top), (x + at + lean + width, top), (x + at + width, bottom))
            for at, width in ((0, 4), (5.6, 1.4))]


def windows(sill, pillars, blind_until=None):
    """Glass all round above the sill; a van has none behind `blind_until`."""
    def paint(canvas, sweep):
        camera, half = canvas.camera, sweep.half_width * .86
        low, high = sill + 1.3, sweep.box[3] - 2.2
        screen = patch(-half, low, half, high + .6)
        for nose in (True, False) if camera.overhead and not blind_until else (True,):
            glaze(canvas, on_end(sweep, camera, screen, nose),
                  "".join(on_end(sweep, camera, glint, nose) for glint in slants(-half * .6, low, high + .6)))
        heights = [low + (high - low) * step / 6 for step in range(7)]
        edges = [blind_until or -99, *pillars, 199]
        for rear, front in zip(edges, edges[1:]):
            pane = tuple([(max(sweep.span(y)[0] + 3, rear + 1.2), y) for y in heights]
                         + [(min(sweep.span(y)[1] - 2.6, front - 1.2), y) for y in reversed(heights)])
            for side in (1, -1) if camera.overhead else (1,):
                glaze(canvas, on_flank(sweep, camera, pane, side),
                      "".join(on_flank(sweep, camera, glint, side) for glint in slants(pane[6][0] + 1, low, high)))
    return paint


def hollow(tail, nose, half_width, color="coal", ribs=0):
    """An opening in the top: a cockpit, a load bed, or with `ribs` a vent."""
    def paint(canvas, sweep):
        canvas.inlay(on_top(sweep, canvas.camera, patch(tail, -half_width, nose, half_width, 3)), color)
        for rib in range(1, ribs + 1):
            x = tail + (nose - tail) * rib / (ribs + 1)
            canvas.stroke(on_top(sweep, canvas.camera, ((x, 1 - half_width), (x, half_width - 1))), INK, .8, .7)
    return paint


def side_panel(outline, color):
    points = tuple(rounded(corners(outline)))

    def paint(canvas, sweep):
        if not canvas.camera.overhead:
            canvas.inlay(on_flank(sweep, canvas.camera, points), color)
    return paint


def door(tail, nose):
    def paint(canvas, sweep):
        if canvas.camera.overhead:
            return
        top = min(sweep.top(tail), sweep.top(nose)) - 1
        canvas.stroke(on_flank(sweep, canvas.camera, patch(tail, sweep.box[1] + 2.5, nose, top, 3)), INK, .5, .55)
        canvas.inlay(on_flank(sweep, canvas.camera, patch(tail + 2.5, top - 4, tail + 7.5, top - 2.4, .8)), "trim")
    return paint


def arches(wheels):
    def paint(canvas, sweep):
        if canvas.camera.overhead or sweep.z < 0:
            return
        canvas.add(f"<g {canvas.clip(near_flank(sweep, canvas.camera))}>")
        for wheel in wheels:
            arch = on_flank(sweep, canvas.camera, oval(wheel.x - .6, wheel.radius, wheel.radius + 2, wheel.radius + 1.8))
            canvas.stroke(arch, "white", 2.4, .3)
            canvas.fill(arch, INK)
        canvas.add("</g>")
    return paint


def lamps(style, height):
    """Head and tail lamps. The style is "round", "square" or "swept"; `height` is that of their middle."""
    def paint(canvas, sweep):
        camera, (tail, _, nose, _), half = canvas.camera, sweep.box, sweep.half_width
        for side in (-1, 1):
            z = side * half * .66
            if camera.overhead or style == "swept":
                swept = ((nose - 1.5, z - side * 6), (nose - 2, z + side * 5), (nose - 11, z + side * 6), (nose - 6.5, z - side * 2))
                shape = on_top(sweep, camera, swept if style == "swept" else oval(nose - 3.8, z, 3, 5))
            else:
                rim = oval(z, height, 5.8, 4.4) if style == "round" else patch(z - 6, height - 2.8, z + 6, height + 2.8, 2)
                shape = on_end(sweep, camera, rim)
            canvas.inlay(shape, "url(#carLens)")
            if camera.overhead:
                canvas.inlay(on_top(sweep, camera, patch(tail + .6, z - 4.5, tail + 3.6, z + 4.5, 1)), "red")
        if not camera.overhead:
            y = sweep.top(tail + 4) - 6
            canvas.inlay(on_flank(sweep, camera, patch(tail - 1, y - 2, tail + 4.5, y + 2)), "red")
    return paint


def grille(half_width, bottom, top, color="coal", radius=2):
    def paint(canvas, sweep):
        if canvas.camera.overhead:
            return
        canvas.inlay(on_end(sweep, canvas.camera, patch(-half_width, bottom, half_width, top, radius)), color)
        count = int(half_width / 2.2)
        bars = "".join(on_end(sweep, canvas.camera, ((z * 2, bottom + 1), (z * 2, top - 1))) for z in range(-count, count + 1))
        canvas.stroke(bars, "trim" if color == "coal" else INK, .5, .75)
    return paint
