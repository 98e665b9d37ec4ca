"""One drawing of one car: its colours, its SVG so far, and the room it takes."""

import colorsys

from .geometry import mix

INK = "#1b1633"
COLORS = {"white": "#ffffff", "cream": "#fff3d0", "yellow": "#ffd42e", "red": "#f0283c", "navy": "#263a9e",
          "wine": "#9c1440", "coal": "#37344f", "chrome": "#cfd8ee", "gold": "#ffc21e", "glass": "#4fb0ec",
          "wood": "#d9944a", "leather": "#a8532c", "canvas": "#ecd9ae", "sky": "#35c8ff", "lamp": "#fff6b8",
          "orange": "#ff8a1e", "green": "#3fd465"}


def channels(color):
    return tuple(int(color[at:at + 2], 16) / 255 for at in (1, 3, 5))


def from_channels(values):
    return "#" + "".join(f"{round(value * 255):02x}" for value in values)


def blend(color, other, share):
    return from_channels(mix(channels(color), channels(other), share))


def lighter(color, share):
    return blend(color, "#fffdf2", share)


def darker(color, share):
    return blend(color, "#1e0f45", share)


def enamel(color):
    """The paint as it looks on a car: never so dark that the outline or the asphalt swallows it."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*channels(color))
    return from_channels(colorsys.hls_to_rgb(hue, max(lightness, .3 + lightness * .3), min(saturation, .92)))


def shade(color):
    """What darkens a paint without muddying it: yellows turn towards red, all others towards night blue."""
    hue, _, saturation = colorsys.rgb_to_hls(*channels(color))
    return "#8c2c00" if .04 < hue < .2 and saturation > .5 else darker(color, .88)


class Canvas:
    def __init__(self, car, camera):
        self.car = car
        self.camera = camera
        self.colors = COLORS | {"paint": enamel(car.paint), "accent": COLORS[car.accent],
                                "trim": COLORS["gold" if "gold" in car.extras else "chrome"]}
        self._elements = []
        self._definitions = {}
        self._extent = []

    def add(self, element):
        self._elements.append(element)

    def fill(self, shape, color, extra=""):
        self.add(f'<path d="{shape}" fill="{self.colors.get(color, color)}" {extra}/>')

    def stroke(self, shape, color, width, opacity=1):
        self.add(f'<path d="{shape}" fill="none" stroke="{self.colors.get(color, color)}" '
                 f'stroke-width="{width:.2f}" opacity="{opacity}"/>')

    def inlay(self, shape, color):
        """A window, a lamp or a vent: filled, with a fine line around it."""
        self.fill(shape, color, f'stroke="{INK}" stroke-width="{self.camera.outline * .62:.2f}"')

    def clip(self, shape):
        """The attribute that keeps an element inside a shape."""
        name = f"clip{len(self._definitions)}"
        self._definitions[name] = f'<clipPath id="{name}"><path d="{shape}"/></clipPath>'
        return f'clip-path="url(#{name})"'

    def cover(self, points, margin=0):
        self._extent += [(x + step, y + step) for x, y in points for step in (-margin, margin)]

    @property
    def bounds(self):
        xs, ys = zip(*self._extent)
        return min(xs), min(ys), max(xs), max(ys)

    @property
    def svg(self):
        return f"<defs>{''.join(self._definitions.values())}</defs>{''.join(self._elements)}"
