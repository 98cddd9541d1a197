#!/usr/bin/env python3
"""Writes click.wav, the button click: 40 ms of a 1.8 kHz tone with a quick decay, 44.1 kHz mono 16-bit.

Run from anywhere: python3 assets/sounds/make_click.py
"""
import math
import pathlib
import struct
import wave

RATE = 44100
SECONDS = 0.04
TONE = 1800.0
PEAK = 0.6 * 32767


def click_samples():
    frames = int(RATE * SECONDS)
    for frame in range(frames):
        t = frame / RATE
        # A 1 ms attack keeps the start from popping; the exponential tail makes it a tap, not a beep.
        attack = min(1.0, t / 0.001)
        decay = math.exp(-t / 0.008)
        yield int(PEAK * attack * decay * math.sin(2 * math.pi * TONE * t))


def main():
    target = pathlib.Path(__file__).with_name("click.wav")
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", sample) for sample in click_samples()))


if __name__ == "__main__":
    main()
