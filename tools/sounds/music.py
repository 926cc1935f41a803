"""The music loops. A tune is written in quavers: a note name starts a note, '-' holds it, '.' rests."""
from synth import bass, bell, brass, burst, chord, drum, knock, marimba, mix, piano, reverb, swish, wrapped, zither

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"maj7": (4, 7, 11, 14), "m7": (3, 7, 10, 14), "7": (4, 7, 10, 14), "6": (4, 7, 9, 12), "5": (7, 12, 19)}


def pitch(name):
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + name.count("#") - name.count("b")


def tune(instrument, text, moment):
    marks = text.replace("|", " ").split()
    for index, mark in enumerate(marks):
        if mark in "-.":
            continue
        end = index + 1
        while marks[end : end + 1] == ["-"]:
            end += 1
        yield moment(index), 0.42 * instrument(pitch(mark), moment(end) - moment(index) + 0.45)


def accompaniment(symbol, bar, moment, keys, groove):
    name, quality = symbol.split(":")
    root = 33 + (pitch(name + "2") - 33) % 12
    tones = QUALITIES[quality]
    voicing = sorted(55 + (root + tone - 55) % 12 for tone in tones)
    quaver = 8 * bar
    for at, held in groove["chords"]:
        yield moment(quaver + at), 0.26 * chord(keys, voicing, moment(held) + 0.2)
    for at, degree in groove["bass"]:
        yield moment(quaver + at), 0.4 * bass(root + (0, tones[0], 7, 12)[degree], moment(2) + 0.1)
    for at, sound in groove["drums"]:
        yield moment(quaver + at), sound


def piece(tempo, swing, groove, keys, lead, chords, melody):
    def moment(quaver):
        return (quaver + swing * (quaver % 2)) * 30 / tempo

    bars = chords.split()
    events = list(tune(lead, melody, moment))
    for bar, symbol in enumerate(bars):
        events += accompaniment(symbol, bar, moment, keys, groove)
    return wrapped(reverb(mix(*events), 0.3, 1.4), moment(8 * len(bars)))


HAT = 0.09 * burst(0.09, 6000, 12000)
BRUSH = 0.07 * swish(0.16, 2000, 7000)
SWING = {
    "chords": [(0, 2), (3, 4)],
    "bass": [(0, 0), (2, 1), (4, 2), (6, 1)],
    "drums": [(at, HAT) for at in (0, 2, 3, 4, 6, 7)] + [(2, BRUSH), (6, BRUSH)],
}
BOSSA = {
    "chords": [(0, 3), (3, 2), (6, 2)],
    "bass": [(0, 0), (3, 2), (4, 2), (7, 0)],
    "drums": [(at, 0.6 * HAT) for at in range(8)] + [(at, 0.06 * knock(1300)) for at in (0, 3, 6)],
}
BOUNCE = {
    "chords": [(1, 1), (3, 1), (5, 1), (7, 1)],
    "bass": [(0, 0), (2, 2), (4, 3), (6, 2)],
    "drums": [(at, 0.3 * drum()) for at in (0, 4)] + [(at, HAT) for at in (1, 3, 5, 7)] + [(2, BRUSH), (6, BRUSH)],
}
STATELY = {"chords": [(0, 4), (4, 4)], "bass": [(0, 0), (4, 2)], "drums": [(0, 0.3 * drum(60, 0.8))]}
PULSE = {
    "chords": [(0, 8)],
    "bass": [(0, 0), (2, 0), (4, 0), (6, 0)],
    "drums": [(0, 0.45 * drum(55)), (1, 0.3 * drum(50)), (4, 0.45 * drum(55)), (5, 0.3 * drum(50))],
}


def lobby():
    return piece(
        112, 0.3, SWING, piano, bell,
        "F:maj7 D:m7 G:m7 C:7 A:m7 D:7 G:m7 C:7 Bb:maj7 Eb:7 A:m7 D:m7 G:m7 C:7 F:6 C:7",
        """A4 C5 E5 G5 - - E5 - | F5 - - D5 - - . . | Bb4 D5 F5 A5 - - F5 - | G5 - - E5 - - . . |
           E5 - G5 E5 - C5 A4 - | F#5 - - A5 - - . . | Bb5 A5 G5 F5 - D5 - - | E5 - - - . . C5 D5 |
           F5 - - A5 - - F5 - | G5 - F5 Db5 - - . . | C5 E5 G5 E5 - - C5 - | A5 - - F5 - - . . |
           D5 F5 A5 G5 - - D5 - | E5 - G5 Bb4 - - G4 - | F5 - - - - - . . | . . . . . . . .""",
    )


def table():
    return piece(
        104, 0, BOSSA, piano, marimba,
        "A:m7 A:m7 D:m7 D:m7 G:7 G:7 C:maj7 C:maj7 F:maj7 F:maj7 D:m7 G:7 C:maj7 F:maj7 E:7 E:7",
        """E5 - - C5 - - B4 - | A4 - - - . . . . | F5 - - E5 - - C5 - | D5 - - - . . . . |
           D5 - - F5 - - A5 - | G5 - - - . . . . | E5 - - D5 - - B4 - | G4 - - - . . . . |
           A4 - C5 E5 - - G5 - | E5 - - - . . . . | F5 - - E5 - - D5 - | B4 - - D5 - - . . |
           E5 - - G5 - - B4 - | C5 - - - . . A4 - | G#4 - - B4 - - D5 - | E5 - - - . . . .""",
    )


def suspense():
    return piece(
        120, 0, PULSE, piano, bell, "D:5 D:5 Bb:5 A:5",
        "D5 . A4 . E5 . A4 . | F5 . A4 . E5 . A4 . | F5 . Bb4 . D5 . Bb4 . | E5 . A4 . C#5 . A4 .",
    )


def slots():
    return piece(
        132, 0.15, BOUNCE, piano, marimba, "C:6 A:m7 D:m7 G:7 C:6 F:6 G:7 C:6",
        """C5 E5 G5 E5 A5 - G5 - | E5 C5 A4 C5 E5 - . . | D5 F5 A5 F5 C6 - A5 - | G5 F5 D5 B4 G4 - . . |
           C5 E5 G5 C6 - G5 E5 - | F5 A5 C6 A5 D6 - C6 - | B5 G5 A5 F5 G5 D5 B4 D5 | C5 - G5 - C6 - . .""",
    )


def hall_of_fame():
    return piece(
        84, 0, STATELY, piano, brass, "Bb:6 Eb:6 F:7 Bb:6 G:m7 Eb:maj7 F:7 Bb:6",
        """F4 - - Bb4 D5 - - - | Eb5 - - D5 C5 - Bb4 - | C5 - - - F4 - A4 - | Bb4 - - - - - . . |
           D5 - - F5 G5 - - - | G5 - F5 - Eb5 - D5 - | C5 - - D5 Eb5 - A4 - | Bb4 - - - - - . .""",
    )


def mascot():
    return piece(
        96, 0.2, BOSSA, zither, bell, "G:maj7 E:m7 C:maj7 D:7 B:m7 E:m7 D:7 G:6",
        """B5 - D6 - B5 A5 G5 - | E5 - G5 - B5 - . . | E6 - D6 B5 - - G5 - | A5 - - - . . . . |
           D6 - B5 - F#5 - A5 - | G5 - B5 - E5 - . . | F#5 - A5 - C6 - F#5 - | G5 - - - . . . .""",
    )


def safari():
    """The night savanna of the reel machine."""
    return piece(
        112, 0.1, BOSSA, zither, marimba, "A:m7 F:maj7 D:m7 E:7 A:m7 F:maj7 G:7 E:7",
        """A4 C5 E5 - D5 C5 E5 - | F5 - E5 C5 A4 - . . | D5 F5 A5 - G5 F5 D5 - | E5 - G#4 B4 E5 - . . |
           A4 C5 E5 A5 - G5 E5 - | F5 A5 C6 - B5 A5 F5 - | G5 - D5 B4 G5 - F5 - | E5 - B4 - E5 - . .""",
    )


def safari_win():
    """The special win: bright and fast."""
    return piece(
        150, 0, BOUNCE, piano, brass, "C:6 F:6 G:7 C:6",
        "C5 E5 G5 C6 - G5 C6 - | A5 C6 F6 - C6 A5 F5 - | G5 B5 D6 - B5 G5 D6 - | C6 - G5 - E5 - C5 .",
    )


def safari_free_spins():
    """The free spins, by night."""
    return piece(
        124, 0, PULSE, piano, bell, "E:m7 C:maj7 A:m7 B:7",
        "E5 G5 B5 - A5 G5 E5 - | C6 - B5 G5 E5 - . . | A5 C6 E6 - D6 C6 A5 - | B5 - D#5 F#5 B5 - . .",
    )


def safari_jackpot():
    """The jackpot."""
    return piece(
        140, 0, STATELY, piano, brass, "D:6 G:6 A:7 D:6",
        "D5 - F#5 - A5 - D6 - | B5 - G5 - D6 - B5 - | A5 - C#6 - E6 - A5 - | D6 - - - A5 - D6 -",
    )
