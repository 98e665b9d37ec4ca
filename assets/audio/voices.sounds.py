"""The girl's lines: spoken by flite with a lively pitch, then made younger and brighter."""

from functools import partial
from typing import NamedTuple

import numpy as np

from catalogue import VOICE, Sound
from synth import RATE, eased, room
from workshop import run


class Mood(NamedTuple):
    pitch: int  # hertz
    swing: int  # how far the pitch strays from that
    stretch: float  # above 1 is slower


CHEERING = Mood(235, 46, 1.22)
SORRY = Mood(205, 34, 1.2)
CALLING = Mood(220, 40, 1.15)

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
        "Are you sleeping or what_": "Are you sleeping, or what?",
        "Come on, Let's play": "Come on, let's play!",
        "Hey! Start playing": "Hey, start playing!",
        "Hey, are you there_": "Hey, are you there?",
        "Please come back": "Please come back!",
        "What are you waiting for_": "What are you waiting for?",
    },
}

TRIM = "silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse"
POLISH = f"gain -9 speed 1.12 rate {RATE} highpass 150 equalizer 3200 1q 5 treble 4 6000"


def say(words, mood):
    speech = run(["flite", "-voice", "slt", "--setf", f"int_f0_target_mean={mood.pitch}",
                  "--setf", f"int_f0_target_stddev={mood.swing}", "--setf", f"duration_stretch={mood.stretch}",
                  "-t", words, "-o", "/dev/stdout"], words)
    polished = run(["sox", "-t", "wav", "-", "-t", "f32", "-", *TRIM.split(), *POLISH.split()], words, speech)
    return room(eased(np.frombuffer(polished, np.float32), 0.005, 0.02), 0.3, 0.1)


SOUNDS = [Sound(name, VOICE, partial(say, words, mood)) for mood, lines in LINES.items() for name, words in lines.items()]
