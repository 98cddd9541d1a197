#!/usr/bin/env python3
"""Writes praise.wav, the chime of a picture reported right: 0.6 s, 44.1 kHz mono 16-bit.

Three soft bell notes rising (C6, E6, G6), each struck 0.12 s after the last and ringing out with an
exponential decay and a quiet octave above it. The last 20 ms fade to exact silence, so the clip does not
pop at its end.

Run from anywhere: python3 assets/sounds/make_praise.py
"""
import math
import pathlib
import struct
import wave

RATE = 44100
SECONDS = 0.6
NOTES = (1046.5, 1318.5, 1568.0)
STRIKE = 0.12
DECAY = 0.12
ATTACK = 0.003
FADE = 0.02
PEAK = 0.45 * 32767


def praise_wave():
    frames = int(RATE * SECONDS)
    samples = []
    for frame in range(frames):
        t = frame / RATE
        value = 0.0
        for k, tone in enumerate(NOTES):
            since = t - k * STRIKE
            if since < 0:
                continue
            ring = math.exp(-since / DECAY) * min(1.0, since / ATTACK)
            value += ring * (math.sin(2 * math.pi * tone * since) + 0.25 * math.sin(4 * math.pi * tone * since))
        remaining = SECONDS - t
        samples.append(value * (0.5 - 0.5 * math.cos(math.pi * min(1.0, remaining / FADE))))
    loudest = max(abs(s) for s in samples)
    return [int(round(PEAK * s / loudest)) for s in samples]


def main():
    target = pathlib.Path(__file__).with_name("praise.wav")
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", sample) for sample in praise_wave()))


if __name__ == "__main__":
    main()
