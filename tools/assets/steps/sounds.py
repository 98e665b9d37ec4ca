"""The sounds: each entry of `SOUNDS` in a script assets/audio/*.sounds.py becomes an mp3."""

from pathlib import Path

import mastering
from workshop import SOURCES, load_script

FOLDER = SOURCES / "audio"


def build(workshop):
    scripts = sorted(FOLDER.glob("*.sounds.py"))
    kit = [path.read_bytes() for path in [Path(mastering.__file__), *sorted(set(FOLDER.glob("*.py")) - set(scripts))]]

    def make(job):
        script, sound = job
        name = f"{sound.name}.mp3"
        return name, workshop.cached([name, script.read_bytes(), *sound.sources, *kit], lambda: mastering.master(
            name, sound.make(), sound.level, sound.loops, whole=sound.spoken))

    for name, data in workshop.each(make, [(script, sound) for script in scripts for sound in load_script(script).SOUNDS]):
        workshop.write(name, data)
