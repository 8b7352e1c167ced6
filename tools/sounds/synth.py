"""A few soft instruments and the mastering that every sound of the game goes through.

A voice is a list of samples. A sound is a list of (start in seconds, gain, voice).
"""

import math
import random
import struct
import wave

RATE = 22050
HIGHEST_PARTIAL = 9000.0
PEAK_LIMIT = 0.8
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4" or "Eb5"."""
    semitone = SEMITONES[note[0]] - ("b" in note[1:]) + 12 * (int(note[-1]) + 1)
    return 440.0 * 2 ** ((semitone - 69) / 12)


def _times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def _edges(t, seconds, attack, release):
    """A smooth way in and out, so that no voice starts or ends with a click."""
    rise = min(1.0, t / attack)
    fall = min(1.0, (seconds - t) / release)
    return math.sin(rise * math.pi / 2) ** 2 * math.sin(fall * math.pi / 2) ** 2


def _struck(note, seconds, partials, attack):
    """A struck body. A partial is (frequency ratio, level, how much faster it dies away)."""
    base = pitch(note)
    audible = [p for p in partials if p[0] * base < HIGHEST_PARTIAL]
    decay = 4.5 / seconds
    return [
        _edges(t, seconds, attack, seconds / 3)
        * sum(level * math.exp(-decay * haste * t) * math.sin(TAU * base * ratio * t)
              for ratio, level, haste in audible)
        for t in _times(seconds)
    ]


def wood(note, seconds=0.25):
    """A marimba bar under a soft mallet: the voice of the board."""
    return _struck(note, seconds, [(1, 1, 1), (2, 0.08, 2), (4, 0.2, 4), (9.2, 0.03, 9)], 0.004)


def bell(note, seconds=0.7):
    """A music-box tine: the voice of rewards."""
    return _struck(note, seconds, [(1, 1, 1), (2, 0.28, 1.6), (3, 0.1, 2.4), (4.2, 0.05, 4)], 0.004)


def glass(note, seconds=0.4):
    """A tapped glass: gems and ice."""
    return _struck(note, seconds, [(1, 1, 1), (1.004, 0.5, 1.2), (2.76, 0.2, 2.5), (5.4, 0.06, 5)], 0.003)


def pad(note, seconds=1.0):
    """A warm swell that carries the fanfares."""
    partials = [(1, 1, 0.3), (1.005, 0.6, 0.3), (2, 0.3, 0.5), (3, 0.1, 0.7)]
    return _struck(note, seconds, partials, min(0.12, seconds / 4))


def drop(start, end, seconds=0.08):
    """A bubble that glides from one note to another."""
    low, high, phase, samples = pitch(start), pitch(end), 0.0, []
    for t in _times(seconds):
        phase += TAU * low * (high / low) ** (t / seconds) / RATE
        samples.append(_edges(t, seconds, 0.004, seconds * 0.7) * math.sin(phase))
    return samples


def air(start_hz, end_hz, seconds, attack=None, flutter=0.0):
    """Noise through a moving band: a whoosh, or with flutter a pencil on paper."""
    noise = random.Random(int(start_hz + end_hz))
    attack = attack or seconds / 2
    low = band = smooth = 0.0
    samples = []
    for t in _times(seconds):
        centre = start_hz * (end_hz / start_hz) ** (t / seconds)
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (noise.random() * 2 - 1 - low - 0.5 * band)
        smooth += 0.45 * (band - smooth)
        strokes = 0.65 + 0.35 * math.cos(TAU * flutter * t)
        samples.append(smooth * strokes * _edges(t, seconds, attack, seconds - attack))
    peak = max(map(abs, samples))
    return [s / peak for s in samples]


def run(voice, notes, step, start=0.0, gain=1.0, **options):
    """Notes one after another, `step` seconds apart; a chord when the step is 0."""
    return [(start + i * step, gain, voice(note, **options)) for i, note in enumerate(notes.split())]


def _mix(layers):
    samples = [0.0] * max(int(start * RATE) + len(voice) for start, _, voice in layers)
    for start, gain, voice in layers:
        for i, sample in enumerate(voice, int(start * RATE)):
            samples[i] += gain * sample
    return samples


def _room(samples):
    """Early reflections of a small room. Taps stay dry, so that they answer crisply."""
    if len(samples) < 0.2 * RATE:
        return samples
    return _mix([(0, 1, samples), (0.023, 0.14, samples), (0.041, 0.1, samples), (0.067, 0.07, samples)])


def loudness(samples):
    """The level in dB of the loudest tenth of a second, which is about what the ear judges."""
    window = RATE // 10
    energy = best = 0.0
    for i, sample in enumerate(samples):
        energy += sample * sample - (samples[i - window] ** 2 if i >= window else 0.0)
        best = max(best, energy)
    return 10 * math.log10(best / window)


def master(layers, level):
    """Mixes the layers and brings them to `level` dB, or as near as is possible without clipping."""
    samples = _room(_mix(layers))
    gain = min(10 ** ((level - loudness(samples)) / 20), PEAK_LIMIT / max(map(abs, samples)))
    return [sample * gain for sample in samples]


def write(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * 32767) for s in samples)))
