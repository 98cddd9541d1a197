#!/usr/bin/python3
"""Packs the game's sounds for the page: each WAV file goes as Ogg Vorbis where that is smaller, as it is
for any sound longer than a click, and as it is otherwise. The game finds a sound under either ending.

Usage: pack_sounds.py SOUNDS_FOLDER OUT_FOLDER

Encoded with SoX (Debian's sox) at quality 5, well above what a phone's speaker tells apart.
"""

import shutil
import subprocess
import sys
from pathlib import Path

QUALITY = "5"


def main(sounds, out):
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for wav in sorted(sounds.glob("*.wav")):
        ogg = out / f"{wav.stem}.ogg"
        subprocess.run(["sox", str(wav), "-C", QUALITY, str(ogg)], check=True)
        if ogg.stat().st_size < wav.stat().st_size:
            print(f"{wav.name}: {wav.stat().st_size} bytes, {ogg.name}: {ogg.stat().st_size}")
        else:
            ogg.unlink()
            shutil.copyfile(wav, out / wav.name)
            print(f"{wav.name}: {wav.stat().st_size} bytes, kept")
    for other in sorted(sounds.glob("*.ogg")):
        shutil.copyfile(other, out / other.name)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
