"""The things a car is assembled from. Each draws itself for either camera."""

import math
from dataclasses import dataclass, replace
from enum import IntEnum

from .canvas import INK, darker, lighter
from .geometry import Sweep, corners, near_flank, path, ridge, silhouette


class Layer(IntEnum):
    TAIL = 0  # behind the hull
    HULL = 1
    DECK = 2  # standing on the hull
    ROOF = 3  # over or in front of all that
    FENDER = 4  # from here on, parts stand beside the hull and have a twin on the far side
    WHEEL = 5
    SILL = 6


@dataclass(frozen=True)
class Solid:
    sweep: Sweep
    color: str
    layer: Layer
    details: tuple = ()  # functions of (canvas, sweep) that paint on it, under the light
    fittings: tuple = ()  # the same, over the light

    @property
    def centre(self):
        tail, _, nose, top = self.sweep.box
        return (tail + nose) / 2, top, self.sweep.z

    def mirrored(self):
        return replace(self, sweep=replace(self.sweep, z=-self.sweep.z))

    def draw(self, canvas):
        camera, color = canvas.camera, canvas.colors[self.color]
        shape, extent = silhouette(self.sweep, camera)
        canvas.cover(extent)
        canvas.stroke(shape, INK, camera.outline * (2 if self.layer == Layer.HULL else 1.4))
        canvas.add(f"<g {canvas.clip(shape)}>")
        canvas.fill(shape, color)
        for detail in self.details:
            detail(canvas, self.sweep)
        if camera.overhead:
            self._light_from_above(canvas, shape)
        else:
            self._light_from_corner(canvas, shape, color)
        for fitting in self.fittings:
            fitting(canvas, self.sweep)
        canvas.add("</g>")

    def _light_from_above(self, canvas, shape):
        canvas.fill(shape, "url(#carBarrel)")
        canvas.fill(shape, "url(#carEnds)")
        canvas.stroke(ridge(self.sweep, canvas.camera, -.72, .12, .86), "white", min(1.5, self.sweep.half_width / 6), .55)

    def _light_from_corner(self, canvas, shape, color):
        flank = near_flank(self.sweep, canvas.camera)
        canvas.fill(shape, "url(#carSky)")
        canvas.fill(flank, "url(#carFlank)")
        canvas.stroke(flank, darker(color, .55), .5, .5)
        gloss = min(1.2, self.sweep.half_width / 5)
        canvas.stroke(ridge(self.sweep, canvas.camera, .9, .02, .97), lighter(color, .6), gloss * 2.2, .45)
        canvas.stroke(ridge(self.sweep, canvas.camera, .9, .08, .9), "white", gloss * .7, .85)


def solid(profile, half_width, color="paint", layer=Layer.DECK, details=(), fittings=(), **shape):
    return Solid(Sweep(corners(profile), half_width, **shape), color, layer, tuple(details), tuple(fittings))


def block(tail, bottom, nose, top, half_width, color, layer=Layer.DECK, radius=1.5, **more):
    profile = f"{tail},{bottom},{radius} {tail},{top},{radius} {nose},{top},{radius} {nose},{bottom},{radius}"
    return solid(profile, half_width, color, layer, **more)


@dataclass(frozen=True)
class Rod:
    """A tube through points in space: a pipe, a strut, a roll cage."""
    points: tuple
    width: float
    color: str
    layer: Layer = Layer.DECK

    @property
    def centre(self):
        xs, ys, zs = zip(*self.points)
        return sum(xs) / len(xs), max(ys), sum(zs) / len(zs)

    def mirrored(self):
        return replace(self, points=tuple((x, y, -z) for x, y, z in self.points))

    def draw(self, canvas):
        points = [canvas.camera(*point) for point in self.points]
        color = canvas.colors[self.color]
        canvas.cover(points, self.width / 2)
        canvas.stroke(path(points, ""), INK, self.width + canvas.camera.outline * 1.2)
        canvas.stroke(path(points, ""), darker(color, .2), self.width)
        canvas.stroke(path([(x - self.width / 8, y - self.width / 6) for x, y in points], ""), lighter(color, .45), self.width * .4)


@dataclass(frozen=True)
class Ornament:
    """A drawing of cars.parts.svg, of radius 10, that always faces the camera; `name`Top from above."""
    name: str
    centre: tuple
    radius: float
    color: str
    layer: Layer = Layer.ROOF
    seen_from_above: bool = True

    def mirrored(self):
        x, y, z = self.centre
        return replace(self, centre=(x, y, -z))

    def draw(self, canvas):
        if canvas.camera.overhead and not self.seen_from_above:
            return
        x, y = canvas.camera(*self.centre)
        scale = self.radius / 10
        canvas.cover([(x, y)], self.radius)
        canvas.add(f'<use href="#car{self.name}{"Top" if canvas.camera.overhead else ""}" color="{canvas.colors[self.color]}" '
                   f'stroke-width="{canvas.camera.outline * .7 / scale:.2f}" transform="translate({x:.1f} {y:.1f}) scale({scale})"/>')


@dataclass(frozen=True)
class Wheel:
    x: float
    radius: float
    z: float  # of its outer face
    width: float = 7
    lift: float = 0
    layer: Layer = Layer.WHEEL

    @property
    def centre(self):
        return self.x, self.radius + self.lift, self.z

    def mirrored(self):
        return replace(self, z=-self.z)

    def draw(self, canvas):
        far = self.z - self.width if self.z > 0 else self.z
        if canvas.camera.overhead:
            self._tread(canvas, far)
        else:
            self._drum(canvas, far, far + self.width)

    def _tread(self, canvas, left):
        radius = min(self.radius, 13) * .9
        box = f'x="{left}" y="{self.x - radius}" width="{self.width}" height="{2 * radius}" rx="2.6"'
        canvas.add(f'<rect {box} fill="url(#carTyre)" stroke="{INK}" stroke-width="1.5"/>')
        if canvas.car.wheels == "knobbly":
            grooves = "".join(f"M{left} {self.x + step * radius / 3}h{self.width}" for step in range(-2, 3))
            canvas.stroke(grooves, INK, 1.1)

    def _drum(self, canvas, far, near):
        camera, (x, y, _) = canvas.camera, self.centre
        rim = [(x + self.radius * math.cos(turn * math.tau / 28), y + self.radius * math.sin(turn * math.tau / 28), 0)
               for turn in range(28, 0, -1)]
        shape, extent = silhouette(Sweep(tuple(rim), (near - far) / 2, z=(near + far) / 2), camera)
        canvas.cover(extent)
        canvas.stroke(shape, INK, camera.outline * 1.6)
        canvas.fill(shape, "url(#carTread)")
        if canvas.car.wheels == "knobbly":
            canvas.stroke("".join(path([camera(a, b, far), camera(a, b, near)], "") for a, b, _ in rim[::2]), INK, .9)
        unit = self.radius / 10
        face = canvas.car.wheels.capitalize() if self.z > 0 else "Inner"
        canvas.add(f'<use href="#carWheel{face}" color="{canvas.colors["trim"]}" fill="{canvas.colors["paint"]}" '
                   f'transform="{camera.plane((x, y, near), (unit, 0, 0), (0, -unit, 0))}"/>')


@dataclass(frozen=True)
class Group:
    """Parts that are drawn together: from the corner in the order given, from above the lowest first."""
    parts: tuple
    centre: tuple
    layer: Layer = Layer.DECK

    def draw(self, canvas):
        for part in sorted(self.parts, key=lambda part: part.centre[1]) if canvas.camera.overhead else self.parts:
            part.draw(canvas)


def pair(part):
    return [part.mirrored(), part]
