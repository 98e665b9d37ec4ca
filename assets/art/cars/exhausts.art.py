"""The exhaust flames, hotter for better cars. The lower third of each lies under the car's tail."""

from car_table import FLAMES

# The outer and inner colour, the length, and where across the tail the flames come out.
LOOKS = [("#ff8a1e", "#ffe878", .85, [0]),
         ("#ff5a1e", "#ffd42e", .9, [-9, 9]),
         ("#2e9bff", "#9af0ff", .95, [-10, 10]),
         ("#c04bff", "#ffb0f4", 1, [-11, 11]),
         ("#ffb01e", "#fff3a8", 1, [-13, 13, 0])]
TONGUE = "M0 0C-9-6-9-20-5-31L-3-26Q-3-37 1-46Q2-36 4-30L6-34C9-20 9-6 0 0Z"


def _flame(outer, inner, length, x):
    layers = "".join(f'<path d="{TONGUE}" fill="{color}" transform="scale({width} {height})"/>'
                     for color, width, height in ((outer, 1, 1), (inner, .66, .8), ("#fff", .34, .58)))
    return f'<g transform="translate({x} 51) scale(1 {length})">{layers}</g>'


def pictures():
    for number, (outer, inner, length, pipes) in zip(FLAMES, LOOKS, strict=True):
        flames = "".join(_flame(outer, inner, length, 25 + x) for x in pipes)
        yield (f"Stage1_CarParkingCarExhaust{number}.png",
               f'<svg xmlns="http://www.w3.org/2000/svg" width="50" height="52" data-density="1.5" data-use="both">{flames}</svg>')
