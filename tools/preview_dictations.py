#!/usr/bin/env python3
"""Draws every picture of assets/resources/Dictations.txt to build/previews/ so it can be looked at.

The pictures are drawn with the preview page's own geometry (16 units per cell, column 0 at x = 32,
row 0 at y = 340, y upwards), so a picture that looks right here looks right in the game. Writes one
PNG per dictation (NN_name.png) and all.png, a sheet of all of them. Needs rsvg-convert (librsvg2-bin).

Run from anywhere: python3 tools/preview_dictations.py [--output FOLDER]
"""
import argparse
import html
import pathlib
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import dictation_format as fmt  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
RESOURCES = REPOSITORY / "assets" / "resources"

CELL = 16
LEFT = 32
TOP = 340
SIZE = 384  # the picture area: 20 cells and a two-cell border on each side
CAPTION = 40
SHEET_COLUMNS = 6


def preview_points(instructions):
    """The polyline the preview page draws, in its own units (y upwards)."""
    return [(CELL * x + LEFT, TOP - CELL * y) for x, y in fmt.trace(instructions)]


def picture_svg(instructions, caption):
    """Inner SVG markup of one picture, SIZE wide and SIZE + CAPTION high."""
    to_svg = lambda point: (point[0], TOP + LEFT - point[1])  # noqa: E731 (y down, row 0 at 32)
    parts = [f'<rect width="{SIZE}" height="{SIZE + CAPTION}" fill="#ffffff"/>']
    for k in range(SIZE // CELL + 1):
        parts.append(f'<line x1="{k * CELL}" y1="0" x2="{k * CELL}" y2="{SIZE}" stroke="#d5dde8" stroke-width="1"/>')
        parts.append(f'<line x1="0" y1="{k * CELL}" x2="{SIZE}" y2="{k * CELL}" stroke="#d5dde8" stroke-width="1"/>')
    points = [to_svg(p) for p in preview_points(instructions)]
    path = " ".join(f"{x},{y}" for x, y in points)
    parts.append(f'<polyline points="{path}" fill="none" stroke="#2c3e50" stroke-width="4" '
                 f'stroke-linejoin="round" stroke-linecap="round"/>')
    start = points[0]
    parts.append(f'<circle cx="{start[0]}" cy="{start[1]}" r="6" fill="#e74c3c"/>')
    parts.append(f'<text x="{SIZE / 2}" y="{SIZE + 28}" text-anchor="middle" font-family="DejaVu Sans" '
                 f'font-size="20" fill="#2c3e50">{html.escape(caption)}</text>')
    return "".join(parts)


def names(language):
    path = RESOURCES / f"{language}.txt"
    if not path.exists():
        return []
    try:
        (dictation_names, _, _), _ = fmt.parse_text_table(path.read_bytes().decode("utf-8"))
    except ValueError:
        return []
    return dictation_names


def render(svg_text, target):
    source = target.with_suffix(".svg")
    source.write_text(svg_text, encoding="utf-8")
    subprocess.run(["rsvg-convert", "--output", str(target), str(source)], check=True)
    source.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalogue", type=pathlib.Path, default=RESOURCES / "Dictations.txt")
    parser.add_argument("--output", type=pathlib.Path, default=REPOSITORY / "build" / "previews")
    arguments = parser.parse_args()
    records, _ = fmt.parse_catalogue(arguments.catalogue.read_bytes().decode("utf-8"))
    english, russian = names("01"), names("00")
    arguments.output.mkdir(parents=True, exist_ok=True)
    tiles = []
    for index, (author, instructions) in enumerate(records):
        name = english[index] if index < len(english) else f"dictation {index}"
        caption = f"{index}. {name}" + (f" / {russian[index]}" if index < len(russian) else "")
        inner = picture_svg(instructions, caption)
        slug = re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")
        height = SIZE + CAPTION
        render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{height}">{inner}</svg>',
               arguments.output / f"{index:02}_{slug}.png")
        column, row = index % SHEET_COLUMNS, index // SHEET_COLUMNS
        tiles.append(f'<svg x="{column * SIZE}" y="{row * height}" width="{SIZE}" height="{height}">{inner}'
                     f'<rect width="{SIZE}" height="{height}" fill="none" stroke="#888" stroke-width="2"/></svg>')
    rows = (len(records) + SHEET_COLUMNS - 1) // SHEET_COLUMNS
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_COLUMNS * SIZE}" '
           f'height="{max(rows, 1) * (SIZE + CAPTION)}">{"".join(tiles)}</svg>', arguments.output / "all.png")
    print(f"{len(records)} previews and all.png written to {arguments.output}")


if __name__ == "__main__":
    main()
