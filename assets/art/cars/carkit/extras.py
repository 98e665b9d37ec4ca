"""What the table's last column adds to a body. "gold" and "glow" only change how the car is painted."""

from .details import grille, hollow
from .parts import Group, Layer, Ornament, Rod, block, pair, solid


def _bonnet(body):
    x = (body.seats[1] + body.nose) / 2 - 2
    return x, body.hull.top(x)


def wing(body):
    body.wing(7, max(body.hull.half_width - 2, 18), "coal", chord=9)


def bigwing(body):
    body.wing(15, 27, chord=12)


def scoop(body):
    x, y = _bonnet(body)
    body.add(solid(f"{x - 9},{y + .5},0 {x},{y + 5},5 {x + 6},{y + 4.5},1 {x + 6},{y - 1},0", 7, "coal",
                   ends=(.6, 1), fittings=[grille(5, y, y + 3.4)]))


def blower(body):
    body.engine(_bonnet(body)[0])


def rack(body):
    x, y = body.roof
    cases = (block(x - 15, y, x - 1, y + 7, 11, "leather", fittings=[hollow(x - 9.5, x - 6.5, 11, "gold")]),
             block(x + 1, y, x + 12, y + 5, 8, "sky", fittings=[hollow(x + 5, x + 8, 8, "white")]))
    far, near = pair(Rod(((x - 18, y - 1, 13), (x - 17, y + 2, 13), (x + 15, y + 2, 13), (x + 16, y - 1, 13)), 1.5, "trim"))
    body.add(Group((far, *cases, near), (x, y, 0), Layer.ROOF))


def surfboard(body):
    x, y = body.roof
    body.add(block(x - 32, y + 1, x + 32, y + 3.5, 8, "orange", Layer.ROOF, ends=(.4, .1), taper=2.6,
                   details=[hollow(x - 32, x + 32, 1.8, "white")]))


def sign(body):
    x, y = body.roof
    body.add(block(x - 3.5, y - 1, x + 3.5, y + 6, 9, "yellow", Layer.ROOF, lean=.15))


def beacon(body):
    x, y = body.roof
    body.add(*(block(x + 1, y - 1, x + 8, y + 4, 6, color, Layer.ROOF, radius=2.5, z=z) for color, z in (("sky", -6.5), ("red", 6.5))))


def spots(body):
    x, y = body.roof
    body.add(*(Ornament("Lamp", (x + 9, y + 2, z), 3.5, "coal") for z in (-10.5, -3.5, 3.5, 10.5)))


def pipes(body):
    rear, front = body.wheels
    z, y = body.hull.half_width + 2, body.floor + 2
    start, end = front.x - front.radius - 4, rear.x + rear.radius + 5
    for step in range(3):
        x = start - step * 5
        body.add(Rod(((x, y + 10, z - 3), (x - 1, y + 8, z), (x - 5, y + 1, z)), 2.1, "trim", Layer.SILL))
    body.add(Rod(((start - 5, y, z + .5), (end, y, z + .5)), 3.2, "trim", Layer.SILL))


def jets(body):
    x = body.tail
    y = body.hull.top(x + 12)
    profile = f"{x - 4},{y + 2},1 {x - 4},{y + 8},1 {x + 4},{y + 10},5 {x + 19},{y + 9},5 {x + 19},{y},5 {x + 4},{y},5"
    jet = solid(profile, 5, "trim", z=max(body.hull.half_width - 5, 13), ends=(.7, .8),
                details=[hollow(x + 5, x + 10, 5, "red")], fittings=[grille(3.6, y + 2, y + 7.4, radius=3)])
    fire = Ornament("Fire", (x - 9, y + 5, jet.sweep.z), 7, "sky", Layer.TAIL, seen_from_above=False)
    body.add(*pair(fire), jet.mirrored(), Group((jet,), jet.centre, Layer.ROOF))


def fins(body):
    x = body.tail + 2
    y = body.hull.top(x + 12)
    body.add(*pair(solid(f"{x + 2},{y - 1},0 {x - 2},{y + 14},1 {x + 4},{y + 13},3 {x + 24},{y},0", 1.6, "accent", z=body.hull.half_width * .42)))


def spare(body):
    body.add(block(body.tail - 6, body.floor + 3, body.tail + 3, body.floor + 24, 11, "coal", Layer.TAIL, radius=4, bow=1.5))


def trunk(body):
    x = body.tail
    body.add(block(x - 6, body.floor + 5, x + 6, body.floor + 22, 14, "leather", Layer.TAIL, fittings=[hollow(x - 4, x - 1.5, 14, "gold")]))


def mascot(body):
    x = body.nose - 9
    body.add(Ornament("Mascot", (x, body.hull.top(x) + 5, 0), 5.5, "trim"))


def crown(body):
    x, y = body.roof
    body.add(Ornament("Crown", (x, y + 6, 0), 9, "gold"))


def _paint_only(_body):
    pass


EXTRAS = {extra.__name__: extra for extra in (wing, bigwing, scoop, blower, rack, surfboard, sign, beacon, spots, pipes, jets,
                                              fins, spare, trunk, mascot, crown)}
EXTRAS |= {"gold": _paint_only, "glow": _paint_only}
