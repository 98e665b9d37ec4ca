"""Stage 2: racers, with wings, bare wheels and helmeted drivers."""

from .chassis import Body, axles
from .details import grille, hollow, lamps, side_panel
from .liveries import livery
from .parts import Group, Layer, Rod, Wheel, block, pair, solid


def _pods(profile, z, half_width=6, **shape):
    return solid(profile, half_width, layer=Layer.FENDER, z=z, **shape)


def kart():
    body = Body("14,4 14,15,4 58,14,4 68,20,5 95,10,5 95,4", 13, [Wheel(25, 9, 28, 11), Wheel(77, 8, 26, 9)], ends=(.9, .8))
    nose = block(89, 3, 100, 10, 22, "accent", Layer.ROOF, radius=4, bow=3)
    return (body.cockpit(32, 58, screen=0, driver="accent").suspension().engine(21)
            .add(nose, _pods("38,4 38,12,4 65,11,5 65,4", 19, 5)))


def rally():
    body = Body("7,8,2 6,27,3 72,26,6 99,22,5 99,7,2", 23.5, axles(25, 79, 11, 27, 8), lamps("square", 17), grille(7, 10, 18), ends=(.92, .86))
    flap = block(10, 2, 12, 13, 4, "accent", Layer.FENDER, radius=.5, z=23)
    return body.cabin((14, 23, 56, 72), 43, (4, 6), [38]).mirrors().splitter().wing(15, 21, chord=9).add(flap)


def buggy():
    body = Body("12,11,3 10,26,4 62,25,5 97,19,7 95,11,3", 15, [Wheel(23, 14, 30, 12), Wheel(82, 11, 27, 8)], ends=(.9, .55), taper=2)
    cage = [Rod(((24, 26, z), (31, 45, z * .85), (54, 44, z * .85), (67, 25, z)), 2.2, "accent", layer) for z, layer in ((-13, Layer.DECK), (13, Layer.ROOF))]
    bars = [Rod(((x, 44.5, -11), (x, 44.5, 11)), 2.2, "accent", Layer.ROOF) for x in (31, 54)]
    return body.cockpit(30, 60, screen=0, driver="white").suspension().lanterns(25, 10, 4).add(*bars, *cage)


def stock():
    body = Body("0,6,2 0,25,2 70,24,8 100,21,7 100,4,1", 25, axles(22, 79, 10.5, 26.5), lamps("square", 15), grille(8, 7, 13), ends=(.92, .86))
    lip = solid("1,24,0 -1,31,1 1,31,1 7,24,0", 21, "coal")
    return body.cabin((18, 33, 58, 72), 39, (8, 7), [41], width=.82).splitter(23).add(lip)


def sprint():
    body = Body("9,10,6 6,27,10 60,26,5 94,21,7 94,8,3", 12, [Wheel(26, 13, 30, 13), Wheel(81, 10, 26, 8)], grille(7, 10, 17), ends=(.5, .8))
    posts = [Rod(((x, 26, z), (x, 42, z)), 1.8, "trim") for x in (30, 54) for z in (-9, 9)]
    board = solid("20,45 20,48 58,43 58,41", 20, details=[livery("roof", 20, 58)])
    plate = solid("19,41 18,53 52,50,4 60,39", .9, "accent", z=20)
    body.cockpit(32, 56, screen=0, driver="white").suspension().add(*posts, Group((plate.mirrored(), board, plate), (40, 50, 0), Layer.ROOF))
    body.roof = (38, 47)
    return body


def formula():
    body = Body("4,5 4,20,4 58,21,10 99,11,4 99,5", 11, [Wheel(20, 11.5, 30, 12), Wheel(77, 10, 28, 10)], ends=(.8, .4), taper=1.6)
    airbox = solid("12,20,0 32,34,4 39,34,2 39,20,0", 5, ends=(.3, 1), taper=1, lean=.3, fittings=[grille(3.4, 27, 32)])
    front_wing = solid("90,4 90,8 101,5.5 101,4", 26, "accent", Layer.TAIL, bow=1)
    plate = block(89, 3, 101, 10, .9, "paint", Layer.SILL, z=26)
    pods = _pods("32,5 33,15,8 62,18,3 62,5", 15, 6, ends=(.5, 1), fittings=[grille(4, 9, 15)])
    return body.cockpit(40, 58, screen=0, driver="accent").suspension().wing(13, 21).add(airbox, front_wing, plate, pods)


def tourer():
    return (Body("2,5,2 1,24,4 26,26,8 66,24,10 100,19,8 100,4,1", 26, axles(22, 79, 11, 28, 9), lamps("swept", 14), grille(13, 6, 13),
                 side_panel("58,9 60,19 65,19 64,9", "coal"), ends=(.9, .78), bow=4)
            .cabin((14, 33, 50, 66), 38, (10, 8), [36], width=.78, ends=(.75, .95)).mirrors().splitter(24).wing(12, 26))


def dragster():
    body = Body("3,6 3,23,4 44,22,8 101,10,3 101,5", 10, [Wheel(18, 15, 28, 15), Wheel(88, 7, 19, 4)], ends=(1, .35), taper=1.2)
    canard = block(94, 4, 101, 6, 14, "accent", Layer.TAIL)
    return body.cockpit(32, 50, screen=5, driver="accent").suspension().engine(21).wing(22, 19).add(canard)


def trophy():
    body = Body("2,17,2 1,32,2 72,33,5 100,29,5 97,15,4", 24, axles(21, 79, 13.5, 30, 10), lamps("square", 24), grille(8, 19, 26),
                hollow(6, 33, 15), ends=(.8, .9))
    stays = pair(Rod(((7, 33, 15), (39, 46, 14)), 2.2, "accent"))
    return body.cabin((35, 40, 60, 73), 48, (3, 5), width=.82).bumper("coal").add(*stays)


def prototype():
    body = Body("0,5 0,19,3 64,19,10 100,10,4 100,4", 17, axles(21, 78, 10, 28, 8), grille(9, 5, 8), ends=(1, .8))
    sill = block(32, 5, 66, 14, 5, "coal", Layer.FENDER, z=21)
    body.fenders(tail=11, board=False).canopy(30, 74, 34, 13).wing(11, 27).splitter(26)
    return body.add(sill).lanterns(15, 22, 3.6)


def rocket():
    body = Body("4,10,2 4,28,3 56,30,24 102,16,2 58,6,24", 14, [Wheel(20, 10, 29, 6), Wheel(68, 8, 19, 5)], ends=(.8, .08), taper=2.2, bow=1)
    fin = solid("5,28,0 0,48 9,48,2 28,29,0", 1.6, "accent")
    stub = solid("4,15 4,18 46,17 46,15", 26, "accent", Layer.TAIL, ends=(1.1, .3), taper=1)
    nozzle = block(-3, 12, 6, 26, 8, "trim", Layer.TAIL, radius=3)
    return body.canopy(34, 68, 39, 9).add(stub, nozzle, fin)


def hyper():
    return (Body("0,7,2 -1,24,2 24,27,10 50,21,10 76,24,12 101,11,3 100,4,1", 27.5, axles(21, 77, 11, 29, 9), lamps("swept", 10),
                 grille(13, 5, 8.5), hollow(6, 20, 9, ribs=3), side_panel("34,8 35,21 54,15 58,8", "coal"), ends=(.96, .55), taper=2.6, bow=5)
            .canopy(24, 78, 37, 17).splitter(21, "accent"))


BODIES = [kart, rally, buggy, stock, sprint, formula, tourer, dragster, trophy, prototype, rocket, hyper]
