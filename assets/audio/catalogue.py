"""What the build is told about a sound, and the levels that keep all of them in balance."""

from typing import Callable, NamedTuple

# Loudness in LUFS: a loop's or a spoken line's over its whole length, any other sound's over its loudest fifth of
# a second. The girl's lines stand 10 dB over the music, so that a word carries over its loudest bars too; the
# engine's limiter keeps the busiest moments from clipping.
ENGINE = -27
PATTER = -19  # heard all the time, without the player doing anything
TOUCH = -16
MUSIC = -20
EVENT = -12
VOICE = -10
REWARD = -9


class Sound(NamedTuple):
    name: str  # of the file, without ".mp3"
    level: float
    make: Callable  # returns samples: one column, or two for stereo
    loops: bool = False
    sources: tuple = ()  # what it is made from besides the scripts
    spoken: bool = False  # speech from end to end, so measured over its whole length as a loop is


class Catalogue(list):
    def add(self, *names, level, loops=False):
        """Lists the decorated recipe under each of `names`."""
        def listed(recipe):
            self.extend(Sound(name, level, recipe, loops) for name in names)
            return recipe
        return listed
