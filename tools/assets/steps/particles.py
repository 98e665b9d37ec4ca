"""The particle files, from the TOML tables in assets/particles/."""

import plistlib
import tomllib

from workshop import SOURCES, SourceError


def build(workshop):
    for path in sorted((SOURCES / "particles").glob("*.toml")):
        try:
            systems = tomllib.loads(path.read_text())
        except tomllib.TOMLDecodeError as error:
            raise SourceError(f"{path.name}: {error}") from error
        for name, system in systems.items():
            workshop.write(f"{name}.plist", plistlib.dumps(system))
