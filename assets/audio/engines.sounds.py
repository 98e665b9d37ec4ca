"""The engine loops. Everything in one goes round a whole number of times in its length, so it has no seam."""

import numpy as np

from catalogue import ENGINE, Catalogue
from synth import noise, tone, wobble

SOUNDS = Catalogue()
SECONDS = 8


def engine(pitch, surges, harmonics):
    """`pitch` is in whole hertz; the revs rise and fall `surges` times a loop. A phone's speaker plays little
    below 300 Hz, so the engine is heard by its upper harmonics and by the bark of each firing in the exhaust:
    the ear hears the low pitch in them."""
    firing = pitch * wobble(SECONDS, surges / SECONDS, 0.035)
    putter = 1 + 0.35 * tone(firing / 4)
    pulses = (0.5 + 0.5 * tone(firing)) ** 4
    rasp = pulses / np.sqrt(np.mean(pulses ** 2)) * noise(SECONDS, 500, 3500)
    return putter * (tone(firing, harmonics) + 0.3 * noise(SECONDS, 120, 600) + rasp)


def from_a_quiet_moment(loop):
    """The encoder hears silence beyond both ends, and blurs them least where the wave is near it."""
    return np.roll(loop, -np.convolve(loop ** 2, np.ones(48), "valid").argmin() - 24)


@SOUNDS.add("car run on main track", level=ENGINE, loops=True)
def cruising():
    harmonics = (0.4, 0.6, 0.6, 0.55, 0.45, 0.4, 0.4, 0.45, 0.5, 0.5, 0.45, 0.35, 0.25, 0.15, 0.08)
    return from_a_quiet_moment(engine(65, 2, harmonics) + 0.15 * noise(SECONDS, 250, 1100))


@SOUNDS.add("car run on selling track", level=ENGINE + 1, loops=True)
def racing():
    near = engine(98, 3, (0.45, 0.6, 0.55, 0.5, 0.45, 0.45, 0.45, 0.4, 0.3, 0.2, 0.1)) * wobble(SECONDS, 2 / SECONDS, 0.3)
    far = engine(131, 2, (0.6, 0.5, 0.3, 0.15)) * wobble(SECONDS, 1 / SECONDS, -0.5)
    return from_a_quiet_moment(near + 0.6 * far + 0.2 * noise(SECONDS, 400, 1600))
