#!/usr/bin/python3
"""Cuts the game's two faces down to the characters it can show, for a lighter first visit of the page.

Usage: subset_fonts.py OUT_FOLDER FONT... --texts FILE... --sources FOLDER...

Kept: every character of the text files (the text tables, the locales, the catalogue) and of the game's own
sources (*.cpp and *.h under the folders; their literals hold the texts drawn from code), and what a player
may type into a name: the letters of Europe's Latin and Cyrillic alphabets with their accents, and common
punctuation. The hinting and the layout features a shaper applies unasked (kerning, marks, ligatures and
the like) stay, so the text is drawn as with the full faces; the alternates only asked for by name go. Each
subset is then read back: a character of a text table or locale that it cannot draw stops the build with
the list of them.
"""

import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# What a player may type besides the game's own texts: the letters of the languages of Europe that write in
# Latin or Cyrillic, their accents, punctuation and the euro, rouble and hryvnia signs. Rarer letters and
# symbols (Latin Extended-B but Romanian's, arrows, letter-like signs) would double the faces' bytes; a name
# that holds one shows a box for it in the page.
TYPED_RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x017F),  # Latin-1 and Latin Extended-A
    (0x0218, 0x021B),  # Romanian's S and T with a comma below
    (0x0300, 0x036F),  # combining accents
    (0x0400, 0x04FF),  # Cyrillic
    (0x2000, 0x206F),  # general punctuation
    (0x20AC, 0x20AC),  # euro
    (0x20B4, 0x20B4),  # hryvnia
    (0x20BD, 0x20BD),  # rouble
]


def characters_of(files):
    found = set()
    for file in files:
        found.update(Path(file).read_text(encoding="utf-8"))
    return {c for c in found if c.isprintable() and not c.isspace() and c != "\ufeff"}


def source_files(folders):
    return [file for folder in folders for pattern in ("*.cpp", "*.h") for file in Path(folder).rglob(pattern)]


def main(arguments):
    if "--texts" not in arguments or "--sources" not in arguments or arguments.index("--texts") < 2:
        sys.exit(__doc__)
    texts_at, sources_at = arguments.index("--texts"), arguments.index("--sources")
    out_folder, fonts = Path(arguments[0]), arguments[1:texts_at]
    texts, sources = arguments[texts_at + 1:sources_at], arguments[sources_at + 1:]
    # The characters of the text tables and locales, which every face must draw.
    shown = characters_of(texts)
    wanted = {ord(c) for c in shown | characters_of(source_files(sources))}
    for first, last in TYPED_RANGES:
        wanted.update(range(first, last + 1))
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    # FontForge's time stamps and the formula layout, which nothing reads.
    options.drop_tables += ["FFTM", "MATH"]
    out_folder.mkdir(parents=True, exist_ok=True)
    failed = False
    for font_file in fonts:
        face = TTFont(font_file)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=wanted)
        subsetter.subset(face)
        target = out_folder / Path(font_file).name
        face.save(target)
        drawn = TTFont(target).getBestCmap()
        missing = sorted(c for c in shown if ord(c) not in drawn)
        if missing:
            failed = True
            listed = " ".join(f"U+{ord(c):04X} {c}" for c in missing)
            print(f"{target.name} cannot draw {len(missing)} characters of the texts: {listed}", file=sys.stderr)
        print(f"{target.name}: {Path(font_file).stat().st_size} bytes cut to {target.stat().st_size}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
