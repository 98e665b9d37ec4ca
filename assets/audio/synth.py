"""A small synthesiser. A sound is an array of samples; times are seconds, pitches hertz or names like "F#5"."""

import numpy as np

RATE = 44100


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitones = "C D EF G A B".index(pitch[0]) + pitch.count("#") - pitch.count("b") + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through `values` at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *pitches):
    return np.exp(curve(seconds, *(np.log(hertz(pitch)) for pitch in pitches)))


def wobble(seconds, rate, depth):
    """A factor around 1: vibrato on a pitch, tremolo on a sound."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def tone(frequencies, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def band(sound, low, high):
    """Keeps what lies between two frequencies. It filters round the ends, so a loop stays a loop."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = (1 + (low / frequencies) ** 6) ** -0.5 * (1 + (frequencies / high) ** 6) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high):
    """The same on every build, and about as strong as a tone."""
    hiss = band(np.random.RandomState(round(low + high)).standard_normal(round(seconds * RATE)), low, high)
    return 0.5 * hiss / hiss.std()


def eased(sound, attack=0.002, release=0.01):
    """Without a click at either end."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def struck(sound):
    """Dies away over its length."""
    return eased(sound * np.exp(np.linspace(0, -5.5, len(sound))))


def swelled(sound, peak=0.5):
    """Rises until the share `peak` of its length, then falls."""
    return sound * np.sin(np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def mix(*layers):
    """A layer is a sound, or (start, sound)."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(round(start * RATE) + len(sound) for start, sound in timed))
    for start, sound in timed:
        total[round(start * RATE):][:len(sound)] += sound
    return total


def phrase(instrument, notes, step, seconds, fade=1.0):
    """`notes`, one every `step`, each `fade` times as strong as the one before."""
    return mix(*((index * step, fade ** index * instrument(note, seconds)) for index, note in enumerate(notes.split())))


def room(sound, seconds=0.5, wet=0.2):
    echoes = struck(noise(seconds, 400, 6000))
    size = len(sound) + len(echoes)
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echoes / np.linalg.norm(echoes), size), size)
    return mix(sound, (0.015, wet * tail))


def _struck_body(*modes):
    """An instrument whose modes are each (ratio to the pitch, strength, share of the note that it rings for)."""
    def play(pitch, seconds):
        return mix(*(strength * struck(tone(glide(seconds * share, hertz(pitch) * ratio)))
                     for ratio, strength, share in modes if hertz(pitch) * ratio < 12000))
    return play


marimba = _struck_body((1, 1, 1), (4, 0.25, 0.3), (9.2, 0.05, 0.12))
bell = _struck_body((1, 1, 1), (2, 0.25, 0.6), (3, 0.1, 0.4), (5.4, 0.05, 0.15))
glass = _struck_body((1, 1, 1), (1.004, 0.4, 1), (2.76, 0.14, 0.35))
coin = _struck_body((1, 1, 1), (2.01, 0.22, 0.6), (2.9, 0.16, 0.35), (4.2, 0.08, 0.2))
wood = _struck_body((1, 1, 1), (1.6, 0.45, 0.6), (2.7, 0.25, 0.4))


def bubble(start, end, seconds):
    return struck(tone(glide(seconds, start, end, end), (1, 0.15)))


def thump(pitch, seconds):
    """Its overtones carry it on a phone's speaker."""
    return mix(struck(tone(glide(seconds, 1.8 * pitch, pitch, 0.9 * pitch, 0.8 * pitch), (1, 0.45, 0.2))),
               0.25 * struck(noise(0.04, 300, 1500)))


def click(brightness=2500):
    return struck(noise(0.02, brightness / 2, brightness * 1.5))


def whoosh(seconds, *pitches, peak=0.5):
    """Air whose colour glides through `pitches`."""
    colour = np.log2(glide(seconds, *pitches))
    centres = np.arange(colour.min() - 0.5, colour.max() + 1, 0.5)
    air = sum(noise(seconds, 2 ** centre / 1.25, 2 ** centre * 1.25) * np.exp(-4 * (colour - centre) ** 2)
              for centre in centres)
    return swelled(air, peak)


def motor(seconds, *pitches):
    """A toy engine that revs through `pitches`."""
    firing = glide(seconds, *pitches)
    putter = 1 + 0.45 * tone(firing / 4)
    return eased(0.5 * putter * (tone(firing, (0.7, 1, 0.7, 0.5, 0.3, 0.2, 0.12, 0.08)) + 0.3 * noise(seconds, 200, 1200)),
                 0.03, seconds / 2)


def horn(pitch, seconds):
    reeds = sum(tone(glide(seconds, hertz(pitch) * ratio), (1, 0.6, 0.5, 0.25, 0.12)) for ratio in (1, 1.26))
    return eased(0.3 * reeds, 0.008, 0.03)
