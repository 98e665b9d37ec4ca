"""Turns samples into an mp3 of a given loudness, its peaks limited, and refuses one that is silent or clipped."""

import tempfile
from pathlib import Path

import numpy as np

from workshop import SourceError, run

RATE = 44100
FULL_SCALE = 32767
CEILING = 10 ** (-1 / 20)
PEAKS = 10 ** (-2 / 20)  # what the limiter lets through: the encoder's ripple stays under the ceiling
REACH = round(0.02 * RATE)  # how soon before a peak the gain starts to fall, and how long after it recovers
INAUDIBLE = 10 ** (-66 / 20)
SILENT = -70  # LUFS
MOMENT = RATE // 5
KILOBITS = 128  # below 64 LAME has no room for the tag that makes a loop gapless


def loudness(samples, whole):
    """In LUFS, near enough: of the `whole`, or else of the loudest moment. One channel plays on both speakers."""
    size = 1 << (len(samples) + MOMENT).bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    ear = squared / (squared + 38 ** 2) * np.sqrt((1500 ** 2 + 2.5 * squared) / (1500 ** 2 + squared))
    # A channel at a time: a track of minutes would otherwise hold several copies of itself, in stereo, at once.
    heard = np.zeros(size)
    for channel in samples.T:
        heard += np.fft.irfft(np.fft.rfft(channel, size) * ear, size) ** 2
    energy = np.cumsum(2 * heard / samples.shape[1])
    power = energy[-1] / len(samples) if whole else (energy[MOMENT:] - energy[:-MOMENT]).max() / MOMENT
    return 10 * np.log10(max(power, 1e-12)) - 0.691


def running_min(values, width):
    """The least of the `width` values that start at each place, in linear time (van Herk's method)."""
    blocks = -(-(len(values) + width) // width)
    rows = np.pad(values, (0, blocks * width - len(values)), constant_values=np.inf).reshape(blocks, width)
    to_block_end = np.minimum.accumulate(rows[:, ::-1], axis=1)[:, ::-1].ravel()
    from_block_start = np.minimum.accumulate(rows, axis=1).ravel()
    return np.minimum(to_block_end[:len(values)], from_block_start[width - 1:width - 1 + len(values)])


def limited(samples, ceiling):
    """Turns the peaks above `ceiling` down smoothly. Each gain is an average of gains that are each low enough
    for every sample within reach, so no sample ends above the ceiling."""
    needed = np.minimum(1, ceiling / np.maximum(np.abs(samples).max(axis=1), 1e-12))
    if needed.min() == 1:
        return samples
    width = 2 * REACH + 1
    lowest = running_min(np.pad(needed, 2 * REACH, constant_values=1), width)  # the nth is about needed[n - REACH]
    sums = np.concatenate([[0], np.cumsum(lowest)])
    gain = (sums[width:width + len(samples)] - sums[:len(samples)]) / width
    return samples * gain[:, None]


def without_silent_end(samples):
    return samples[:np.flatnonzero(np.abs(samples).max(axis=1) > INAUDIBLE)[-1] + 1]


def master(name, samples, level, loops, whole=False):
    """`level` is the loudness of the whole sound when it loops or when `whole`, else of its loudest moment."""
    samples = samples.reshape(len(samples), -1) if len(samples) else np.zeros((1, 1))
    measured = loudness(samples, whole=loops or whole)
    if not measured > SILENT:
        raise SourceError(f"{name}: is silent")
    samples = limited(samples * 10 ** ((level - measured) / 20), PEAKS)
    if not loops:
        samples = without_silent_end(samples)

    with tempfile.TemporaryDirectory() as scratch:
        mp3 = Path(scratch, "sound.mp3")  # LAME writes its tag only into a real file
        run(["lame", "--quiet", "--noreplaygain", "-r", "-s", RATE / 1000, "-m", "j" if samples.shape[1] == 2 else "m",
             "-b", KILOBITS, "--resample", RATE / 1000, "-", mp3],
            name, np.rint(samples.clip(-1, 1) * FULL_SCALE).astype("<i2").tobytes())
        decoded = np.frombuffer(run(["lame", "--quiet", "--decode", "-t", mp3, "-"], name), "<i2") / FULL_SCALE
        if max(np.abs(samples).max(), np.abs(decoded).max()) > CEILING:
            raise SourceError(f"{name}: clips at {level} LUFS; lower its level or soften its peaks")
        return mp3.read_bytes()
