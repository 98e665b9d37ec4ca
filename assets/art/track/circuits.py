"""The stages' tracks, read from the game's own table, in picture coordinates (y down)."""

import math
import re

from workshop import ROOT

WIDTH, HEIGHT = 640, 1136
_TABLE = (ROOT / "src/playarea/Circuits.h").read_text()
_STEP = 4  # points between two samples of a centre line
_SMOOTHING = 7  # samples to either side that are averaged


def outline(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


class Circuit:
    """A smooth centre line through a stage's vertices. Places on it are sample numbers."""

    def __init__(self, stage):
        listing = re.search(rf"kStage{stage}Vertices = .*?\}}\);", _TABLE, re.S)[0]
        vertices = [(int(i), int(x), HEIGHT - int(y)) for i, x, y in re.findall(r"\{(\d+), \{(\d+), (\d+)\}\}", listing)]
        rough, self._indices = [], []
        for (a, *start), (b, *end) in zip(vertices, [*vertices[1:], (vertices[-1][0] + 1, *vertices[0][1:])]):
            steps = max(1, round(math.dist(start, end) / _STEP))
            for step in range(steps):
                rough.append([p + (q - p) * step / steps for p, q in zip(start, end)])
                self._indices.append(a + (b - a) * step / steps)
        self.points = self._smoothed(self._smoothed(rough))

        x, y = re.findall(r"\.coinGate = \{(\d+), (\d+)\}", _TABLE)[stage - 1]
        self.gate = min(range(len(self)), key=lambda place: math.dist(self.points[place], (int(x), HEIGHT - int(y))))

    @staticmethod
    def _smoothed(points):
        window = range(-_SMOOTHING, _SMOOTHING + 1)
        return [tuple(sum(points[(i + k) % len(points)][axis] for k in window) / len(window) for axis in (0, 1))
                for i in range(len(points))]

    def __len__(self):
        return len(self.points)

    def between(self, first, last):
        """The places from one path index of the game to another."""
        return [place for place, index in enumerate(self._indices) if first <= index <= last]

    def angle(self, place):
        (x0, y0), (x1, y1) = self.points[(place - 1) % len(self)], self.points[(place + 1) % len(self)]
        return math.atan2(y1 - y0, x1 - x0)

    def at(self, place, aside=0):
        """`aside` is measured to the driver's right."""
        (x, y), angle = self.points[place % len(self)], self.angle(place)
        return x - aside * math.sin(angle), y + aside * math.cos(angle)

    def line(self, places, aside=0):
        return outline(self.at(place, aside) for place in places)

    def frame(self, place, aside=0):
        """A transform whose x axis points the way the cars go."""
        x, y = self.at(place, aside)
        return f"translate({x:.1f} {y:.1f}) rotate({math.degrees(self.angle(place)):.1f})"

    def clearance(self, x, y):
        return min(math.dist(point, (x, y)) for point in self.points)
