#!/usr/bin/env python3
"""Writes click.wav, the button click: 40 ms, 44.1 kHz mono 16-bit.

A soft "tock": a 1.5 kHz tone gliding down to 1.1 kHz with a quicker octave above it, a 1 ms attack and
an exponential decay. The last 6 ms fade to exact silence and the mean is removed, so the clip neither
pops at its ends nor carries a DC offset.

Run from anywhere: python3 assets/sounds/make_click.py
"""
import math
import pathlib
import struct
import wave

RATE = 44100
SECONDS = 0.04
START_TONE = 1500.0
END_TONE = 1100.0
PEAK = 0.5 * 32767
ATTACK = 0.001
DECAY = 0.007
OCTAVE_DECAY = 0.003
FADE = 0.006


def click_wave():
    frames = int(RATE * SECONDS)
    phase = 0.0
    samples = []
    for frame in range(frames):
        t = frame / RATE
        # The falling pitch makes it a tap rather than a beep; the octave gives it a woody edge.
        tone = END_TONE + (START_TONE - END_TONE) * math.exp(-t / 0.01)
        phase += 2 * math.pi * tone / RATE
        body = math.exp(-t / DECAY) * math.sin(phase) + 0.35 * math.exp(-t / OCTAVE_DECAY) * math.sin(2 * phase)
        attack = min(1.0, t / ATTACK)
        remaining = SECONDS - t
        fade = 0.5 - 0.5 * math.cos(math.pi * min(1.0, remaining / FADE))
        samples.append(attack * fade * body)
    mean = sum(samples) / len(samples)
    # Removing the mean would lift the silent ends off zero, so take it out under the same envelope.
    envelope = [min(1.0, (f / RATE) / ATTACK) * (0.5 - 0.5 * math.cos(math.pi * min(1.0, (SECONDS - f / RATE) / FADE)))
                for f in range(frames)]
    weight = sum(envelope) / len(envelope)
    samples = [s - mean / weight * e for s, e in zip(samples, envelope)]
    loudest = max(abs(s) for s in samples)
    return [int(round(PEAK * s / loudest)) for s in samples]


def main():
    target = pathlib.Path(__file__).with_name("click.wav")
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", sample) for sample in click_wave()))


if __name__ == "__main__":
    main()
