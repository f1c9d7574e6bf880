#!/usr/bin/env python3
"""Writes the game's music: slow pads under a glassy bell line. Every note's tail wraps round, so the loop has no seam."""

import array
import math
import pathlib
import sys
import wave

RATE = 16000
BEAT = 0.75  # seconds
BAR = 8  # beats
PEAK = 0.45
OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "music" / "night-laboratory.wav"

# A bar: its chord, and the bells as (beat, note). Notes are MIDI numbers.
BARS = [
    ((45, 57, 60, 64, 71), [(0, 76), (1.5, 72), (3, 71), (4, 69), (6, 72)]),
    ((41, 57, 60, 64, 67), [(0, 69), (2, 72), (3, 76), (5.5, 79)]),
    ((48, 55, 60, 64, 71), [(0, 79), (1.5, 76), (3, 74), (4, 76)]),
    ((43, 55, 59, 62, 69), [(0, 74), (2, 71), (4, 67), (7, 71)]),
    ((45, 57, 60, 64, 67), [(0, 72), (1.5, 76), (3, 81), (4, 79), (6, 76)]),
    ((50, 57, 60, 65, 69), [(0, 77), (2, 76), (3, 74), (5.5, 69)]),
    ((41, 57, 60, 64, 69), [(0, 72), (1.5, 69), (3, 72), (4, 76)]),
    ((40, 55, 59, 62, 67), [(0, 74), (2, 71), (4, 67)]),
]
ECHOES = [(0, 1), (1.5, 0.3), (3, 0.1)]  # beats later, loudness


def angular(note):
    return 2 * math.pi * 440 * 2 ** ((note - 69) / 12)


def pad(note, seconds):
    w = angular(note)
    for i in range(int(seconds * RATE)):
        t = i / RATE
        tone = math.sin(w * t) + 0.6 * math.sin(1.002 * w * t) + 0.15 * math.sin(2 * w * t)
        yield 0.09 * math.sin(math.pi * t / seconds) ** 2 * tone


def bell(note, seconds=4):
    w = angular(note)
    for i in range(seconds * RATE):
        t = i / RATE
        tone = math.sin(w * t) + 0.25 * math.exp(-4 * t) * math.sin(3 * w * t)
        yield 0.3 * min(1, t / 0.01) * math.exp(-1.4 * t) * (1 - t / seconds) * tone


def compose():
    mix = [0.0] * int(len(BARS) * BAR * BEAT * RATE)

    def play(beat, samples, loudness=1):
        start = int(beat * BEAT * RATE)
        for i, sample in enumerate(samples):
            mix[(start + i) % len(mix)] += loudness * sample

    for number, (chord, bells) in enumerate(BARS):
        for note in chord:
            play((number - 0.25) * BAR, pad(note, 1.5 * BAR * BEAT))
        for beat, note in bells:
            for delay, loudness in ECHOES:
                play(number * BAR + beat + delay, bell(note), loudness)
    return mix


def main():
    mix = compose()
    gain = PEAK * 32767 / max(map(abs, mix))
    samples = array.array("h", (round(sample * gain) for sample in mix))
    if sys.byteorder == "big":
        samples.byteswap()
    OUTPUT.parent.mkdir(exist_ok=True)
    with wave.open(str(OUTPUT), "wb") as file:
        file.setparams((1, samples.itemsize, RATE, len(samples), "NONE", ""))
        file.writeframes(samples.tobytes())


if __name__ == "__main__":
    main()
