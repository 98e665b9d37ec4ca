"""Reads assets/config/cars.txt, from which both the configuration and the cars' pictures are made."""

import re
from dataclasses import dataclass
from itertools import product

from workshop import ROOT, SOURCES, SourceError

STAGES = range(1, 4)
LEVELS = range(1, 51)
FLAMES = range(1, 6)


@dataclass(frozen=True)
class Car:
    stage: int
    level: int
    name: str
    flame: int
    paint: str
    accent: str
    body: str
    livery: str
    wheels: str
    extras: tuple


def _paints():
    """By (stage, level): a car is painted in the colour of its streak on the track."""
    colors = re.findall(r"0x([0-9a-f]{6})", (ROOT / "src/playarea/StreakColors.h").read_text())
    return {(stage, level): f"#{color}" for (level, stage), color in zip(product(LEVELS, STAGES), colors, strict=True)}


def _car(line, paints):
    try:
        stage, level, name, flame, accent, body, livery, wheels, extras = re.split(r" {2,}", line.strip())
        place = int(stage), int(level)
        return Car(*place, name, int(flame), paints[place], accent, body, livery, wheels,
                   () if extras == "-" else tuple(extras.split()))
    except (ValueError, KeyError) as error:
        raise SourceError(f"cars.txt: cannot read '{line}': {error}") from error


def read_cars():
    lines = (SOURCES / "config/cars.txt").read_text().splitlines()
    _heading, *rows = [line for line in lines if line.strip() and not line.startswith("#")]
    paints = _paints()
    cars = [_car(row, paints) for row in rows]
    if [(car.stage, car.level) for car in cars] != [(stage, level) for stage in STAGES for level in LEVELS]:
        raise SourceError("cars.txt: every stage needs its levels 1 to 50, in order")
    if len({car.name for car in cars}) != len(cars):
        raise SourceError("cars.txt: two cars share a name")
    if any(car.flame not in FLAMES for car in cars):
        raise SourceError(f"cars.txt: a flame is a number from {FLAMES[0]} to {FLAMES[-1]}")
    return cars
