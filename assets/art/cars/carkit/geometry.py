"""Cameras, and the one kind of shape that cars are made of: a side profile swept across the car."""

import math
from dataclasses import dataclass
from functools import cache, cached_property
from itertools import groupby, pairwise

ACROSS = (-1, -.8, -.45, 0, .45, .8, 1)
LONGEST_EDGE = 6


@dataclass(frozen=True)
class Camera:
    right: tuple  # how far a step along x, y and z moves on the picture
    down: tuple
    outline: float
    overhead: bool

    def __call__(self, x, y, z):
        return (self.right[0] * x + self.right[1] * y + self.right[2] * z,
                self.down[0] * x + self.down[1] * y + self.down[2] * z)

    def plane(self, origin, first, second):
        """The SVG transform that lays a flat drawing on a plane in space."""
        numbers = (*self(*first), *self(*second), *self(*origin))
        return f"matrix({' '.join(f'{number:.3f}' for number in numbers)})"


ABOVE = Camera((0, 0, 1), (1, 0, 0), outline=1.7, overhead=True)
CORNER = Camera((.9, 0, -.44), (.115, -.96, .235), outline=1.1, overhead=False)


def path(points, close="Z"):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + close


def mix(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def area(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in pairwise([*points, points[0]]))


def subdivided(points, step):
    """A closed outline with no edge longer than `step`, so that it can bend over a surface."""
    result = []
    for start, end in pairwise([*points, points[0]]):
        count = max(1, math.ceil(math.dist(start, end) / step))
        result += [mix(start, end, index / count) for index in range(count)]
    return result


def rounded(corners):
    """The outline through corners given as (x, y, radius)."""
    points = []
    for before, (*corner, radius), after in zip([corners[-1], *corners], corners, [*corners[1:], corners[0]]):
        start, end = (mix(corner, other[:2], min(radius / math.dist(corner, other[:2]), radius / (radius + other[2] + .01)))
                      for other in (before, after))
        steps = 7 if radius > 4 else 3
        shares = [index / steps for index in range(steps + 1)] if radius else [0]
        points += [mix(mix(start, corner, share), mix(corner, end, share), share) for share in shares]
    return subdivided(points, LONGEST_EDGE)


def corners(text):
    """Reads "x,y,radius x,y ..."; a corner without a radius is slightly rounded."""
    return tuple((*map(float, word.split(",")), 1.5)[:3] for word in text.split())


@dataclass(frozen=True)
class Sweep:
    corners: tuple  # from the bottom of the tail, over the top, to the bottom of the nose
    half_width: float
    ends: tuple = (1, 1)  # the share of that width left at the tail and the nose
    taper: float = 3  # 1 narrows evenly towards the ends, more keeps the width longer
    lean: float = 0  # the share of the width lost from the bottom to the top
    bow: float = 0  # how far the middle of each end stands out
    z: float = 0

    @cached_property
    def profile(self):
        return rounded(self.corners)

    @cached_property
    def box(self):
        xs, ys = zip(*self.profile)
        return min(xs), min(ys), max(xs), max(ys)

    def point(self, x, y, across):
        """In space; `across` is -1 on the far flank and 1 on the near one."""
        tail, bottom, nose, top = self.box
        along, up = (2 * x - tail - nose) / (nose - tail), (y - bottom) / (top - bottom)
        width = self.half_width * (1 - (1 - self.ends[along > 0]) * abs(along) ** self.taper) * (1 - self.lean * up)
        edge = across * across
        return x - self.bow * along * edge, y + width * .07 * up * (1 - edge), self.z + width * across

    def _crossings(self, axis, value):
        value = min(max(value, self.box[axis] + .01), self.box[axis + 2] - .01)
        return [mix(a, b, (value - a[axis]) / (b[axis] - a[axis]))[1 - axis]
                for a, b in pairwise([*self.profile, self.profile[0]]) if (a[axis] <= value) != (b[axis] <= value)]

    @cache
    def top(self, x):
        return max(self._crossings(0, x))

    @cache
    def span(self, y):
        """Where the tail and the nose are at a height."""
        xs = self._crossings(1, y)
        return min(xs), max(xs)

    @cached_property
    def crest(self):
        """Behind this x the top falls away too steeply to be seen from the front corner."""
        tail, _, nose, _ = self.box
        steep = [b[0] for a, b in pairwise(self.profile) if b[1] - a[1] > .7 * (b[0] - a[0]) >= 0 and b[0] < (tail + nose) / 2]
        return max(steep, default=tail)


@cache
def near_flank(sweep, camera):
    return path([camera(*sweep.point(x, y, 1)) for x, y in sweep.profile])


@cache
def silhouette(sweep, camera):
    """The path of all that the camera sees of a sweep, and the points that bound it."""
    closed = [*sweep.profile, sweep.profile[0]]
    rails = [[camera(*sweep.point(x, y, across)) for x, y in closed] for across in ACROSS]
    patches = [rails[0], rails[-1]]
    for far, near in pairwise(rails):
        for seen, run in groupby(range(len(closed) - 1), lambda i: area([far[i], far[i + 1], near[i + 1], near[i]]) > 0):
            if seen:
                run = list(run)
                stretch = slice(run[0], run[-1] + 2)
                patches.append(far[stretch] + near[stretch][::-1])
    xs, ys = zip(*(point for rail in rails for point in rail))
    # All wound the same way, the patches fill as one shape.
    shape = "".join(path(patch if area(patch) > 0 else patch[::-1]) for patch in patches)
    return shape, [(min(xs), min(ys)), (max(xs), max(ys))]


@cache
def ridge(sweep, camera, across, start, end):
    """A line along the top, between two shares of the length that the camera sees."""
    tail, nose = sweep.box[0] if camera.overhead else sweep.crest, sweep.box[2]
    xs = [tail + (nose - tail) * (start + (end - start) * step / 24) for step in range(25)]
    return path([camera(*sweep.point(x, sweep.top(x), across)) for x in xs], "")
