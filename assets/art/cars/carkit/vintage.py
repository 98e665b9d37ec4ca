"""Stage 3: vintage cars, with narrow bonnets, flowing fenders, lanterns and chrome."""

from .chassis import Body, axles
from .details import grille, hollow, lamps, side_panel
from .parts import Layer, Wheel, block, solid


def _radiator(bottom, top, half_width=11):
    return grille(half_width, bottom, top, "trim", radius=4)


def _louvres(first, bottom, top):
    return [side_panel(f"{x},{bottom},.3 {x},{top},.3 {x + .6},{top},.3 {x + .6},{bottom},.3", "coal") for x in range(first, first + 12, 3)]


def runabout():
    body = Body("14,13,4 11,31,3 66,30 94,29,3 94,13", 16, axles(26, 81, 12.5, 26, 4), _radiator(15, 27), ends=(1, .7), bow=0)
    hood = solid("12,31,0 9,50,8 36,53,4 36,50,1 24,46,5 22,31,0", 17, "canvas")
    return body.cockpit(26, 60, screen=15).fenders("coal", tail=3).lanterns(29, 14).add(hood)


def trike():
    body = Body("10,8,5 10,25,10 80,27,8 99,25,12 98,6,7", 24, [Wheel(24, 8.5, 17), Wheel(76, 9, 26)], lamps("round", 16),
                ends=(.25, .8), taper=1.7, bow=5)
    return body.cabin((28, 44, 76, 91), 48, (16, 14), [58], ends=(.55, .85)).bumper()


def delivery():
    body = Body("3,10,2 3,31,1 66,31 96,30,4 96,10", 19, axles(22, 81, 11, 28, 6), _radiator(12, 27, 14), ends=(1, .55), bow=0)
    body.cabin((3.5, 4, 58, 68), 54, (6, 4), blind_until=46, width=1.04, ends=(1, .95))
    return body.doors(44, 62).fenders("coal", tail=5).lanterns(28, 15).bumper()


def woody():
    body = Body("2,9,3 2,29,2 66,30 98,28,9 98,9", 20, axles(21, 80, 10.5, 28, 6), _radiator(11, 22, 13),
                side_panel("5,13 5,27 34,27 34,13", "wood"), side_panel("36,13 36,27 63,27 63,13", "wood"), ends=(.95, .55), bow=2)
    return body.cabin((3, 9, 56, 67), 47, (5, 5), [24, 42], "wood", width=.96).fenders(tail=6).lanterns(25, 16).bumper()


def cigar():
    body = Body("1,14,5 2,26,14 50,29,10 99,25,9 99,9,7 30,7,14", 12.5, axles(22, 81, 12.5, 26, 5.5), _radiator(12, 22, 9),
                *_louvres(56, 17, 23), ends=(.25, .7), taper=2.4)
    return body.cockpit(28, 48, screen=5, driver="leather").suspension()


def phaeton():
    body = Body("4,10,5 2,29,3 66,29 97,29,3 97,10", 19, axles(21, 81, 11.5, 28, 6), _radiator(12, 27, 14), ends=(.95, .55), bow=1)
    folded_hood = block(0, 28, 11, 35, 19, "canvas", radius=3)
    return body.cockpit(13, 62, (1, 25), screen=13).doors(34, 56).fenders(tail=7).lanterns(28, 15).bumper().add(folded_hood)


def hotrod():
    body = Body("6,12,5 5,30,8 54,28 95,23,3 94,7", 17, [Wheel(22, 14, 30, 12), Wheel(85, 9.5, 25, 6)], _radiator(9, 21, 13),
                ends=(.95, .5), taper=1.6, bow=1)
    return body.cabin((14, 20, 45, 55), 43, (6, 3), width=.98).doors(36, 53).suspension().engine(70).lanterns(20, 13, 4)


def teardrop():
    body = Body("0,8,2 4,21,12 40,29,14 98,27,10 98,8,3", 18, axles(26, 79, 10.5, 28, 8), _radiator(10, 22, 11), ends=(.35, .55), taper=2.2, bow=3)
    return body.cabin((14, 34, 52, 63), 45, (16, 9), [39], ends=(.45, .95), width=.95).fenders(tail=16, board=False).lanterns(19, 22, 4)


def cruiser():
    body = Body("0,7,3 0,23,2 72,24,6 100,24,5 99,6,3", 25, axles(23, 79, 10, 26.5), grille(21, 10, 14.5, "trim"), lamps("round", 19),
                side_panel("2,17 2,21 62,20.5 40,17", "cream"), ends=(.95, .92), bow=2)
    fin = solid("1,23,0 -3,36,1 34,24,0", 2.4, layer=Layer.DECK, z=21, fittings=[side_panel("-1,28 -2.5,34 3,32 3,28", "red")])
    return body.cabin((25, 34, 59, 69), 40, (7, 5), [46], width=.78).doors(38, 66).bumper().add(fin, fin.mirrored())


def limousine():
    body = Body("0,9,4 0,29,5 66,30 100,30,2 100,9", 19, axles(18, 84, 11, 28, 6), _radiator(11, 28, 14), ends=(.92, .56), taper=2.4, bow=0)
    body.cabin((7, 12, 55, 65), 48, (7, 3), [25, 42], width=.98).doors(29, 44, 60)
    return body.fenders(tail=9).lanterns(29, 15, 5).bumper()


def boattail():
    body = Body("-1,14,2 0,25,8 40,29,10 99,28,4 99,9 20,8,10", 17, axles(26, 81, 11, 28, 6.5), _radiator(11, 26, 12),
                hollow(7, 26, 9, "wood", ribs=3), ends=(.08, .6), taper=2, bow=1)
    return body.cockpit(31, 54, screen=8).fenders("accent", tail=14, board=False).lanterns(26, 14).bumper()


def streamliner():
    body = Body("-1,6,1 2,17,10 40,28,20 99,28,16 100,6,4", 25, axles(27, 77, 9.5, 26), lamps("round", 15), _radiator(8, 21, 6),
                side_panel("36,9 36,10.5 64,10.5 64,9", "trim"), ends=(.3, .78), taper=2.2, bow=6)
    fin = solid("1,16,0 0,39,3 9,39,5 36,28,0", 1.6, "accent")
    return body.cabin((28, 46, 66, 80), 44, (14, 11), [53], width=.8, ends=(.5, .9)).bumper().add(fin)


BODIES = [runabout, trike, delivery, woody, cigar, phaeton, hotrod, teardrop, cruiser, limousine, boattail, streamliner]
