#!/usr/bin/env python3
"""Runs `dictation speak` and reads the WAV back with Python's wave module, as a teacher's player would.

Usage: spoken_wave_test.py PATH-TO-DICTATION
Checks, for the first catalogue dictation in two languages and two paces: 16-bit mono at espeak-ng's
22050 Hz; at least the pauses the pace leaves to draw each move and not much more than those with the
sentences; speech loud enough; the pauses silent; fast shorter than normal. Exits 1 on the first failure.
"""
import array
import math
import pathlib
import subprocess
import sys
import tempfile
import wave

sys.dont_write_bytecode = True
REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
# The pause after the start and after each move, as the game reads: base + per cell, in seconds.
PACES = {"normal": (2.5, 0.5), "fast": (1.5, 0.3)}
# No sentence of a move takes this long to say.
LONGEST_SENTENCE = 6.0


def first_dictation_counts():
    text = (REPOSITORY / "assets/resources/Dictations.txt").read_text(encoding="utf-8")
    instructions = text.split(";", 1)[0].split(":", 1)[1]
    return [int(digit, 36) for digit in instructions[4::2]]


def read(path):
    with wave.open(str(path), "rb") as sound:
        assert sound.getnchannels() == 1, f"{path}: {sound.getnchannels()} channels"
        assert sound.getsampwidth() == 2, f"{path}: {sound.getsampwidth()} bytes a sample"
        assert sound.getframerate() == 22050, f"{path}: {sound.getframerate()} Hz"
        samples = array.array("h", sound.readframes(sound.getnframes()))
        return samples, sound.getnframes() / sound.getframerate()


def longest_silence(samples, rate):
    longest = run = 0
    for sample in samples:
        run = run + 1 if sample == 0 else 0
        longest = max(longest, run)
    return longest / rate


def main():
    program = sys.argv[1]
    counts = first_dictation_counts()
    lengths = {}
    with tempfile.TemporaryDirectory() as folder:
        for language in ("en", "ru"):
            for pace, (base, per_cell) in PACES.items():
                out = pathlib.Path(folder) / f"{language}-{pace}.wav"
                subprocess.run([program, "speak", "--id", "0", "--lang", language, "--pace", pace, "--out",
                                str(out)], check=True, stdout=subprocess.DEVNULL)
                samples, seconds = read(out)
                pauses = base + sum(base + per_cell * cells for cells in counts)
                sentences = len(counts) + 2
                where = f"{language} at {pace}"
                assert seconds > pauses + 0.2 * sentences, f"{where}: {seconds:.1f} s for {pauses:.1f} s of pauses"
                assert seconds < pauses + LONGEST_SENTENCE * sentences, f"{where}: {seconds:.1f} s is too long"
                rms = math.sqrt(sum(s * s for s in samples) / len(samples))
                assert rms > 300, f"{where}: RMS {rms:.0f} is nearly silent"
                assert longest_silence(samples, 22050) >= base, f"{where}: no pause of {base} s"
                lengths[(language, pace)] = seconds
                print(f"{where}: {seconds:.1f} s, {pauses:.1f} s of pauses, RMS {rms:.0f}")
        for language in ("en", "ru"):
            assert lengths[(language, "fast")] < lengths[(language, "normal")], f"{language}: fast is not shorter"
    print("1 passed, 0 failed")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
