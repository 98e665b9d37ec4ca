"""The girl's lines: spoken by flite with a lively pitch, then given a lilt in tempo and made brighter. They stay dry:
even a short room smeared the words enough that a speech recogniser lost lines."""

from functools import partial
from typing import NamedTuple

import numpy as np

import packages
from catalogue import VOICE, Sound
from synth import RATE, curve, eased
from workshop import run


class Mood(NamedTuple):
    pitch: int  # hertz
    swing: int  # how far the pitch strays from that
    stretch: float  # above 1 is slower
    lilt: tuple  # the tempo through the line, above 1 faster: a tune for flite's level delivery


CHEERING = Mood(237, 40, 1.3, (1.05, 1.26, 1.2, 1.02))
SORRY = Mood(217, 34, 1.2, (1.18, 1.12, 1.0))
CALLING = Mood(227, 40, 1.15, (1.18, 1.1, 1.2, 1.06))
ASKING = Mood(222, 32, 1.15, (1.14, 1.1, 1.06, 1.1, 1.36))

# Names that differ only in case say the same, so a disk that cannot tell them apart loses nothing.
LINES = {
    CHEERING: {
        "Amazing": "Amazing!",
        "Awesome": "Awesome!",
        "Bravo": "Bravo!",
        "bravo": "Bravo!",
        "Cool": "Cool!",
        "Excellent": "Excellent!",
        "excellent": "Excellent!",
        "Fabulous": "Fabulous!",
        "Fantastic": "Fantastic!",
        "good job": "Good job!",
        "Great": "Great!",
    },
    SORRY: {
        "Aa..aa!!": "Ah, ah!",
        "It's not right": "It's not right.",
        "Its different": "It's different.",
        "Not that one!": "Not that one!",
        "Oops!": "Oops!",
    },
    CALLING: {
        "Come on, Let's play": "Come on, let's play!",
        "Hey! Start playing": "Hey, start playing!",
        "Please come back": "Please come back!",
    },
    ASKING: {
        "Are you sleeping or what_": "Are you sleeping, or what?",
        "Hey, are you there_": "Hey, are you there?",
        "What are you waiting for_": "What are you waiting for?",
    },
}

POLISH = f"gain -12 rate {RATE} highpass 140 bass -10 400 equalizer 2800 1q 4 treble 7 4500"


def trimmed(speech):
    heard = np.flatnonzero(np.abs(speech) > 0.015 * np.abs(speech).max())
    return speech[heard[0]:heard[-1]]


def lilted(speech, speeds):
    """Plays the line at changing `speeds` in overlapping grains, each laid where it best continues the last, so
    that the tempo changes and the pitch and the voice's formants stay as they are."""
    grain, reach = round(0.03 * RATE), round(0.008 * RATE)
    step = grain // 2
    window = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(grain) / grain)  # overlapping by half, they add up to 1
    speed = curve(len(speech) / RATE / np.mean(speeds), *speeds)
    source = np.pad(speech, (reach, grain + 2 * reach))
    out = np.zeros(len(speed) + grain)
    read, last = 0.0, None
    for start in range(0, len(speed), step):
        place = min(round(read), len(speech))
        if last is not None:
            follows = source[last + step + reach:last + step + reach + grain]
            near = source[place:place + grain + 2 * reach]
            place += int(np.argmax(np.correlate(near, follows, "valid")))
        else:
            place += reach
        out[start:start + grain] += window * source[place:place + grain]
        last = place - reach
        read += step * speed[start]
    return out[:len(speed)]


def say(words, mood):
    speech = run(["flite", "-voice", "slt", "--setf", f"int_f0_target_mean={mood.pitch}",
                  "--setf", f"int_f0_target_stddev={mood.swing}", "--setf", f"duration_stretch={mood.stretch}",
                  "-t", words, "-o", "/dev/stdout"], words)
    polished = run(["sox", "-t", "wav", "-", "-t", "f32", "-", *POLISH.split()], words, speech)
    line = lilted(trimmed(np.frombuffer(polished, np.float32)), mood.lilt)
    return eased(line, 0.005, 0.02)


SPEAKER = packages.contents("flite") + packages.contents("libflite1")  # the program, and the voice it speaks with
SOUNDS = [Sound(name, VOICE, partial(say, words, mood), sources=(SPEAKER,), spoken=True)
          for mood, lines in LINES.items() for name, words in lines.items()]
