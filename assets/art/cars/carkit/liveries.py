"""Liveries. Each gives the outlines to paint on a panel, as (along, across) with `across` 0 in the middle,
so that the same motif serves bonnet, roof, boot and flank."""

import math

from .details import on_flank, on_top, oval
from .geometry import near_flank


def _bar(tail, nose, low, high):
    return (tail, low), (nose, low), (nose, high), (tail, high)


def _spaced(tail, nose, step):
    count = max(1, round((nose - tail) / step))
    return [tail + (nose - tail) * (index + .5) / count for index in range(count)]


def _star(x, z, radius):
    return tuple((x + math.sin(point * math.pi / 5) * radius * (.45 if point % 2 else 1),
                  z + math.cos(point * math.pi / 5) * radius * (.45 if point % 2 else 1)) for point in range(10))


def plain(_tail, _nose, _half):
    return []


def stripes(tail, nose, half):
    return [_bar(tail, nose, side * half * .09, side * half * .36) for side in (-1, 1)]


def band(tail, nose, half):
    return [_bar(tail, nose, -half * .34, half * .34)]


def pinstripe(tail, nose, half):
    return [_bar(tail, nose, half * at - .8, half * at + .8) for at in (-.62, 0, .62)]


def dipped(tail, nose, half):
    return [_bar(tail, nose, -half, half)]


def checker(tail, nose, half):
    side = half / 2.5 if half > 9 else half / 1.5
    columns = round(half / side * 2)
    rows = min(int((nose - tail) / side), 4 if half > 9 else 12)
    first = (tail + nose - rows * side) / 2
    return [_bar(first + row * side, first + (row + 1) * side, column * side - half, (column + 1) * side - half)
            for row in range(rows) for column in range(columns) if (row + column) % 2 == 0]


def chevrons(tail, nose, half):
    depth = half * .42
    return [((x - depth, -half), (x + depth - 4, 0), (x - depth, half), (x - depth + 5, half), (x + depth + 1, 0), (x - depth + 5, -half))
            for x in _spaced(tail, nose, 11)]


def tiger(tail, nose, half):
    return [((x - 3, side * half), (x - 1.5, side * half * .5), (x + 3 * side, side * half * .02), (x + 2.5, side * half * .55), (x + 2.6, side * half))
            for x in _spaced(tail, nose, 9.5) for side in (-1, 1)]


def dots(tail, nose, half):
    radius = min(4, half * .42)
    return [oval(x, z * half, radius, radius)
            for row, x in enumerate(_spaced(tail, nose, 10)) for z in ((0,) if row % 2 else (-.52, .52))]


def stars(tail, nose, half):
    radius = min(half * .8, (nose - tail) * .5, 11)
    return [_star(x, 0, radius) for x in _spaced(tail, nose, radius * 2.4)]


def number(tail, nose, half):
    """A roundel with a figure 1 cut out of it."""
    x, radius = (tail + nose) / 2, min(half * .75, (nose - tail) * .42, 10)
    figure = [(.2, -.6), (.2, .62), (-.05, .62), (-.42, .32), (-.3, .14), (-.12, .26), (-.12, -.6), (.2, -.6)]
    disc = oval(x, 0, radius, radius)
    return [(*disc, disc[0], *((x + a * radius, b * radius) for a, b in figure))]


def bolt(tail, nose, half):
    zigzag = [(.02, -.55), (.52, -.12), (.44, -.7), (.98, .55), (.56, .12), (.62, .7), (.02, .1)]
    return [tuple((tail + (nose - tail) * along, half * across) for along, across in zigzag)]


def flames(tail, nose, half):
    outline = [(nose, -half)]
    for tongue, reach in enumerate((.62, .82, 1, .82, .62)):
        middle = half * (tongue - 2) * .4
        for side, steps in ((-1, range(8)), (1, range(7, -1, -1))):
            for step in steps:
                share = step / 7
                outline.append((nose - (nose - tail) * (.24 + (reach - .26) * share),
                                middle + half * (side * .2 * (1 - share ** 1.6) + .12 * math.sin(share * 5.5))))
    return [(*outline, (nose, half))]


# A livery's motif, and the panels that carry it.
EVERYWHERE = {"bonnet", "roof", "boot", "flank"}
LIVERIES = {motif.__name__: (motif, EVERYWHERE)
            for motif in (plain, stripes, band, pinstripe, checker, chevrons, tiger, dots, stars, bolt)}
LIVERIES |= {"number": (number, {"bonnet", "roof", "flank"}), "flames": (flames, {"bonnet", "roof", "flank"}),
             "roof": (dipped, {"roof"}), "nose": (dipped, {"bonnet", "boot"})}
SHORTEST_PANEL = 11
UNBROKEN = {stripes, band, pinstripe, dipped}


def livery(panel, tail, nose):
    """Paints the car's livery on the stretch of a solid that is its bonnet, roof, boot or flank."""
    def paint(canvas, sweep):
        motif, panels = LIVERIES[canvas.car.livery]
        if panel not in panels or (nose - tail < SHORTEST_PANEL and motif not in UNBROKEN):
            return
        camera = canvas.camera
        if panel != "flank":
            shapes = [on_top(sweep, camera, outline) for outline in motif(tail, nose, sweep.half_width)]
            canvas.fill("".join(shapes), "accent", 'fill-rule="evenodd"')
        elif not camera.overhead:
            bottom, top = sweep.box[1], sweep.top((tail + nose) / 2)
            start, end = (sweep.box[0], sweep.box[2]) if motif in UNBROKEN else (tail, nose)
            if motif is flames:
                end = sweep.box[2]
            middle = bottom + (top - bottom) * .52
            shapes = [on_flank(sweep, camera, tuple((x, middle + up) for x, up in outline))
                      for outline in motif(start, end, min((top - bottom) * .42, 9))]
            canvas.fill("".join(shapes), "accent", f'fill-rule="evenodd" {canvas.clip(near_flank(sweep, camera))}')
    return paint
