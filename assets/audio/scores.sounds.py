"""The music and the jingles: ABC scores played on a General MIDI sound font. A score's title is its sound's name."""

import re
import tempfile
from functools import partial
from pathlib import Path

import numpy as np

import packages
from catalogue import MUSIC, REWARD, Sound
from synth import RATE
from workshop import SourceError, run

FOLDER = Path(__file__).parent
SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Full.sf3")  # docs/assets.md says why this bank
SOUND_FONT_PACKAGE = "musescore-general-soundfont"
BEATS_IN_A_PART = 8 * 4
HALL = {"room-size": 0.6, "damp": 0.4, "width": 0.9, "level": 0.6}


def field(score, letter):
    found = re.search(rf"^{letter}:(.+)$", score.read_text(), re.MULTILINE)
    if not found:
        raise SourceError(f"{score.name}: has no {letter}: line")
    return found[1].strip()


def perform(score):
    if not SOUND_FONT.exists():
        raise SourceError(f"{score.name}: needs {SOUND_FONT}")
    with tempfile.TemporaryDirectory() as scratch:
        midi, samples = Path(scratch, "score.mid"), Path(scratch, "score.raw")
        # abc2midi reports a bar of the wrong length, and worse, without failing.
        report = run(["abc2midi", score, "-o", midi], score.name).decode()
        if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
            raise SourceError(f"{score.name}: {complaint[0]}")
        run(["fluidsynth", "-niq", "-r", RATE, "-T", "raw", "-O", "float", "-F", samples,
             *(f"-osynth.reverb.{name}={value}" for name, value in HALL.items()), SOUND_FONT, midi], score.name)
        return np.fromfile(samples, np.float32).reshape(-1, 2).astype(float)


def perform_loop(score):
    """What rings on after the last bar is laid over the first."""
    beats_a_minute = int(field(score, "Q").partition("=")[2])
    length = round(len(field(score, "P")) * BEATS_IN_A_PART * 60 / beats_a_minute * RATE)
    loop, tail = np.split(perform(score), [length])
    if not 0 < len(tail) < 10 * RATE:
        raise SourceError(f"{score.name}: each part must be eight bars of four beats")
    loop[:len(tail)] += tail
    return loop


def scores(folder, level, play, loops):
    bank = packages.contents(SOUND_FONT_PACKAGE)
    return [Sound(field(score, "T"), level, partial(play, score), loops, (score.read_bytes(), bank))
            for score in sorted((FOLDER / folder).glob("*.abc"))]


SOUNDS = scores("music", MUSIC, perform_loop, loops=True) + scores("jingles", REWARD, perform, loops=False)
