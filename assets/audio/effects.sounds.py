"""The effects. The pitched ones keep to C D E G A, which agree with each other and with all the music."""

from catalogue import EVENT, PATTER, REWARD, TOUCH, Catalogue
from synth import (bell, bubble, click, coin, curve, eased, glass, glide, horn, marimba, mix, motor, noise, phrase, room,
                   struck, swelled, thump, tone, whoosh, wobble, wood)

SOUNDS = Catalogue()


def twinkle(notes, step=0.055):
    return room(phrase(glass, notes, step, 0.45, fade=0.92), 0.7, 0.3)


# Buttons and popups

@SOUNDS.add("ui button open", level=TOUCH)
def button():
    return mix(bubble("C5", "A5", 0.12), 0.15 * click())


@SOUNDS.add("ui tap", level=TOUCH)
def title_button():
    return mix(phrase(marimba, "G5 D6", 0.05, 0.2), 0.15 * click())


@SOUNDS.add("Other button", "otherbutton", level=TOUCH)
def plain_button():
    return mix(wood("E5", 0.11), 0.2 * click())


@SOUNDS.add("tool tap common", level=TOUCH)
def small_button():
    return mix(bubble("A5", "E5", 0.11), 0.2 * click(3000))


@SOUNDS.add("wrong tap", level=EVENT - 2)
def refusal():
    def grunt(pitch, seconds):
        return eased(tone(glide(seconds, pitch), (1, 0.3, 0.45, 0.1, 0.2)), 0.008, 0.06)
    return phrase(grunt, "E4 C4", 0.14, 0.13)


@SOUNDS.add("popup open  (sub)", level=PATTER)
def pop_in():
    return bubble("E4", "E5", 0.13)


@SOUNDS.add("level popup tool pop", level=PATTER + 1)
def item_pop():
    return mix(bubble("G4", "C6", 0.12), (0.04, 0.3 * marimba("G6", 0.14)))


@SOUNDS.add("popup open (main)", level=EVENT - 1)
def popup_arrives():
    return room(mix(0.4 * whoosh(0.35, 400, 2200, peak=0.7), (0.2, phrase(marimba, "C5 G5 C6", 0.06, 0.35))))


@SOUNDS.add("popup close (main)", level=TOUCH)
def popup_leaves():
    return room(mix(phrase(marimba, "C6 G5 C5", 0.06, 0.3), (0.1, 0.4 * whoosh(0.55, 2000, 350, peak=0.4))))


@SOUNDS.add("window pop up open", level=TOUCH)
def window_opens():
    return mix(0.4 * whoosh(0.2, 600, 2400, peak=0.7), (0.13, bubble("D5", "D6", 0.15)))


@SOUNDS.add("window pop up close", level=TOUCH)
def window_closes():
    return mix(bubble("D6", "D5", 0.15), 0.4 * whoosh(0.22, 2400, 600, peak=0.3))


@SOUNDS.add("tool entry", level=TOUCH)
def slide_in():
    return mix(0.6 * whoosh(0.3, 400, 2000, peak=0.75), (0.25, wood("G5", 0.12)))


@SOUNDS.add("object exit", level=TOUCH)
def slide_out():
    return whoosh(0.4, 2400, 400, peak=0.25)


@SOUNDS.add("put sound", level=TOUCH)
def put_down():
    return mix(thump(170, 0.16), 0.5 * wood("G4", 0.09))


# Money

@SOUNDS.add("coin add", level=PATTER - 3)
def coin_earned():
    return mix(0.6 * coin("G5", 0.09), (0.05, coin("C6", 0.24)))


@SOUNDS.add("coin collect on selling track (car)", level=PATTER - 4)
def car_pays():
    """Sounds together with `coin_earned`, so it is the chink above that one's ring."""
    return phrase(coin, "E6 G6", 0.05, 0.14, fade=0.8)


@SOUNDS.add("coin collect on selling track (truck)", level=PATTER + 1)
def truck_pays():
    return mix(0.5 * thump(190, 0.12), phrase(coin, "C6 G6 E6 A6 C7", 0.042, 0.22, fade=0.88))


@SOUNDS.add("coin go", level=EVENT - 2)
def coins_fly():
    shower = phrase(coin, "C6 G6 E6 A6 D6 G6 C7 E6 A6 D7 G6 C7 E7", 0.052, 0.2, fade=0.93)
    return room(mix(shower, 0.14 * whoosh(0.8, 700, 3500)))


@SOUNDS.add("diamond add", level=EVENT - 1)
def diamonds_arrive():
    return twinkle("E6 A6 E7 A6 E7", 0.065)


@SOUNDS.add("car purchase", level=TOUCH + 1)
def till():
    return mix(0.5 * click(1800), 0.5 * wood("A4", 0.07), (0.045, 0.4 * click(3200)),
               (0.08, phrase(bell, "E6 A6", 0.02, 0.45, fade=0.7) * 0.7))


# Cars

@SOUNDS.add("car come on track", level=PATTER)
def car_lands():
    return mix(thump(150, 0.18), (0.11, 0.3 * thump(190, 0.12)), (0.02, 0.25 * bubble("G4", "D5", 0.14)))


@SOUNDS.add("car merge on track", level=EVENT - 1)
def cars_merge():
    return room(mix(0.7 * thump(180, 0.13), 0.7 * bubble("C4", "C5", 0.14),
                    (0.06, 0.7 * phrase(marimba, "E5 G5 C6", 0.05, 0.3)), (0.2, 0.3 * glass("G6", 0.45))))


@SOUNDS.add("car put on selling track", level=TOUCH)
def car_drives_off():
    return mix(motor(0.65, 85, 150, 185, 215), 0.18 * whoosh(0.65, 500, 1800))


@SOUNDS.add("car come back from selling track", level=TOUCH)
def car_comes_home():
    return mix(motor(0.4, 190, 120, 80), (0.26, 0.8 * phrase(horn, "C5 C5", 0.11, 0.075)))


@SOUNDS.add("car skid 1", level=EVENT - 2)
def skid():
    squeal = glide(0.7, 1000, 1250, 1180, 1100, 850) * (1 + 0.035 * noise(0.7, 15, 120))
    tyres = tone(squeal, (1, 0.35, 0.12)) * wobble(0.7, 31, 0.3) + 0.35 * noise(0.7, 800, 2600)
    return room(mix(motor(1.3, 80, 170, 130, 190, 240), (0.2, 0.5 * swelled(tyres, 0.25))), wet=0.12)


@SOUNDS.add("car unlock sparkle", level=REWARD)
def car_unlocked():
    """The two cars on the popup crash together after 0.3 s."""
    return room(mix(0.5 * whoosh(0.34, 400, 3000, peak=0.85), (0.3, thump(130, 0.35)),
                    (0.3, 0.45 * phrase(bell, "C5 G5 C6 E6", 0.012, 1.5)),
                    (0.45, 0.45 * twinkle("G5 C6 E6 G6 A6 C7 E7 C7 G7 E7", 0.075))), 0.9)


@SOUNDS.add("power use", level=EVENT)
def booster():
    charge = tone(glide(0.5, "C4", "C6") * wobble(0.5, 22, 0.04), (1, 0.4, 0.25, 0.1)) * curve(0.5, 0.2, 0.5, 0.5)
    return room(mix(eased(charge, 0.02, 0.08), 0.2 * whoosh(0.55, 500, 4000, peak=0.8),
                    (0.44, 0.6 * phrase(bell, "C6 G6 C7", 0.04, 0.7, fade=0.8))))


# The jackpot machine

@SOUNDS.add("jackpot button press", level=EVENT - 1)
def reels_spin():
    """The button's clunk, then a tick for each symbol that passes on the last reel, which turns for 7 s."""
    symbols, blurred = 40, 10
    times = [7 * (symbol / symbols) ** 3 for symbol in range(blurred, symbols)]
    notes = "C5 E5 G5 A5".split()
    ratchet = [(time, mix(0.4 * marimba(notes[tick % 4], 0.16), 0.12 * click())) for tick, time in enumerate(times)]
    return mix(thump(160, 0.2), 0.5 * click(1500), *ratchet)


@SOUNDS.add("jackpot stop", level=EVENT - 1)
def reel_stops():
    return room(mix(thump(170, 0.15), 0.4 * click(1800), (0.02, 0.55 * bell("G5", 0.5))), wet=0.12)


@SOUNDS.add("jackpot and box open sparkle", level=REWARD)
def prize():
    return room(mix(bubble("C4", "G5", 0.14), 0.3 * struck(noise(0.12, 800, 4000)),
                    (0.06, 0.6 * phrase(bell, "C5 E5 G5 C6 E6 G6", 0.055, 0.7)),
                    (0.42, 0.4 * phrase(bell, "E6 G6 C7", 0.01, 1.2)),
                    (0.55, 0.3 * twinkle("E7 C7 G7 D7 A6 E7 C7", 0.09))), 0.8)


# Sparkles

@SOUNDS.add("PARTICLE 1", level=EVENT - 1)
def burst():
    return mix(0.3 * whoosh(0.35, 3500, 1500, peak=0.1), twinkle("C6 G6 E6 C7 G6 E7", 0.045))


@SOUNDS.add("tool complete heart", level=EVENT)
def hearts():
    return room(mix(bubble("G4", "G5", 0.12), (0.08, phrase(bell, "E5 G5 A5 C6 E6", 0.085, 0.7, fade=0.92))), 0.8)


@SOUNDS.add("Sparkle 2", level=EVENT - 2)
def sparkle_rising():
    return twinkle("C6 E6 G6 C7 E7")


@SOUNDS.add("Sparkle 3", level=EVENT - 2)
def sparkle_falling():
    return twinkle("E7 D7 A6 G6 E6 C6")


@SOUNDS.add("Sparkle 4", level=EVENT - 2)
def sparkle_skipping():
    return twinkle("G6 D6 A6 E6 C7 G6 D7", 0.07)


@SOUNDS.add("Sparkle 5", level=EVENT - 2)
def sparkle_arching():
    return twinkle("D6 G6 A6 D7 G7 D7 A6", 0.045)
