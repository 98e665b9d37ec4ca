"""A body under construction: a hull on wheels, and the usual things to put on it."""

from .details import arches, door, hollow, windows
from .geometry import Sweep, corners
from .liveries import livery
from .parts import Group, Layer, Ornament, Rod, Solid, Wheel, block, pair, solid


def axles(rear, front, radius, z=26, width=7):
    return [Wheel(rear, radius, z, width), Wheel(front, radius, z, width)]


class Body:
    def __init__(self, profile, half_width, wheels, *fittings, ends=(.84, .8), bow=3, **shape):
        self.hull = Sweep(corners(profile), half_width, ends, bow=bow, **shape)
        self.tail, self.floor, self.nose, _ = self.hull.box
        self.wheels = wheels
        self.parts = []
        self.seats = (self.tail, self.tail)  # the stretch between the boot and the bonnet
        self.roof = None  # where a thing on the roof stands, as (x, y)
        self.has_wing = False
        self._fittings = [arches([wheel for wheel in wheels if wheel.z - wheel.width < half_width - 2]), *fittings]

    @property
    def hides_far_wheels(self):
        return self.hull.half_width > 21 and self.floor < 9

    def add(self, *parts):
        self.parts += parts
        return self

    def assembled(self):
        rear, front = self.seats
        panels = (livery("boot", self.tail, rear), livery("bonnet", front, self.nose),
                  livery("flank", self.wheels[0].x + self.wheels[0].radius, self.wheels[-1].x - self.wheels[-1].radius))
        return [Solid(self.hull, "paint", Layer.HULL, panels, tuple(self._fittings)), *self.wheels, *self.parts]

    def cabin(self, xs, height, radii=(6, 6), pillars=(), color="paint", blind_until=None, width=.88, ends=(.9, .92)):
        """`xs` are the foot and the top of the rear window, then the top and the foot of the windscreen."""
        rear, roof_rear, roof_front, front = xs
        feet = [(x, self.hull.top(x), 0) for x in (front, (front + rear) / 2, rear)]
        sweep = Sweep((feet[2], (roof_rear, height, radii[0]), (roof_front, height, radii[1]), *feet[:2]),
                      self.hull.half_width * width, ends, lean=.2, bow=2.5)
        sill = max(y for _, y, _ in feet)
        roof = sweep.span(sweep.box[3] - 2)
        self.add(Solid(sweep, color, Layer.DECK, (livery("roof", *roof),), (windows(sill, pillars, blind_until),)))
        self.seats, self.roof = (rear, front), (sum(roof) / 2, sweep.box[3] + 1)
        return self

    def canopy(self, rear, front, height, half_width):
        """A racer's glass bubble."""
        middle = (rear + front) / 2
        profile = f"{rear},{self.hull.top(rear)},0 {middle - 8},{height},12 {middle + 5},{height},12 {front},{self.hull.top(front)},0"
        self.seats, self.roof = (rear, front), (middle - 2, height)
        return self.add(solid(profile, half_width, "glass", ends=(.5, .6), taper=2, lean=.3, bow=3))

    def cockpit(self, rear, front, seats=(0,), screen=7, driver=None):
        """Open to the sky, with rows of leather seats at `seats` from its rear, or one driver."""
        half, deck = self.hull.half_width * .76, self.hull.top(front)
        self._fittings.append(hollow(rear, front, half))
        self.seats, self.roof = (rear, front + 3), ((rear + front) / 2, deck + 10)
        if driver:
            self.add(Ornament("Helmet", ((rear + front) / 2 - 1, deck + 5, 0), 7.5, driver, Layer.DECK))
        for x in () if driver else (rear + row for row in seats):
            for z in (-half / 2, half / 2):
                self.add(solid(f"{x + 1},{deck - 1} {x - 1},{deck + 8},3 {x + 5},{deck + 8},3 {x + 7},{deck + 1} {x + 13},{deck + 1} {x + 13},{deck - 1}",
                               half * .4, "leather", z=z))
        if screen:
            self.add(solid(f"{front},{deck},0 {front - 4},{deck + screen},1 {front - 2.5},{deck + screen},1 {front + 4},{deck},0",
                           half * 1.08, "glass", lean=.12, bow=1))
        return self

    def doors(self, *edges):
        self._fittings += [door(tail, nose) for tail, nose in zip(edges, edges[1:])]
        return self

    def mirrors(self):
        x = self.seats[1] - 7
        y = self.hull.top(x)
        return self.add(block(x - 1.5, y, x + 2, y + 4, 2.4, "paint", Layer.SILL, z=self.hull.half_width + 1.5))

    def bumper(self, color="trim"):
        half = self.hull.half_width * self.hull.ends[1] + 1
        bend = [(self.nose + .6 - 4 * (step / 3) ** 2, self.floor + 1.8, half * step / 3) for step in range(-3, 4)]
        return self.add(Rod(tuple(bend), 3.2, color, Layer.ROOF))

    def splitter(self, half_width=22, color="coal"):
        return self.add(block(self.nose - 14, self.floor - 1.5, self.nose + 2, self.floor + 1, half_width, color, Layer.TAIL, bow=2))

    def wing(self, rise, half_width, color="accent", chord=11):
        """A car has one wing at most: the first it is given."""
        if self.has_wing:
            return self
        self.has_wing = True
        x = self.tail - 1
        deck = self.hull.top(x + 7)
        y = deck + rise
        struts = pair(Rod(((x + 7, deck, self.hull.half_width * .4), (x + 4, y - .1, self.hull.half_width * .4)), 1.8, "coal"))
        blade = solid(f"{x},{y + 1} {x},{y + 3.4} {x + chord},{y + 1.4} {x + chord},{y - .6}", half_width, color)
        plate = solid(f"{x},{y - 2} {x - 1.5},{y + 5.5} {x + chord},{y + 3.5},3 {x + chord + 1.5},{y - 2}", .9, z=half_width)
        return self.add(Group((*struts, plate.mirrored(), blade, plate), blade.centre))

    def fenders(self, color="paint", tail=9, board=True):
        """Vintage wings over the wheels, each flowing back `tail` behind its wheel, and a running board."""
        for wheel in self.wheels:
            x, radius = wheel.x, wheel.radius
            top = 2 * radius + 4.5
            profile = f"{x - radius - tail},6 {x - radius + 1},{top},13 {x + radius + 3},{top},12 {x + radius + 4},7"
            self.add(solid(profile, wheel.width / 2 + 1.8, color, Layer.FENDER, fittings=[arches([wheel])],
                           z=wheel.z - wheel.width / 2 - 1.6, ends=(.45, .7), taper=2.5, bow=1.5))
        if board:
            rear, front = self.wheels
            self.add(block(rear.x + rear.radius, 6, front.x - front.radius, 8.5, 4, "coal", Layer.FENDER, z=rear.z - 5.5))
        else:
            self.add(*(block(wheel.x - 7, 9, wheel.x + 7, 13, wheel.z - 5, color, Layer.TAIL) for wheel in self.wheels))
        return self

    def lanterns(self, y, z, radius=4.6):
        return self.add(Ornament("Lamp", (self.nose - 5, y, z), radius, "trim", Layer.SILL))

    def suspension(self):
        for wheel in self.wheels:
            for reach in (-6, 6):
                self.add(Rod(((wheel.x + reach, self.floor + 5, self.hull.half_width * .6), (wheel.x, wheel.radius, wheel.z - wheel.width)),
                             1.4, "trim", Layer.FENDER))
        return self

    def engine(self, x, color="trim"):
        """A bare engine with three intakes."""
        deck = self.hull.top(x)
        intakes = [Ornament("Intake", (x + 6.5, deck + 7.5, z), 2.5, "red") for z in (-4.6, 0, 4.6)]
        parts = (block(x - 7, deck - 1, x + 6, deck + 5, 8.5, "coal"),
                 solid(f"{x - 6},{deck + 4.5} {x - 4},{deck + 10},4 {x + 6},{deck + 10.5} {x + 6},{deck + 4.5}", 7, color), *intakes)
        return self.add(Group(parts, (x, deck + 10, 0)))
