"""Every car of assets/config/cars.txt: from above, in the showcase, and as a silhouette."""

from itertools import combinations

from car_table import read_cars
from carkit.canvas import COLORS
from carkit.extras import EXTRAS
from carkit.liveries import LIVERIES
from carkit.views import BODIES, showcase_and_silhouette, top_view
from workshop import SourceError

WHEELS = {"steel", "star", "spokes", "turbine", "knobbly", "slick", "wire", "whitewall"}
# Cars this many levels apart can meet in the lot, where they are merged by eye.
LEVELS_THAT_MEET = 10


def check(cars):
    for car in cars:
        words = [(car.accent, COLORS), (car.body, BODIES), (car.livery, LIVERIES), (car.wheels, WHEELS)]
        for word, known in words + [(extra, EXTRAS) for extra in car.extras]:
            if word not in known:
                raise SourceError(f"cars.txt: {car.name}: '{word}' is not one of {', '.join(sorted(known))}")
    for lower, higher in combinations(cars, 2):
        meet = lower.stage == higher.stage and higher.level - lower.level <= LEVELS_THAT_MEET
        if meet and (lower.body, lower.livery) == (higher.body, higher.livery):
            raise SourceError(f"cars.txt: {lower.name} and {higher.name} need another body or livery to be told apart")


def pictures():
    cars = read_cars()
    check(cars)
    for car in cars:
        showcase, silhouette = showcase_and_silhouette(car)
        yield f"Stage{car.stage}_TopCar{car.level}.png", top_view(car)
        yield f"Stage{car.stage}_FrontCar{car.level}.png", showcase
        yield f"ShopLockedStage{car.stage}Car{car.level - 1}.png", silhouette
