"""The game's configuration, from the table of cars and the curves of assets/config/economy.toml."""

import math
import plistlib
import re
import tomllib
from itertools import pairwise

from car_table import LEVELS, STAGES, read_cars
from workshop import ROOT, SOURCES, SourceError

# The most that a point of score can earn in a second: ten lanes, all nine tracks bought after the car
# (they compound), the gate's double pay, double coins and the rainbow, each time the gate is ready again.
TRACK_FACTORS = (1.1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.4, 2.6)
BEST_YIELD = 10 * math.prod(TRACK_FACTORS) * 2 * 2 * 2 / 1.3
THREE_DAYS = 3 * 24 * 60 * 60
LAST_COIN_ACHIEVEMENT = 171_780_000_000_000_000
STARTING_COINS = 500
STEEPEST_GROWTH = 2.5
# The frames after a pay in which the gate ignores a car, and one more, as the game's actions round.
GATE_REARM_FRAMES = 1.3 * 60 + 1
CIRCUITS = (ROOT / "src/playarea/Circuits.h").read_text()


def lap_points(stage):
    listing = re.search(rf"kStage{stage}Vertices = .*?\}}\);", CIRCUITS, re.S)[0]
    return int(re.findall(r"\{(\d+), \{", listing)[-1]) + 1


def speed_loss(stage):
    circuit = CIRCUITS.split("Circuit{")[stage]
    found = re.search(r"\.carSpeedLoss = (\d+)", circuit)
    return int(found[1]) if found else 0


def frames_of_a_doubled_lap(stage, speed):
    return math.ceil(lap_points(stage) / (2 * (speed - speed_loss(stage))))


def on_curve(curve, level):
    for (low, start), (high, end) in pairwise(sorted((int(at), value) for at, value in curve.items())):
        if low <= level <= high:
            return start * (end / start) ** ((level - low) / (high - low))
    raise SourceError(f"economy.toml: a curve does not reach level {level}")


def tidy(amount):
    """To three significant digits."""
    return round(float(f"{amount:.3g}"))


def entry(car, economy):
    stage = economy["stages"][str(car.stage)]
    return {
        "Name": car.name,
        "Price": tidy(on_curve(economy["price"], car.level) * on_curve(stage["price_factor"], car.level)),
        "Score": tidy(on_curve(economy["score"], car.level)),
        "Speed": round(on_curve(stage["speed"], car.level)),
        "CarLight": car.flame,
        "EarningPercentage": 100 * car.level // LEVELS[-1],
    }


def check(stage, entries):
    best_earnings = entries[-1]["Score"] * BEST_YIELD * THREE_DAYS
    rules = {
        "speeds must be above 2 and at most 100": all(2 < car["Speed"] <= 100 for car in entries),
        "a lap at twice a speed must outlast the coin gate's rest": all(
            frames_of_a_doubled_lap(stage, car["Speed"]) > GATE_REARM_FRAMES for car in entries),
        "prices and scores must grow, and smoothly": all(
            lower[key] < higher[key] <= lower[key] * STEEPEST_GROWTH
            for lower, higher in pairwise(entries) for key in ("Price", "Score")),
        "the starting coins must buy the first car": entries[0]["Price"] <= STARTING_COINS,
        "three days of the best earnings must fit 64 bits": best_earnings < 2**64,
        "three days of the best earnings must reach the last achievement": best_earnings >= LAST_COIN_ACHIEVEMENT,
    }
    for rule, holds in rules.items():
        if not holds:
            raise SourceError(f"economy.toml: stage {stage}: {rule}")


def build(workshop):
    economy = tomllib.loads((SOURCES / "config/economy.toml").read_text())
    cars = read_cars()
    root = {}
    for stage in STAGES:
        entries = {f"Car{car.level}": entry(car, economy) for car in cars if car.stage == stage}
        check(stage, list(entries.values()))
        root[f"CarPlayArea{stage}"] = entries
    workshop.write("DuvessaConfig.plist", plistlib.dumps(root, sort_keys=False))
