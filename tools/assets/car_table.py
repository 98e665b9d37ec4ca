"""Reads assets/config/cars.txt, from which both the configuration and the cars' pictures are made."""

import re
from dataclasses import dataclass

from workshop import SOURCES, SourceError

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


def _car(line):
    try:
        stage, level, name, flame, paint, accent, body, livery, wheels, extras = re.split(r" {2,}", line.strip())
        return Car(int(stage), int(level), name, int(flame), f"#{paint}", accent, body, livery, wheels,
                   () if extras == "-" else tuple(extras.split()))
    except ValueError as error:
        raise SourceError(f"cars.txt: cannot read '{line}': {error}") from error


def read_cars():
    lines = (SOURCES / "config/cars.txt").read_text().splitlines()
    _heading, *rows = [line for line in lines if line.strip() and not line.startswith("#")]
    cars = [_car(row) for row in rows]
    if [(car.stage, car.level) for car in cars] != [(stage, level) for stage in STAGES for level in LEVELS]:
        raise SourceError("cars.txt: every stage needs its levels 1 to 50, in order")
    if len({car.name for car in cars}) != len(cars):
        raise SourceError("cars.txt: two cars share a name")
    if any(car.flame not in FLAMES for car in cars):
        raise SourceError(f"cars.txt: a flame is a number from {FLAMES[0]} to {FLAMES[-1]}")
    return cars
