"""Small instruments. A sound is a mono numpy array at RATE; a pitch is a MIDI note number."""
import numpy as np

RATE = 32000
TAU = 2 * np.pi


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def faded(sound, attack=0.002, release=0.02):
    """Ramps both ends, so that nothing starts or stops with a pop."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def mix(*events):
    """Sums (start in seconds, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in events]
    out = np.zeros(max(at + len(sound) for at, sound in placed))
    for at, sound in placed:
        out[at : at + len(sound)] += sound
    return out


def wrapped(sound, seconds):
    """Folds what rings past the end back onto the start, which makes a seamless loop."""
    length = round(seconds * RATE)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies, with an RMS of 0.3."""
    white = np.random.default_rng(seed).standard_normal(len(times(seconds)))
    f = np.fft.rfftfreq(len(white), 1 / RATE) + 1
    band = np.fft.irfft(np.fft.rfft(white) / (1 + (low / f) ** 4) / (1 + (f / high) ** 4), len(white))
    return 0.3 * band / band.std()


def reverb(sound, wet=0.2, seconds=0.7):
    room = noise(seconds, 200, 4500, seed=1) * np.exp(-6.5 * times(seconds) / seconds)
    room *= wet / np.linalg.norm(room)
    room[0] += 1
    size = len(sound) + len(room)
    padded = 1 << size.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, padded) * np.fft.rfft(room, padded))[:size]


def struck(frequency, seconds, partials):
    """A struck body: partials are (frequency ratio, level, decay rate relative to the length)."""
    t = times(seconds)
    audible = [p for p in partials if p[0] * frequency < RATE * 0.45]
    return faded(sum(a * np.sin(TAU * frequency * r * t) * np.exp(-d * t / seconds) for r, a, d in audible), 0.001)


def bell(note, seconds=0.8):
    return struck(hertz(note), seconds, [(1, 1, 5), (2, 0.3, 7), (3.01, 0.12, 10), (4.2, 0.08, 16)])


def marimba(note, seconds=0.4):
    return struck(hertz(note), seconds, [(1, 1, 5.5), (4, 0.25, 20), (9.9, 0.05, 45)])


def piano(note, seconds=1.2):
    t = times(seconds)
    phase = TAU * hertz(note) * t
    tine = np.sin(phase + 1.3 * np.exp(-5 * t) * np.sin(phase))
    return faded(tine * np.exp(-1.8 * t) * (1 + 0.12 * np.sin(TAU * 4.5 * t)), 0.004, 0.12)


def bass(note, seconds=0.5):
    return struck(hertz(note), seconds, [(1, 1, 2), (2, 0.5, 3), (3, 0.2, 5), (4, 0.08, 8)])


def zither(note, seconds=0.8):
    """A plucked silk string whose pitch is shaken as it dies away."""
    t = times(seconds)
    phase = TAU * hertz(note) * np.cumsum(1 + 0.022 * t * np.sin(TAU * 5.5 * t)) / RATE
    return faded(sum(np.sin(k * phase) / k**1.3 * np.exp(-(3.5 + k) * t / seconds) for k in range(1, 8)))


def brass(note, seconds=0.4):
    t = times(seconds)
    phase = TAU * hertz(note) * np.cumsum(1 + 0.004 * np.sin(TAU * 5.5 * t)) / RATE
    brightness = 0.62 * np.minimum(1, t / 0.04) * np.exp(-0.5 * t)
    return faded(0.5 * sum(brightness ** (k - 1) * np.sin(k * phase) for k in range(1, 9)), 0.02, seconds * 0.4)


def glide(start, end, seconds):
    t = times(seconds)
    phase = TAU * np.cumsum(hertz(start + (end - start) * t / seconds)) / RATE
    return faded(np.sin(phase) + 0.15 * np.sin(2 * phase), 0.01, seconds * 0.5)


def drum(frequency=70, seconds=0.3):
    t = times(seconds)
    return faded(np.sin(TAU * np.cumsum(frequency * (1 + np.exp(-35 * t))) / RATE) * np.exp(-6 * t / seconds))


def burst(seconds, low, high, seed=0):
    return faded(noise(seconds, low, high, seed) * np.exp(-6 * times(seconds) / seconds), 0.0005, seconds / 4)


def swish(seconds, low=1500, high=6000, seed=0):
    return noise(seconds, low, high, seed) * np.sin(np.pi * (times(seconds) / seconds) ** 0.6) ** 2


def knock(frequency=900, seconds=0.07):
    body = struck(frequency, seconds, [(1, 1, 7), (2.3, 0.4, 11)])
    return mix((0, body), (0, 0.4 * burst(0.012, 1000, 6000)))


def run(instrument, notes, step=0.09, ring=0.6):
    """Notes one after another; the last one rings on."""
    last = len(notes) - 1
    return mix(*[(i * step, instrument(n, ring if i == last else min(ring, step * 3))) for i, n in enumerate(notes)])


def chord(instrument, notes, seconds):
    return mix(*[(0.008 * i, instrument(note, seconds)) for i, note in enumerate(notes)]) / len(notes) ** 0.5


def scatter(make, count, seconds, seed=0):
    """`count` sounds at random moments, the first at once; `make` takes a number from 0 to 1."""
    random = np.random.default_rng(seed)
    starts = np.sort(random.uniform(0, seconds, count))
    return mix(*[(start - starts[0], random.uniform(0.5, 1) * make(random.random())) for start in starts])
