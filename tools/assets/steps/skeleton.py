"""The skeletons: each script in assets/skeleton/ becomes a JSON file, an atlas and the atlas's picture."""

import json

from PIL import Image

from drawing import decode, encode, picture, render
from workshop import SOURCES, SourceError, load_script

FOLDER = SOURCES / "skeleton"
CANVAS = 256  # in points; a region is drawn around its middle and then trimmed
GUTTER = 2


def draw_region(workshop, rig, name):
    middle = CANVAS / 2
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS}" height="{CANVAS}">'
           f'<g transform="translate({middle} {middle}) scale({rig.POINTS_PER_UNIT})">{rig.REGIONS[name]}</g></svg>')
    return decode(render(workshop, picture(name, svg, FOLDER)))


def region_boxes(rig, images):
    """Each region's trimmed box. Those that take turns in a slot share one, for a slot has one centre."""
    boxes = {}
    for slot, (_, first) in rig.SLOTS.items():
        turns = {first} | {region for animation in rig.ANIMATIONS.values()
                           for _, region in animation["slots"].get(slot, []) if region}
        drawn = [images[region].getbbox() for region in turns]
        if None in drawn:
            raise SourceError(f"{rig.NAME}: a region of the slot {slot} is empty")
        left, top, right, bottom = zip(*drawn)
        boxes |= dict.fromkeys(sorted(turns), (min(left) - 1, min(top) - 1, max(right) + 1, max(bottom) + 1))
    return boxes


def write_atlas(workshop, rig, images, boxes):
    cuts = {name: images[name].crop(box) for name, box in boxes.items()}
    page = Image.new("RGBA", (sum(cut.width + GUTTER for cut in cuts.values()), max(cut.height for cut in cuts.values())))
    lines, x = [f"{rig.NAME}.png"], 0
    for name, cut in cuts.items():
        page.paste(cut, (x, 0))
        lines.append(f"{name} {x} 0 {cut.width} {cut.height}")
        x += cut.width + GUTTER
    workshop.write(f"{rig.NAME}.png", encode(page))
    workshop.write(f"{rig.NAME}.atlas", "\n".join(lines).encode() + b"\n")


def describe(rig, boxes):
    def points(length):
        return round(length * rig.POINTS_PER_UNIT, 2)

    def bone(name, parent, x, y, rotation):
        return {"name": name, "x": points(x), "y": points(y), "rotation": rotation} | ({"parent": parent} if parent else {})

    def slot(name, joint, region):
        left, top, right, bottom = boxes[region]
        return {"name": name, "bone": joint, "region": region,
                "x": (left + right - CANVAS) / 2, "y": (CANVAS - top - bottom) / 2, "rotation": 0}

    def in_points(tracks):
        return {kind: [[time, *map(points, values)] for time, *values in keys] if kind == "move" else keys
                for kind, keys in tracks.items()}

    return {
        "bounds": [points(length) for length in rig.BOUNDS],
        "bones": [bone(name, *rest) for name, rest in rig.BONES.items()],
        "slots": [slot(name, *rest) for name, rest in rig.SLOTS.items()],
        "animations": [animation | {"name": name,
                                    "bones": {joint: in_points(tracks) for joint, tracks in animation["bones"].items()}}
                       for name, animation in rig.ANIMATIONS.items()],
    }


def build(workshop):
    for path in sorted(FOLDER.glob("*.py")):
        rig = load_script(path)
        images = dict(workshop.each(lambda name, rig=rig: (name, draw_region(workshop, rig, name)), rig.REGIONS))
        boxes = region_boxes(rig, images)
        write_atlas(workshop, rig, images, boxes)
        workshop.write(f"{rig.NAME}.json", json.dumps(describe(rig, boxes)).encode())
