#!/usr/bin/env python3
"""Writes assets/resources/Dictations.txt, the built-in catalogue, from the pictures below.

Each picture is drawn as the corners of one closed outline on squared paper: x grows to the right,
y grows downwards (rows counted from the top), and every side runs along a grid line or a cell
diagonal. The script checks every picture before it writes anything and stops at the first fault.
The catalogue order is the order of the series and of the pictures in them; the names of the pictures
live in the text tables (assets/resources/00.txt, 01.txt, ...) in the same order. Players' progress is
stored by place, so the script never moves or changes a record listed in assets/catalogue_records.txt
and appends the new ones there.

Run from anywhere: python3 tools/make_dictations.py [--output FILE] [--records FILE]
"""
import argparse
import dataclasses
import pathlib
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import dictation_format as fmt  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUTPUT = REPOSITORY / "assets" / "resources" / "Dictations.txt"

EASY, MEDIUM, HARD = fmt.TIERS


# Helpers for pictures drawn by symmetry; each gives a closed list of corners.
def mirrored(half, axis):
    """A symmetric outline from its right half: corners from a point on the axis at the top, clockwise, to
    a point on the axis at the bottom. Straight runs across the axis become one side."""
    left = [(2 * axis - x, y) for x, y in reversed(half[1:-1])]
    return merged(half + left + [half[0]])


def merged(corners):
    """The closed outline without the corners where it runs straight on, so a run across a seam is one
    side; it starts at the first real corner."""
    ring = corners[:-1]
    kept = []
    for k, here in enumerate(ring):
        before, after = ring[k - 1], ring[(k + 1) % len(ring)]
        d1 = (here[0] - before[0], here[1] - before[1])
        d2 = (after[0] - here[0], after[1] - here[1])
        if d1[0] * d2[1] != d1[1] * d2[0] or d1[0] * d2[0] + d1[1] * d2[1] < 0:
            kept.append(here)
    return kept + [kept[0]]


def starting_at(corners, start):
    """The same closed outline read from another of its corners."""
    ring = corners[:-1]
    k = ring.index(start)
    return ring[k:] + ring[:k] + [start]


def turned(corners, centre, quarter_turns):
    """Corners turned clockwise on the page (y downwards) about a centre, a quarter turn at a time."""
    cx, cy = centre
    for _ in range(quarter_turns):
        corners = [(cx + cy - y, cy - cx + x) for x, y in corners]
    return corners


def snowflake():
    """Eight arms with side branches."""
    # One eighth, from the tip of the top arm to the tip of the upper-right arm; the rest by symmetry.
    eighth = [(10, 0), (11, 1), (11, 3), (13, 1), (13, 2), (11, 4), (11, 8), (15, 4), (16, 4)]
    quarter = eighth + [(20 - y, 20 - x) for x, y in reversed(eighth[:-1])]
    ring = []
    for turn in range(4):
        ring += turned(quarter[:-1], (10, 10), turn)
    return starting_at(merged(ring + [ring[0]]), (4, 4))


# (picture, author, tier, corners). The first corner is the start dot; the outline returns to it.
# The pictures the game first shipped with, kept at their places.
FIRST_SERIES = [
    ("crown", "Sofia, 2nd grade", MEDIUM,
     [(0, 1), (3, 4), (6, 1), (9, 4), (12, 1), (12, 10), (0, 10), (0, 1)]),
    ("heart", "Anna, 3rd grade", MEDIUM,
     [(2, 0), (5, 0), (7, 2), (9, 0), (12, 0), (14, 2), (14, 5), (7, 12), (0, 5), (0, 2), (2, 0)]),
    ("mushroom", "Misha, age 7", MEDIUM,
     [(4, 0), (10, 0), (14, 4), (14, 6), (9, 6), (9, 12), (5, 12), (5, 6), (0, 6), (0, 4), (4, 0)]),
    ("fish", "Lev, age 8", MEDIUM,
     [(0, 7), (5, 2), (5, 0), (7, 0), (13, 6), (16, 3), (16, 11), (13, 8), (9, 12), (5, 12), (0, 7)]),
    ("sailboat", "Class 2b", MEDIUM,
     [(7, 0), (13, 6), (8, 6), (8, 9), (16, 9), (13, 12), (3, 12), (0, 9), (7, 9), (7, 7), (3, 7),
      (7, 3), (7, 0)]),
    ("house", "Dictation Club", MEDIUM,
     [(6, 0), (8, 2), (8, 0), (9, 0), (9, 3), (12, 6), (11, 6), (11, 14), (8, 14), (8, 10), (6, 10),
      (6, 14), (1, 14), (1, 6), (0, 6), (6, 0)]),
    ("fir tree", "Class 1a", MEDIUM,
     [(7, 0), (11, 4), (9, 4), (13, 8), (11, 8), (14, 11), (8, 11), (8, 14), (6, 14), (6, 11), (0, 11),
      (3, 8), (1, 8), (5, 4), (3, 4), (7, 0)]),
    ("key", "Class 3a", MEDIUM,
     [(2, 0), (4, 0), (6, 2), (17, 2), (17, 6), (15, 6), (15, 4), (14, 4), (14, 7), (12, 7), (12, 4),
      (6, 4), (4, 6), (2, 6), (0, 4), (0, 2), (2, 0)]),
    ("star", "Dictation Club", MEDIUM,
     [(3, 3), (6, 3), (9, 0), (12, 3), (15, 3), (15, 6), (18, 9), (15, 12), (15, 15), (12, 15), (9, 18),
      (6, 15), (3, 15), (3, 12), (0, 9), (3, 6), (3, 3)]),
    ("cat", "Polina, 4th grade", MEDIUM,
     [(1, 0), (3, 2), (6, 2), (8, 0), (8, 5), (7, 6), (9, 8), (9, 14), (12, 14), (12, 11), (13, 11),
      (13, 15), (0, 15), (0, 8), (2, 6), (1, 5), (1, 0)]),
    ("rocket", "Young Astronauts Club", MEDIUM,
     [(4, 0), (6, 2), (6, 11), (8, 13), (8, 16), (6, 14), (5, 15), (5, 16), (4, 17), (3, 16), (3, 15),
      (2, 14), (0, 16), (0, 13), (2, 11), (2, 2), (4, 0)]),
    ("bunny", "Vera, 1st grade", MEDIUM,
     [(2, 1), (3, 0), (4, 1), (4, 6), (6, 6), (6, 1), (7, 0), (8, 1), (8, 6), (10, 8), (10, 12), (8, 14),
      (2, 14), (0, 12), (0, 8), (2, 6), (2, 1)]),
    ("airplane", "Young Pilots Club", MEDIUM,
     [(8, 1), (9, 0), (10, 1), (10, 4), (17, 11), (17, 12), (10, 12), (10, 15), (13, 18), (13, 19),
      (5, 19), (5, 18), (8, 15), (8, 12), (1, 12), (1, 11), (8, 4), (8, 1)]),
    ("dog", "Artem, 3rd grade", MEDIUM,
     [(2, 2), (4, 2), (6, 0), (6, 4), (15, 4), (17, 2), (18, 3), (15, 6), (15, 11), (13, 11), (13, 8),
      (8, 8), (8, 11), (6, 11), (6, 6), (1, 6), (0, 5), (0, 4), (2, 2)]),
    ("umbrella", "Katya, age 10", MEDIUM,
     [(6, 0), (11, 0), (17, 6), (15, 8), (13, 6), (11, 8), (9, 6), (9, 15), (5, 15), (5, 12), (6, 12),
      (6, 14), (8, 14), (8, 6), (6, 8), (4, 6), (2, 8), (0, 6), (6, 0)]),
    ("car", "Tim, age 9", MEDIUM,
     [(4, 0), (10, 0), (13, 3), (17, 3), (18, 4), (18, 7), (16, 7), (16, 8), (15, 9), (13, 9), (12, 8),
      (12, 7), (6, 7), (6, 8), (5, 9), (3, 9), (2, 8), (2, 7), (0, 7), (0, 3), (1, 3), (4, 0)]),
    ("turtle", "Ms. Orlova's class", MEDIUM,
     [(5, 0), (11, 0), (14, 3), (15, 3), (16, 2), (17, 2), (18, 3), (18, 5), (15, 5), (15, 6), (14, 6),
      (14, 8), (12, 8), (12, 6), (6, 6), (6, 8), (4, 8), (4, 6), (0, 6), (2, 4), (2, 3), (5, 0)]),
    ("bird", "Nature Club", MEDIUM,
     [(3, 0), (5, 0), (6, 1), (6, 3), (11, 3), (14, 0), (16, 0), (16, 2), (12, 6), (12, 7), (10, 9),
      (9, 9), (9, 11), (8, 11), (8, 9), (6, 9), (4, 7), (4, 4), (2, 4), (0, 2), (2, 2), (2, 1), (3, 0)]),
    ("elephant", "Gleb, 4th grade", MEDIUM,
     [(2, 1), (5, 1), (6, 0), (9, 0), (10, 1), (10, 3), (16, 3), (18, 5), (18, 7), (19, 8), (19, 10),
      (18, 9), (18, 14), (15, 14), (15, 11), (10, 11), (10, 14), (7, 14), (7, 8), (5, 8), (4, 9), (4, 12),
      (2, 14), (1, 13), (2, 12), (2, 8), (0, 6), (0, 3), (2, 1)]),
    ("butterfly", "Alice, age 9", HARD,
     [(0, 2), (2, 0), (5, 0), (7, 2), (7, 1), (6, 0), (7, 0), (8, 1), (9, 0), (10, 0), (9, 1), (9, 2),
      (11, 0), (14, 0), (16, 2), (16, 6), (14, 8), (11, 8), (13, 10), (13, 12), (12, 13), (10, 13),
      (9, 12), (8, 13), (7, 12), (6, 13), (4, 13), (3, 12), (3, 10), (5, 8), (2, 8), (0, 6), (0, 2)]),
    ("robot", "Robotics Club", HARD,
     [(7, 0), (9, 0), (9, 2), (12, 2), (12, 7), (9, 7), (9, 8), (16, 8), (16, 13), (14, 13), (14, 10),
      (13, 10), (13, 15), (11, 15), (11, 19), (9, 19), (9, 15), (7, 15), (7, 19), (5, 19), (5, 15),
      (3, 15), (3, 10), (2, 10), (2, 13), (0, 13), (0, 8), (7, 8), (7, 7), (4, 7), (4, 2), (7, 2),
      (7, 0)]),
    ("train", "Class 4c", HARD,
     [(0, 0), (6, 0), (6, 1), (5, 1), (5, 4), (11, 4), (11, 2), (10, 1), (14, 1), (13, 2), (13, 4),
      (15, 4), (16, 5), (16, 9), (15, 9), (15, 10), (14, 11), (13, 11), (12, 10), (12, 9), (10, 9),
      (10, 10), (9, 11), (8, 11), (7, 10), (7, 9), (5, 9), (5, 10), (4, 11), (2, 11), (1, 10), (1, 9),
      (0, 9), (0, 0)]),
    ("castle", "Ivan, 4th grade", HARD,
     [(0, 0), (1, 0), (1, 1), (2, 1), (2, 0), (3, 0), (3, 1), (4, 1), (4, 0), (5, 0), (5, 4), (6, 4),
      (6, 3), (7, 3), (7, 4), (8, 4), (8, 3), (10, 3), (10, 4), (11, 4), (11, 3), (12, 3), (12, 4),
      (13, 4), (13, 0), (14, 0), (14, 1), (15, 1), (15, 0), (16, 0), (16, 1), (17, 1), (17, 0), (18, 0),
      (18, 13), (11, 13), (11, 10), (10, 9), (8, 9), (7, 10), (7, 13), (0, 13), (0, 0)]),
]

# The second series, from easy to hard: letters and digits for the youngest first.
SECOND_SERIES = [
    ("letter T", "Nastya", EASY,
     [(0, 0), (12, 0), (12, 3), (8, 3), (8, 14), (4, 14), (4, 3), (0, 3), (0, 0)]),
    ("letter H", "Nastya", EASY,
     [(0, 0), (3, 0), (3, 5), (8, 5), (8, 0), (11, 0), (11, 13), (8, 13), (8, 8), (3, 8), (3, 13), (0, 13),
      (0, 0)]),
    ("letter E", "Sasha", EASY,
     [(0, 0), (10, 0), (10, 3), (3, 3), (3, 5), (8, 5), (8, 8), (3, 8), (3, 10), (10, 10), (10, 13), (0, 13),
      (0, 0)]),
    ("digit 1", "Sasha", EASY,
     [(3, 0), (7, 0), (7, 11), (10, 11), (10, 14), (0, 14), (0, 11), (3, 11), (3, 5), (1, 5), (1, 2), (3, 2),
      (3, 0)]),
    ("digit 2", "Danya", EASY,
     [(0, 0), (10, 0), (10, 9), (3, 9), (3, 12), (10, 12), (10, 15), (0, 15), (0, 6), (7, 6), (7, 3), (0, 3),
      (0, 0)]),
    ("digit 3", "Danya", EASY,
     [(0, 0), (10, 0), (10, 13), (0, 13), (0, 10), (7, 10), (7, 8), (2, 8), (2, 5), (7, 5), (7, 3), (0, 3),
      (0, 0)]),
    ("digit 4", "Mila", EASY,
     [(0, 0), (3, 0), (3, 5), (7, 5), (7, 0), (10, 0), (10, 5), (12, 5), (12, 8), (10, 8), (10, 13), (7, 13),
      (7, 8), (0, 8), (0, 0)]),
    ("digit 5", "Mila", EASY,
     [(0, 0), (10, 0), (10, 3), (3, 3), (3, 6), (10, 6), (10, 15), (0, 15), (0, 12), (7, 12), (7, 9), (0, 9),
      (0, 0)]),
    ("digit 7", "Sasha", EASY,
     [(0, 0), (11, 0), (11, 6), (9, 6), (9, 15), (6, 15), (6, 5), (8, 5), (8, 3), (0, 3), (0, 0)]),
    ("flag", "Kostya", EASY,
     [(2, 0), (14, 0), (14, 7), (4, 7), (4, 13), (6, 13), (6, 15), (0, 15), (0, 13), (2, 13), (2, 0)]),
    ("chair", "Kostya", EASY,
     [(0, 0), (2, 0), (2, 7), (11, 7), (11, 9), (10, 9), (10, 13), (8, 13), (8, 9), (2, 9), (2, 13), (0, 13),
      (0, 0)]),
    ("boot", "Lena", EASY,
     [(0, 0), (8, 0), (8, 3), (7, 3), (7, 10), (12, 10), (12, 13), (4, 13), (4, 14), (1, 14), (1, 3), (0, 3),
      (0, 0)]),
    ("cactus", "Yana", EASY,
     [(5, 0), (9, 0), (9, 7), (11, 7), (11, 3), (14, 3), (14, 10), (9, 10), (9, 17), (5, 17), (5, 13), (0, 13),
      (0, 5), (3, 5), (3, 10), (5, 10), (5, 0)]),
    ("truck", "Tim", EASY,
     [(0, 0), (10, 0), (10, 3), (13, 3), (13, 5), (15, 5), (15, 9), (13, 9), (13, 11), (10, 11), (10, 9),
      (6, 9), (6, 11), (3, 11), (3, 9), (0, 9), (0, 0)]),
    ("birthday cake", "Sofia", EASY,
     [(3, 0), (4, 0), (4, 3), (6, 3), (6, 0), (7, 0), (7, 3), (9, 3), (9, 0), (10, 0), (10, 3), (12, 3),
      (12, 8), (13, 8), (13, 13), (0, 13), (0, 8), (1, 8), (1, 3), (3, 3), (3, 0)]),
    ("letter X", "Sasha", MEDIUM,
     [(0, 0), (2, 0), (6, 4), (10, 0), (12, 0), (12, 2), (8, 6), (12, 10), (12, 12), (10, 12), (6, 8),
      (2, 12), (0, 12), (0, 10), (4, 6), (0, 2), (0, 0)]),
    ("letter M", "Sasha", MEDIUM,
     [(0, 0), (3, 0), (6, 3), (9, 0), (12, 0), (12, 13), (9, 13), (9, 5), (6, 8), (3, 5), (3, 13), (0, 13),
      (0, 0)]),
    ("crystal", "Polina", MEDIUM,
     [(3, 0), (9, 0), (12, 3), (6, 9), (0, 3), (3, 0)]),
    ("tent", "Marco", MEDIUM,
     [(7, 0), (10, 0), (10, 2), (8, 2), (8, 3), (15, 10), (10, 10), (8, 8), (7, 8), (5, 10), (0, 10), (7, 3),
      (7, 0)]),
    ("gift", "Lena", MEDIUM,
     starting_at(mirrored([(7, 3), (8, 3), (11, 0), (11, 3), (10, 4), (9, 4), (9, 5), (14, 5), (14, 8), (13, 8),
                          (13, 17), (7, 17)], 7), (3, 0))),
    ("pencil", "Vera", MEDIUM,
     [(0, 1), (2, 1), (2, 0), (12, 0), (15, 3), (12, 6), (2, 6), (2, 5), (0, 5), (0, 1)]),
    ("t-shirt", "Katya", MEDIUM,
     [(4, 0), (6, 0), (8, 2), (10, 0), (12, 0), (16, 4), (14, 6), (13, 5), (13, 14), (3, 14), (3, 5), (2, 6),
      (0, 4), (4, 0)]),
    ("ice cream", "Alice", MEDIUM,
     starting_at(mirrored([(6, 0), (7, 0), (7, 2), (9, 2), (12, 5), (12, 9), (10, 9), (9, 10), (9, 11), (8, 12),
                           (8, 13), (7, 14), (7, 15), (6, 16)], 6), (3, 2))),
    ("balloon", "Misha", MEDIUM,
     [(3, 0), (9, 0), (12, 3), (12, 8), (7, 13), (8, 14), (7, 14), (7, 20), (6, 20), (6, 14), (4, 14),
      (5, 13), (0, 8), (0, 3), (3, 0)]),
    ("bell", "Irina O.", MEDIUM,
     [(5, 0), (7, 0), (7, 1), (8, 1), (10, 3), (10, 9), (12, 11), (12, 12), (7, 12), (7, 14), (5, 14),
      (5, 12), (0, 12), (0, 11), (2, 9), (2, 3), (4, 1), (5, 1), (5, 0)]),
    ("tulip", "Yana", MEDIUM,
     [(0, 0), (3, 3), (6, 0), (9, 3), (12, 0), (12, 5), (9, 8), (7, 8), (7, 17), (5, 17), (1, 13), (1, 11),
      (5, 15), (5, 8), (3, 8), (0, 5), (0, 0)]),
    ("snowman", "Gleb", MEDIUM,
     [(4, 0), (8, 0), (8, 3), (10, 3), (10, 4), (9, 4), (10, 5), (10, 7), (8, 9), (11, 12), (11, 16), (8, 19),
      (4, 19), (1, 16), (1, 12), (4, 9), (2, 7), (2, 5), (3, 4), (2, 4), (2, 3), (4, 3), (4, 0)]),
    ("hedgehog", "Yana", MEDIUM,
     [(4, 6), (6, 4), (6, 5), (8, 3), (8, 4), (10, 2), (10, 3), (12, 1), (12, 3), (14, 1), (14, 3), (15, 2),
      (15, 5), (16, 4), (16, 7), (17, 6), (17, 12), (14, 12), (14, 11), (8, 11), (8, 12), (5, 12), (5, 11), (4, 11),
      (1, 8), (0, 8), (0, 7), (1, 7), (2, 6), (4, 6)]),
    ("duck", "Lev", MEDIUM,
     [(4, 0), (7, 0), (9, 2), (9, 4), (7, 6), (13, 6), (15, 4), (15, 8), (12, 11), (5, 11), (2, 8), (2, 7),
      (4, 5), (4, 4), (1, 4), (1, 3), (3, 3), (3, 1), (4, 0)]),
    ("lighthouse", "Leo", MEDIUM,
     [(5, 0), (7, 2), (7, 5), (8, 5), (8, 6), (7, 6), (7, 11), (8, 12), (8, 17), (10, 17), (10, 19), (0, 19),
      (0, 17), (2, 17), (2, 12), (3, 11), (3, 6), (2, 6), (2, 5), (3, 5), (3, 2), (5, 0)]),
    ("submarine", "Leo", MEDIUM,
     [(5, 0), (8, 0), (8, 3), (10, 3), (10, 6), (15, 6), (17, 8), (18, 8), (18, 7), (19, 7), (19, 11),
      (18, 11), (18, 10), (17, 10), (15, 12), (3, 12), (1, 10), (1, 8), (3, 6), (6, 6), (6, 3), (7, 3), (7, 1),
      (5, 1), (5, 0)]),
    ("windmill", "Ilya", MEDIUM,
     starting_at(mirrored([(10, 6), (16, 0), (18, 0), (11, 7), (17, 13), (15, 13), (12, 10), (12, 14), (13, 15),
                           (13, 19), (11, 19), (11, 16), (10, 16)], 10), (4, 0))),
    ("dinosaur", "Artem", MEDIUM,
     [(18 - x, y) for x, y in [(15, 0), (17, 0), (18, 1), (18, 2), (16, 2), (16, 7), (18, 9), (18, 17), (15, 17),
                               (15, 13), (10, 13), (10, 17), (7, 17), (7, 13), (4, 16), (0, 16), (0, 15), (2, 15),
                               (5, 12), (5, 10), (7, 8), (10, 8), (15, 3), (15, 0)]]),
    ("teddy bear", "Anna", HARD,
     starting_at(mirrored([(10, 3), (12, 3), (14, 1), (16, 1), (17, 2), (17, 4), (15, 6), (15, 9), (13, 11),
                           (16, 11), (18, 13), (18, 15), (16, 15), (16, 16), (17, 17), (17, 19), (12, 19),
                           (12, 17), (10, 17)], 10), (6, 1))),
    ("crab", "Leo", HARD,
     starting_at(mirrored([(10, 7), (11, 7), (11, 4), (12, 4), (12, 7), (14, 7), (16, 5), (15, 4), (15, 0),
                           (16, 0), (17, 1), (18, 0), (19, 0), (19, 4), (16, 7), (16, 8), (18, 8), (20, 10),
                           (20, 11), (18, 9), (17, 9), (17, 11), (18, 11), (20, 13), (20, 14), (18, 12),
                           (17, 12), (15, 14), (10, 14)], 10), (1, 0))),
    ("snowflake", "Emma", HARD, snowflake()),
    ("sailing ship", "Leo", HARD,
     [(6, 0), (9, 0), (8, 1), (7, 1), (7, 3), (10, 3), (10, 8), (7, 8), (7, 11), (13, 11), (13, 8), (11, 8),
      (11, 3), (13, 3), (13, 0), (16, 0), (15, 1), (14, 1), (14, 3), (17, 3), (17, 8), (14, 8), (14, 11),
      (18, 11), (20, 9), (20, 11), (16, 15), (4, 15), (1, 12), (1, 11), (6, 11), (6, 8), (3, 8), (3, 3),
      (6, 3), (6, 0)]),
    ("helicopter", "Ilya", HARD,
     [(1, 0), (14, 0), (14, 1), (8, 1), (8, 3), (9, 3), (10, 4), (17, 4), (17, 1), (19, 1), (19, 6), (10, 6),
      (10, 9), (9, 10), (9, 12), (11, 12), (11, 13), (7, 13), (7, 12), (8, 12), (8, 10), (5, 10), (5, 12),
      (6, 12), (6, 13), (2, 13), (2, 12), (4, 12), (4, 10), (2, 8), (2, 5), (4, 3), (7, 3), (7, 1), (1, 1),
      (1, 0)]),
    # Drawn facing right, then turned to face left so that it starts at its top left.
    ("giraffe", "Yana", HARD,
     [(22 - x, y) for x, y in [(13, 0), (14, 0), (14, 1), (15, 1), (15, 0), (16, 0), (16, 1), (18, 1), (20, 3),
                               (20, 4), (17, 4), (13, 8), (14, 9), (14, 20), (13, 20), (13, 15), (12, 15),
                               (12, 20), (11, 20), (11, 14), (7, 14), (7, 20), (6, 20), (6, 15), (5, 15),
                               (5, 20), (4, 20), (4, 12), (2, 14), (2, 13), (4, 11), (4, 10), (8, 10), (13, 5),
                               (13, 0)]]),
]


class PictureError(Exception):
    pass


SERIES = [FIRST_SERIES, SECOND_SERIES]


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


def encode(corners):
    if corners[0] != corners[-1]:
        raise PictureError("the outline does not return to its start")
    moves = sides(corners)
    if len(moves) < 4:
        raise PictureError("a board needs at least four moves")
    check_turns(moves)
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
    fault = fmt.outline_fault(instructions)
    if fault:
        raise PictureError(fault)
    return instructions, width, height


def check_author(place, author):
    if not author or any(mark in author for mark in ":;\r\n") or author.startswith(fmt.CATALOGUE_END):
        raise PictureError(f"author {author!r} must be non-empty and free of ':', ';' and line ends")
    fault = fmt.author_fault(place, author)
    if fault:
        raise PictureError(fault)


def check_tier(tier, instructions):
    fault = fmt.tier_fault(tier, instructions)
    if fault:
        raise PictureError(fault)


def catalogue_records():
    """The records of the pictures above, in catalogue order, each checked."""
    records = []
    for series, pictures in enumerate(SERIES, start=1):
        for picture, author, tier, corners in pictures:
            index = len(records)
            try:
                check_author(index, author)
                instructions, width, height = encode(corners)
                check_tier(tier, instructions)
            except PictureError as error:
                raise SystemExit(f"picture {index} ({picture}): {error}")
            records.append(fmt.ShippedRecord(index, series, tier, picture, author, instructions))
            print(f"{index:2}  {picture:14} {width:2} x {height:2}  {len(corners) - 1:3} moves  {tier:6}  "
                  f"{instructions}")
    order = fmt.tier_order_fault(records)
    if order:
        raise SystemExit(order)
    return records


def keep_shipped_places(records, shipped):
    """Stops when a record the game has shipped would move or change: players' progress is stored by place.
    Its author line is only shown, and may be renamed."""
    for old in shipped:
        new = records[old.index] if old.index < len(records) else None
        if new is None or dataclasses.replace(new, author=old.author) != old:
            raise SystemExit(f"record {old.index} ({old.picture}) would change from {old.line()!r} to "
                             f"{new.line() if new else 'nothing'!r}: the catalogue only grows at its end "
                             f"(see {fmt.SHIPPED_RECORDS.name})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--records", type=pathlib.Path, default=fmt.SHIPPED_RECORDS,
                        help="the list of shipped records, extended with the new ones")
    arguments = parser.parse_args()
    records = catalogue_records()
    shipped = fmt.read_shipped_records(arguments.records) if arguments.records.exists() else []
    keep_shipped_places(records, shipped)
    text = "".join(f"{r.author}{fmt.AUTHOR_END}{r.instructions}{fmt.RECORD_END}{fmt.LINE_END}" for r in records)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes((text + fmt.CATALOGUE_END).encode("utf-8"))
    fmt.write_shipped_records(arguments.records, records)
    print(f"{len(records)} dictations written to {arguments.output}, "
          f"{len(records) - len(shipped)} new in {arguments.records}")


if __name__ == "__main__":
    main()
