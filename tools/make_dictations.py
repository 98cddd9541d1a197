#!/usr/bin/env python3
"""Writes assets/resources/Dictations.txt, the built-in catalogue, from the pictures below.

Each picture is drawn as the corners of one closed outline on squared paper: x grows to the right,
y grows downwards (rows counted from the top), and every side runs along a grid line or a cell
diagonal. The script checks every picture before it writes anything and stops at the first fault.
The catalogue order is the list order; the names of the pictures live in the text tables
(assets/resources/00.txt, 01.txt, ...) in the same order.

Run from anywhere: python3 tools/make_dictations.py [--output FILE]
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import dictation_format as fmt  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUTPUT = REPOSITORY / "assets" / "resources" / "Dictations.txt"

# (picture, author, corners). The first corner is the start dot; the outline returns to it.
PICTURES = [
    ("crown", "Sofia, 2nd grade",
     [(0, 1), (3, 4), (6, 1), (9, 4), (12, 1), (12, 10), (0, 10), (0, 1)]),
    ("heart", "Anna, 3rd grade",
     [(2, 0), (5, 0), (7, 2), (9, 0), (12, 0), (14, 2), (14, 5), (7, 12), (0, 5), (0, 2), (2, 0)]),
    ("mushroom", "Misha, age 7",
     [(4, 0), (10, 0), (14, 4), (14, 6), (9, 6), (9, 12), (5, 12), (5, 6), (0, 6), (0, 4), (4, 0)]),
    ("fish", "Lev, age 8",
     [(0, 7), (5, 2), (5, 0), (7, 0), (13, 6), (16, 3), (16, 11), (13, 8), (9, 12), (5, 12), (0, 7)]),
    ("sailboat", "Class 2b",
     [(7, 0), (13, 6), (8, 6), (8, 9), (16, 9), (13, 12), (3, 12), (0, 9), (7, 9), (7, 7), (3, 7),
      (7, 3), (7, 0)]),
    ("house", "Dictation Club",
     [(6, 0), (8, 2), (8, 0), (9, 0), (9, 3), (12, 6), (11, 6), (11, 14), (8, 14), (8, 10), (6, 10),
      (6, 14), (1, 14), (1, 6), (0, 6), (6, 0)]),
    ("fir tree", "Class 1a",
     [(7, 0), (11, 4), (9, 4), (13, 8), (11, 8), (14, 11), (8, 11), (8, 14), (6, 14), (6, 11), (0, 11),
      (3, 8), (1, 8), (5, 4), (3, 4), (7, 0)]),
    ("key", "Class 3a",
     [(2, 0), (4, 0), (6, 2), (17, 2), (17, 6), (15, 6), (15, 4), (14, 4), (14, 7), (12, 7), (12, 4),
      (6, 4), (4, 6), (2, 6), (0, 4), (0, 2), (2, 0)]),
    ("star", "Dictation Club",
     [(3, 3), (6, 3), (9, 0), (12, 3), (15, 3), (15, 6), (18, 9), (15, 12), (15, 15), (12, 15), (9, 18),
      (6, 15), (3, 15), (3, 12), (0, 9), (3, 6), (3, 3)]),
    ("cat", "Polina, 4th grade",
     [(1, 0), (3, 2), (6, 2), (8, 0), (8, 5), (7, 6), (9, 8), (9, 14), (12, 14), (12, 11), (13, 11),
      (13, 15), (0, 15), (0, 8), (2, 6), (1, 5), (1, 0)]),
    ("rocket", "Young Astronauts Club",
     [(4, 0), (6, 2), (6, 11), (8, 13), (8, 16), (6, 14), (5, 15), (5, 16), (4, 17), (3, 16), (3, 15),
      (2, 14), (0, 16), (0, 13), (2, 11), (2, 2), (4, 0)]),
    ("bunny", "Vera, 1st grade",
     [(2, 1), (3, 0), (4, 1), (4, 6), (6, 6), (6, 1), (7, 0), (8, 1), (8, 6), (10, 8), (10, 12), (8, 14),
      (2, 14), (0, 12), (0, 8), (2, 6), (2, 1)]),
    ("airplane", "Young Pilots Club",
     [(8, 1), (9, 0), (10, 1), (10, 4), (17, 11), (17, 12), (10, 12), (10, 15), (13, 18), (13, 19),
      (5, 19), (5, 18), (8, 15), (8, 12), (1, 12), (1, 11), (8, 4), (8, 1)]),
    ("dog", "Artem, 3rd grade",
     [(2, 2), (4, 2), (6, 0), (6, 4), (15, 4), (17, 2), (18, 3), (15, 6), (15, 11), (13, 11), (13, 8),
      (8, 8), (8, 11), (6, 11), (6, 6), (1, 6), (0, 5), (0, 4), (2, 2)]),
    ("umbrella", "Katya, age 10",
     [(6, 0), (11, 0), (17, 6), (15, 8), (13, 6), (11, 8), (9, 6), (9, 15), (5, 15), (5, 12), (6, 12),
      (6, 14), (8, 14), (8, 6), (6, 8), (4, 6), (2, 8), (0, 6), (6, 0)]),
    ("car", "Tim, age 9",
     [(4, 0), (10, 0), (13, 3), (17, 3), (18, 4), (18, 7), (16, 7), (16, 8), (15, 9), (13, 9), (12, 8),
      (12, 7), (6, 7), (6, 8), (5, 9), (3, 9), (2, 8), (2, 7), (0, 7), (0, 3), (1, 3), (4, 0)]),
    ("turtle", "Ms. Orlova's class",
     [(5, 0), (11, 0), (14, 3), (15, 3), (16, 2), (17, 2), (18, 3), (18, 5), (15, 5), (15, 6), (14, 6),
      (14, 8), (12, 8), (12, 6), (6, 6), (6, 8), (4, 8), (4, 6), (0, 6), (2, 4), (2, 3), (5, 0)]),
    ("bird", "Nature Club",
     [(3, 0), (5, 0), (6, 1), (6, 3), (11, 3), (14, 0), (16, 0), (16, 2), (12, 6), (12, 7), (10, 9),
      (9, 9), (9, 11), (8, 11), (8, 9), (6, 9), (4, 7), (4, 4), (2, 4), (0, 2), (2, 2), (2, 1), (3, 0)]),
    ("elephant", "Gleb, 4th grade",
     [(2, 1), (5, 1), (6, 0), (9, 0), (10, 1), (10, 3), (16, 3), (18, 5), (18, 7), (19, 8), (19, 10),
      (18, 9), (18, 14), (15, 14), (15, 11), (10, 11), (10, 14), (7, 14), (7, 8), (5, 8), (4, 9), (4, 12),
      (2, 14), (1, 13), (2, 12), (2, 8), (0, 6), (0, 3), (2, 1)]),
    ("butterfly", "Alice, age 9",
     [(0, 2), (2, 0), (5, 0), (7, 2), (7, 1), (6, 0), (7, 0), (8, 1), (9, 0), (10, 0), (9, 1), (9, 2),
      (11, 0), (14, 0), (16, 2), (16, 6), (14, 8), (11, 8), (13, 10), (13, 12), (12, 13), (10, 13),
      (9, 12), (8, 13), (7, 12), (6, 13), (4, 13), (3, 12), (3, 10), (5, 8), (2, 8), (0, 6), (0, 2)]),
    ("robot", "Robotics Club",
     [(7, 0), (9, 0), (9, 2), (12, 2), (12, 7), (9, 7), (9, 8), (16, 8), (16, 13), (14, 13), (14, 10),
      (13, 10), (13, 15), (11, 15), (11, 19), (9, 19), (9, 15), (7, 15), (7, 19), (5, 19), (5, 15),
      (3, 15), (3, 10), (2, 10), (2, 13), (0, 13), (0, 8), (7, 8), (7, 7), (4, 7), (4, 2), (7, 2),
      (7, 0)]),
    ("train", "Class 4c",
     [(0, 0), (6, 0), (6, 1), (5, 1), (5, 4), (11, 4), (11, 2), (10, 1), (14, 1), (13, 2), (13, 4),
      (15, 4), (16, 5), (16, 9), (15, 9), (15, 10), (14, 11), (13, 11), (12, 10), (12, 9), (10, 9),
      (10, 10), (9, 11), (8, 11), (7, 10), (7, 9), (5, 9), (5, 10), (4, 11), (2, 11), (1, 10), (1, 9),
      (0, 9), (0, 0)]),
    ("castle", "Ivan, 4th grade",
     [(0, 0), (1, 0), (1, 1), (2, 1), (2, 0), (3, 0), (3, 1), (4, 1), (4, 0), (5, 0), (5, 4), (6, 4),
      (6, 3), (7, 3), (7, 4), (8, 4), (8, 3), (10, 3), (10, 4), (11, 4), (11, 3), (12, 3), (12, 4),
      (13, 4), (13, 0), (14, 0), (14, 1), (15, 1), (15, 0), (16, 0), (16, 1), (17, 1), (17, 0), (18, 0),
      (18, 13), (11, 13), (11, 10), (10, 9), (8, 9), (7, 10), (7, 13), (0, 13), (0, 0)]),
]


class PictureError(Exception):
    pass


def sides(corners):
    """(direction, count) of each side of the outline."""
    result = []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        dx, dy = x1 - x0, y1 - y0
        count = max(abs(dx), abs(dy))
        if count == 0:
            raise PictureError(f"corner ({x0}, {y0}) is repeated: a side of no length")
        step = (dx // count, dy // count)
        if (step[0] * count, step[1] * count) != (dx, dy) or step not in fmt.STEP_DIRECTIONS:
            raise PictureError(f"side ({x0}, {y0}) -> ({x1}, {y1}) is neither straight nor diagonal")
        if count > fmt.MAX_MOVE:
            raise PictureError(f"side ({x0}, {y0}) -> ({x1}, {y1}) is {count} cells, more than {fmt.MAX_MOVE}")
        result.append((fmt.STEP_DIRECTIONS[step], count))
    return result


def check_turns(moves):
    for (first, _), (second, _) in zip(moves, moves[1:]):
        if first == second:
            raise PictureError(f"two {fmt.DIRECTION_NAMES[first]} moves in a row should be one move")
        if fmt.DIRECTION_STEPS[first] == tuple(-v for v in fmt.DIRECTION_STEPS[second]):
            raise PictureError(f"a {fmt.DIRECTION_NAMES[second]} move goes straight back over the last line")


def check_simple(corners):
    """The outline never touches or crosses itself: every grid point on it is passed once."""
    seen = {}
    diagonals = set()
    x, y = corners[0]
    for direction, count in sides(corners):
        dx, dy = fmt.DIRECTION_STEPS[direction]
        for _ in range(count):
            if dx and dy:
                cell = (min(x, x + dx), min(y, y + dy))
                if cell in diagonals:
                    raise PictureError(f"two diagonals cross in the cell at ({cell[0]}, {cell[1]})")
                diagonals.add(cell)
            x, y = x + dx, y + dy
            if (x, y) in seen and (x, y) != corners[0]:
                raise PictureError(f"the outline passes ({x}, {y}) twice")
            seen[(x, y)] = True
    if list(seen).count(corners[0]) != 1:
        raise PictureError("the outline passes its start more than once")


def encode(corners):
    if corners[0] != corners[-1]:
        raise PictureError("the outline does not return to its start")
    moves = sides(corners)
    if len(moves) < 4:
        raise PictureError("a board needs at least four moves")
    check_turns(moves)
    check_simple(corners)
    xs, ys = [x for x, _ in corners], [y for _, y in corners]
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    if width > fmt.MAX_EXTENT or height > fmt.MAX_EXTENT:
        raise PictureError(f"{width} x {height} cells is larger than {fmt.MAX_EXTENT} x {fmt.MAX_EXTENT}")
    column, row = corners[0][0] - min(xs), corners[0][1] - min(ys)
    left, top = column + fmt.SHEET_MARGIN, row + fmt.SHEET_MARGIN
    if left > 9 or top > 9:
        raise PictureError(f"the start dot is {left} / {top} cells in; start nearer the top left (at most 9)")
    instructions = f"{left}{top}{fmt.count_digit(column)}{fmt.count_digit(row)}"
    instructions += "".join(fmt.count_digit(count) + direction for direction, count in moves)
    # What the game will draw must be the picture we meant.
    shifted = [(x - min(xs), y - min(ys)) for x, y in corners]
    if fmt.trace(instructions) != shifted:
        raise PictureError("the encoded moves do not trace the outline")
    return instructions, width, height


def check_author(author):
    if not author or any(mark in author for mark in ":;\r\n") or author.startswith(fmt.CATALOGUE_END):
        raise PictureError(f"author {author!r} must be non-empty and free of ':', ';' and line ends")


def build_catalogue():
    lines = []
    for index, (picture, author, corners) in enumerate(PICTURES):
        try:
            check_author(author)
            instructions, width, height = encode(corners)
        except PictureError as error:
            raise SystemExit(f"picture {index} ({picture}): {error}")
        lines.append(f"{author}{fmt.AUTHOR_END}{instructions}{fmt.RECORD_END}{fmt.LINE_END}")
        print(f"{index:2}  {picture:10} {width:2} x {height:2}  {len(corners) - 1:2} moves  {instructions}")
    return "".join(lines) + fmt.CATALOGUE_END


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    arguments = parser.parse_args()
    text = build_catalogue()
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(text.encode("utf-8"))
    print(f"{len(PICTURES)} dictations written to {arguments.output}")


if __name__ == "__main__":
    main()
