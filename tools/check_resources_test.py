#!/usr/bin/env python3
"""The catalogue's twin check on small catalogues of its own: a copy, a turned or mirrored copy among new
records, and the same among records already shipped, whose places cannot change."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_resources  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
