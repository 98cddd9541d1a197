#!/usr/bin/env python3
"""The catalogue's checks on small catalogues of their own: the twin check (a copy, a turned or mirrored
copy among new records, and the same among records already shipped, whose places cannot change) and the
author check (a picture after the first series names a person as every language shows it)."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_resources  # noqa: E402
import dictation_format as fmt  # noqa: E402

# An L: three cells down, two right, one up, one left, two up, one left.
L_SHAPE = "3200" + "35" + "23" + "11" + "17" + "21" + "17"
# The same L drawn mirrored (left for right) and turned a quarter.
MIRRORED = "3240" + "35" + "27" + "11" + "13" + "21" + "13"
TURNED = "3200" + "33" + "25" + "17" + "11" + "27" + "11"
SQUARE = "3200" + "23" + "25" + "27" + "21"

# (records, how many of them were shipped, findings expected)
CASES = [
    ([L_SHAPE, SQUARE], 2, []),
    ([L_SHAPE, L_SHAPE], 2, ["draws the same picture as record 0"]),
    ([L_SHAPE, MIRRORED], 1, ["draws record 0 turned or mirrored"]),
    ([L_SHAPE, TURNED], 1, ["draws record 0 turned or mirrored"]),
    # Shipped twins keep their places; only new pictures are refused.
    ([L_SHAPE, MIRRORED], 2, []),
    ([L_SHAPE, SQUARE, TURNED], 2, ["record 2: draws record 0 turned or mirrored"]),
]


class TwinCheck(unittest.TestCase):
    def test_each_catalogue(self):
        for records, shipped, expected in CASES:
            with self.subTest(records=records, shipped=shipped):
                report = check_resources.Report()
                check_resources.check_unique([("A", r) for r in records], report, shipped)
                self.assertEqual(len(report.problems), len(expected), report.problems)
                for problem, words in zip(report.problems, expected):
                    self.assertIn(words, problem)


FIRST_NEW = fmt.NEUTRAL_AUTHORS_FROM
# (place, author line, whether the check takes it)
AUTHORS = [
    # The first series keeps the lines it shipped with.
    (0, "Young Pilots Club", True),
    (FIRST_NEW - 1, "Class 2b", True),
    (FIRST_NEW, "Young Pilots Club", False),
    (FIRST_NEW, "Nastya, age 6", False),
    (FIRST_NEW + 5, "Class 1b", False),
    (FIRST_NEW + 9, "Nature Club", False),
    (FIRST_NEW + 9, "Ms. Orlova's class", False),
    (FIRST_NEW + 9, "Lena, 1st grade", False),
    (FIRST_NEW + 9, "mila", False),
    (FIRST_NEW, "Mila", True),
    (FIRST_NEW, "Irina O.", True),
    (FIRST_NEW, "A. K.", True),
    (FIRST_NEW, "Anna-Maria", True),
    (FIRST_NEW, "Настя", True),
    (FIRST_NEW, "Zoë", True),
]


class AuthorCheck(unittest.TestCase):
    def test_each_author_line(self):
        for place, author, taken in AUTHORS:
            with self.subTest(place=place, author=author):
                self.assertEqual(fmt.author_fault(place, author) is None, taken)

    def test_the_catalogue_check_refuses_an_english_line_after_the_first_series(self):
        shipped = (Path(check_resources.REPOSITORY) / "assets" / "resources" / "Dictations.txt").read_bytes()
        records, _ = fmt.parse_catalogue(shipped.decode("utf-8"))
        records = records[:FIRST_NEW + 2]
        records[FIRST_NEW] = ("Young Pilots Club", records[FIRST_NEW][1])
        text = "".join(f"{author}:{moves};{fmt.LINE_END}" for author, moves in records) + fmt.CATALOGUE_END
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "Dictations.txt"
            path.write_bytes(text.encode("utf-8"))
            report = check_resources.Report()
            check_resources.check_catalogue(path, report)
        self.assertEqual(len(report.problems), 1, report.problems)
        self.assertIn(f"record {FIRST_NEW}: author 'Young Pilots Club'", report.problems[0])


if __name__ == "__main__":
    unittest.main()
