"""Stage 1: friendly road cars, with full-width bodies, doors and mirrors."""

from .chassis import Body, axles
from .details import grille, hollow, lamps, side_panel
from .parts import Layer, Rod, block


def bubble():
    return (Body("12,6,4 11,25,10 70,26,8 99,23,13 99,6,4", 24, axles(29, 79, 10), lamps("round", 15), grille(6, 10, 13),
                 ends=(.7, .72), bow=5)
            .cabin((17, 25, 62, 77), 48, (18, 16), [45]).doors(44, 66).mirrors().bumper())


def hatch():
    return (Body("8,6,3 7,26,3 72,25,6 99,21,7 99,6,3", 23, axles(25, 79, 10, 25), lamps("square", 15.5), grille(7, 11, 17))
            .cabin((10, 19, 57, 73), 43, (4, 7), [38]).doors(38, 65).mirrors().bumper("coal"))


def saloon():
    return (Body("1,6,3 1,24,4 72,25,6 100,23,5 100,6,3", 22.5, axles(21, 80, 10, 24.5), lamps("square", 17), grille(7.5, 11, 20))
            .cabin((20, 31, 59, 72), 42, pillars=[45]).doors(32, 47, 67).mirrors().bumper())


def pickup():
    return (Body("1,8,2 1,28,2 75,28 100,27,5 100,8,3", 24, axles(21, 80, 11.5), lamps("square", 21), grille(8, 13, 24, "trim"),
                 hollow(5, 39, 18, "wood", ribs=4), ends=(.97, .9), bow=1.5)
            .cabin((42, 45, 66, 76), 47, (3, 5)).doors(45, 66).mirrors().bumper())


def van():
    return (Body("2,7,3 2,28,1 88,28,4 99,25,6 99,7,3", 24.5, axles(22, 77, 10, 26.5), lamps("round", 18), grille(6, 12, 20),
                 ends=(.95, .86), bow=2)
            .cabin((2.5, 4, 75, 89), 52, (5, 8), blind_until=56, width=.97, ends=(.97, .92)).doors(34, 55).mirrors().bumper())


def roadster():
    return (Body("5,6,4 4,24,9 60,25,10 100,21,14 100,6,3", 23, axles(24, 79, 10, 25), lamps("swept", 16), grille(11, 8, 12.5),
                 ends=(.74, .68), bow=4)
            .cockpit(28, 59, screen=10).doors(37, 62).mirrors())


def estate():
    return (Body("0,6,3 0,25,2 74,25,6 100,23,4 100,6,3", 22, axles(21, 81, 10, 24), lamps("round", 16.5), grille(7, 12, 19),
                 side_panel("6,19 6,22.5 72,22.5 72,19", "wood"), ends=(.92, .88), bow=2)
            .cabin((2, 8, 64, 76), 42, (3, 5), [26, 48]).doors(33, 49, 68).mirrors().bumper())


def offroader():
    body = Body("8,12,2 8,32 72,32 98,31,3 98,12,2", 21, axles(26, 78, 13, 29, 10), lamps("round", 24), grille(6.5, 17, 28),
                hollow(78, 90, 7, "paint", ribs=3), ends=(1, .9), bow=0)
    return body.cabin((9, 13, 59, 69), 50, (3, 3), [36], "canvas", width=.95, ends=(1, 1)).doors(42, 62).bumper("coal")


def coupe():
    return (Body("3,6,4 2,23,6 30,25,8 70,24,10 100,18,9 100,6,2", 24, axles(23, 79, 10.5), lamps("swept", 14), grille(12, 7.5, 11.5),
                 ends=(.82, .66), bow=5)
            .cabin((9, 36, 56, 73), 39, (12, 9), [40], ends=(.68, .92)).doors(39, 65).mirrors())


def monster():
    body = Body("6,24,2 6,39,2 72,39 97,38,5 97,24,3", 18, axles(23, 78, 17, 31, 13), lamps("square", 33), grille(5, 27, 35, "trim"),
                hollow(10, 33, 13, ribs=2), ends=(.96, .9), bow=1.5)
    frame = block(18, 15, 84, 25, 11, "coal", Layer.TAIL)
    return body.cabin((37, 41, 61, 72), 55, (3, 5)).bumper().add(frame, Rod(((78, 17, -19), (78, 17, 19)), 4, "trim", Layer.TAIL))


def muscle():
    return (Body("0,8,2 0,26,2 24,26,8 62,24,8 100,23,3 98,6,2", 25, axles(21, 80, 11, 28, 9), grille(23, 13, 20.5), lamps("round", 16.8),
                 hollow(72, 86, 6, ribs=2), ends=(.95, .93), bow=1)
            .cabin((12, 29, 49, 61), 39, (7, 4), [34], width=.82).doors(35, 60).mirrors().bumper())


def supercar():
    return (Body("0,7,2 0,25,2 28,26,8 72,22,12 101,13,3 100,5,1", 27, axles(21, 77, 11, 28.5, 9), lamps("swept", 11), grille(14, 6.3, 10),
                 hollow(7, 23, 11, ribs=3), side_panel("35,11 35,21 50,19", "coal"), ends=(.94, .62), taper=2.4, bow=4)
            .cabin((24, 39, 55, 80), 35, (8, 10), width=.74, ends=(.75, .95)).mirrors().splitter(19))


BODIES = [bubble, hatch, saloon, pickup, van, roadster, estate, offroader, coupe, monster, muscle, supercar]
