"""Duvessa as she stands on the HUD: her bones, the parts on them and her three animations.

Lengths are in the units of her drawing (assets/art/mascot.parts.svg), but with y pointing up.
"""

NAME = "Duvessa Girl"
POINTS_PER_UNIT = 0.46
BOUNDS = (-170, 0, 340, 400)

# What each region shows, as SVG around the joint it turns about.
REGIONS = {
    "shadow": '<ellipse rx="100" ry="18" fill="#05030f" opacity=".35"/>',
    "leftLeg": '<use href="#mascotLeg" transform="scale(-1 1)"/>',
    "rightLeg": '<use href="#mascotLeg"/>',
    "torso": '<use href="#mascotTorso"/>',
    "arm": '<use href="#mascotArm"/>',
    "wrench": '<use href="#mascotWrench"/>',
    "leftTail": '<use href="#mascotTail" transform="scale(-1 1)"/>',
    "rightTail": '<use href="#mascotTail"/>',
    "head": '<use href="#mascotHead"/>',
    "eyes": '<use href="#mascotEyes"/>',
    "eyesShut": '<use href="#mascotEyesShut"/>',
    "eyesHappy": '<use href="#mascotEyesHappy"/>',
    "smile": '<use href="#mascotSmile"/>',
    "laugh": '<use href="#mascotLaugh"/>',
}

# name: parent, x, y, rotation
BONES = {
    "root": (None, 0, 0, 0),
    "ground": ("root", 0, 2, 0),
    "hips": ("root", 0, 93, 0),
    "leftLeg": ("hips", -27, 0, 0),
    "rightLeg": ("hips", 27, 0, 0),
    "torso": ("hips", 0, 0, 0),
    "wrenchArm": ("torso", -44, 62, -62),
    "wrench": ("wrenchArm", 0, -70, 92),
    "freeArm": ("torso", 44, 62, 28),
    "head": ("torso", 0, 84, 0),
    "leftTail": ("head", -92, 118, 0),
    "rightTail": ("head", 92, 118, 0),
}

# Back to front. name: bone, region
SLOTS = {
    "shadow": ("ground", "shadow"),
    "leftTail": ("leftTail", "leftTail"),
    "rightTail": ("rightTail", "rightTail"),
    "leftLeg": ("leftLeg", "leftLeg"),
    "rightLeg": ("rightLeg", "rightLeg"),
    "torso": ("torso", "torso"),
    "head": ("head", "head"),
    "eyes": ("head", "eyes"),
    "mouth": ("head", "smile"),
    "freeArm": ("freeArm", "arm"),
    "wrench": ("wrench", "wrench"),
    "wrenchArm": ("wrenchArm", "arm"),
}


def evenly(duration, *values):
    """Keys spread evenly over an animation; a value is a number or a pair."""
    step = duration / (len(values) - 1)
    return [[round(i * step, 3), *(value if isinstance(value, tuple) else [value])] for i, value in enumerate(values)]


def swaying(duration, eyes, **more):
    """She breathes and rocks from side to side; her pigtails follow a beat late."""
    bones = {
        "torso": {"rotate": evenly(duration, 0, 2.5, -2.5, 0),
                  "scale": evenly(duration, (1, 1), (0.99, 1.035), (1, 1), (0.99, 1.035), (1, 1))},
        "head": {"rotate": evenly(duration, 0, 4, -4, 0)},
        "leftTail": {"rotate": evenly(duration, 0, -9, 7, -5, 0)},
        "rightTail": {"rotate": evenly(duration, 0, -7, 9, -3, 0)},
        "wrenchArm": {"rotate": evenly(duration, 0, -9, 4, 0)},
        "freeArm": {"rotate": evenly(duration, 0, 8, -3, 0)},
    }
    return {"duration": duration, "bones": bones | more, "slots": {"eyes": eyes, "mouth": [[0, "smile"]]}}


def cheering(duration):
    """Two hops, each after a crouch, with her arms thrown up."""
    rest, crouch, stretch = (1, 1), (1.08, 0.9), (0.96, 1.05)
    return {
        "duration": duration,
        "bones": {
            "root": {"scale": evenly(duration, rest, crouch, stretch, crouch, stretch, crouch, rest, rest)},
            "ground": {"scale": evenly(duration, rest, rest, (0.7, 0.7), rest, (0.7, 0.7), rest, rest, rest)},
            "hips": {"move": evenly(duration, *((0, y) for y in (0, 0, 36, 0, 36, 0, 0, 0)))},
            "leftLeg": {"rotate": evenly(duration, 0, 0, -22, 0, -22, 0, 0, 0)},
            "rightLeg": {"rotate": evenly(duration, 0, 0, 22, 0, 22, 0, 0, 0)},
            "head": {"rotate": evenly(duration, 0, 0, 7, 0, -7, 0, 3, 0)},
            "leftTail": {"rotate": evenly(duration, 0, -10, 12, -38, 12, -38, 8, 0)},
            "rightTail": {"rotate": evenly(duration, 0, 10, -12, 38, -12, 38, -8, 0)},
            "wrenchArm": {"rotate": evenly(duration, 0, 16, -52, -20, -52, -20, 6, 0)},
            "wrench": {"rotate": evenly(duration, 0, 0, 50, 15, 50, 15, 0, 0)},
            "freeArm": {"rotate": evenly(duration, 0, -8, 92, 55, 92, 55, -6, 0)},
        },
        "slots": {"eyes": [[0, "eyes"], [0.2, "eyesHappy"], [duration - 0.3, "eyes"]],
                  "mouth": [[0, "smile"], [0.2, "laugh"], [duration - 0.15, "smile"]]},
    }


BLINKS = [[0, "eyes"], [0.5, "eyesShut"], [0.62, "eyes"], [1.9, "eyesShut"], [2.0, "eyes"], [2.15, "eyesShut"],
          [2.25, "eyes"]]

ANIMATIONS = {
    "Happy": cheering(1.6),
    "Idle": swaying(2.6, [[0, "eyes"]]),
    "Idle_EB": swaying(2.6, BLINKS, wrench={"rotate": evenly(2.6, 0, 0, 28, -6, 28, -6, 0, 0)}),
}
