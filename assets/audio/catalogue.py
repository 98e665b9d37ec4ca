"""What the build is told about a sound, and the levels that keep all of them in balance."""

from typing import Callable, NamedTuple

# Loudness in LUFS: a loop's over its whole length, any other sound's over its loudest fifth of a second.
ENGINE = -33
PATTER = -25  # heard all the time, without the player doing anything
TOUCH = -22
MUSIC = -21
EVENT = -18
VOICE = -18
REWARD = -15


class Sound(NamedTuple):
    name: str  # of the file, without ".mp3"
    level: float
    make: Callable  # returns samples: one column, or two for stereo
    loops: bool = False
    sources: tuple = ()  # what it is made from besides the scripts


class Catalogue(list):
    def add(self, *names, level, loops=False):
        """Lists the decorated recipe under each of `names`."""
        def listed(recipe):
            self.extend(Sound(name, level, recipe, loops) for name in names)
            return recipe
        return listed
