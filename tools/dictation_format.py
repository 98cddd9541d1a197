"""The dictation resource format, shared by the content tools.

An instruction string is two information characters (how many cells from the left and from the top of
the sheet the start dot goes), the start column and row of the picture in the preview, then one
count/direction pair per move. Counts are base-36 digits; directions are '1'..'8' clockwise from up.
"""

import dataclasses
import pathlib
import re

LINE_END = "\r\n"
RECORD_END = ";"
AUTHOR_END = ":"
CATALOGUE_END = "."

# Steps on squared paper with y growing DOWNWARDS (rows counted from the top), as a picture is authored.
DIRECTION_STEPS = {
    "1": (0, -1),   # up
    "2": (1, -1),   # up-right
    "3": (1, 0),    # right
    "4": (1, 1),    # down-right
    "5": (0, 1),    # down
    "6": (-1, 1),   # down-left
    "7": (-1, 0),   # left
    "8": (-1, -1),  # up-left
}
DIRECTION_NAMES = {
    "1": "up", "2": "up-right", "3": "right", "4": "down-right",
    "5": "down", "6": "down-left", "7": "left", "8": "up-left",
}
STEP_DIRECTIONS = {step: code for code, step in DIRECTION_STEPS.items()}

DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
# The timed mode reads counts up to 'D' only.
MAX_MOVE = 13
# Pictures stay within the editor's 21 x 21 points, which also fits the preview page.
MAX_EXTENT = 20
# The tiers from easy to hard and what a picture of each may be: (fewest moves, most moves, diagonals).
# A hard picture has more detail than any easy one could.
TIERS = ("easy", "medium", "hard")
TIER_RULES = {
    "easy": (4, 30, False),
    "medium": (4, 80, True),
    "hard": (31, 160, True),
}
# The start dot goes this many cells further in than the picture's own left and top edges.
SHEET_MARGIN = 2

# The list shows an author line as it stands in every language. The first series shipped with English
# lines ("Class 2b", "Young Pilots Club"); from this place on a line is a person's name that reads the same
# to every child: a first name, perhaps with the initial of the family name ("Mila", "Irina O."), or
# initials ("A. K.").
NEUTRAL_AUTHORS_FROM = 23
_LETTER = r"[^\W\d_]"
_NAME = rf"{_LETTER}+(?:['-]{_LETTER}+)*"
_INITIAL = rf"{_LETTER}\."
NEUTRAL_AUTHOR = re.compile(rf"{_NAME}(?: {_INITIAL})?|{_INITIAL}(?: ?{_INITIAL}){{0,2}}")


def author_fault(place, author):
    """Why the author line at `place` is not a language-neutral name, or None."""
    if place < NEUTRAL_AUTHORS_FROM:
        return None
    words = author.replace(".", ". ").split()
    if NEUTRAL_AUTHOR.fullmatch(author) and all(word[0].isupper() for word in words):
        return None
    return (f"author {author!r} is not a name that reads alike in every language (a first name, perhaps "
            f"with an initial, or initials: no ages, classes or clubs)")


def count_digit(value):
    if not 0 <= value < len(DIGITS):
        raise ValueError(f"count {value} has no digit")
    return DIGITS[value]


def digit_value(char):
    index = DIGITS.find(char)
    if index < 0:
        raise ValueError(f"{char!r} is not a count digit")
    return index


def moves_of(instructions):
    """The (count, direction) pairs of an instruction string, counts decoded."""
    body = instructions[4:]
    return [(digit_value(body[i]), body[i + 1]) for i in range(0, len(body) - 1, 2)]


def trace(instructions):
    """Corner points of the picture, starting at the preview's start column and row (y downwards)."""
    x, y = digit_value(instructions[2]), digit_value(instructions[3])
    points = [(x, y)]
    for count, direction in moves_of(instructions):
        dx, dy = DIRECTION_STEPS[direction]
        x, y = x + dx * count, y + dy * count
        points.append((x, y))
    return points


def parse_catalogue(text):
    """(author, instructions) records of a "Dictations" resource, read the way the game reads it.

    Raises ValueError with the offending position when the text would not read cleanly.
    """
    records = []
    position = 0
    while True:
        if position >= len(text):
            raise ValueError(f"no '{CATALOGUE_END}' end marker before the end of the text")
        if text[position] == CATALOGUE_END:
            return records, text[position + 1:]
        colon = text.find(AUTHOR_END, position)
        if colon < 0:
            raise ValueError(f"record at character {position} has no '{AUTHOR_END}'")
        semicolon = text.find(RECORD_END, colon + 1)
        if semicolon < 0:
            raise ValueError(f"record at character {position} has no '{RECORD_END}'")
        author, instructions = text[position:colon], text[colon + 1:semicolon]
        if LINE_END in author or "\n" in author:
            raise ValueError(f"record {len(records)} runs over a line end before its '{AUTHOR_END}'")
        if text[semicolon + 1:semicolon + 3] != LINE_END:
            raise ValueError(f"record {len(records)} ({author}) is not followed by CR LF")
        records.append((author, instructions))
        position = semicolon + 3


def parse_text_table(text):
    """The three sections (names, screen texts, colour words) of a text table, read as the game reads it.

    Returns the sections and whatever follows the last '$'. Raises ValueError on text that would not
    read cleanly: an entry not ended by ';' CR LF, or a '$' not followed by CR LF between sections.
    """
    sections = []
    position = 0
    for number in range(3):
        entries = []
        while True:
            if position >= len(text):
                raise ValueError(f"section {number} has no '$' before the end of the text")
            if text[position] == "$":
                break
            semicolon = text.find(RECORD_END, position)
            if semicolon < 0:
                raise ValueError(f"section {number} entry {len(entries)} has no ';'")
            entry = text[position:semicolon]
            if "\r" in entry or "\n" in entry:
                raise ValueError(f"section {number} entry {len(entries)} ({entry!r}) spans a line end")
            if text[semicolon + 1:semicolon + 3] != LINE_END:
                raise ValueError(f"section {number} entry {len(entries)} ({entry!r}) is not followed by CR LF")
            entries.append(entry)
            position = semicolon + 3
        sections.append(entries)
        if number < 2:
            if text[position + 1:position + 3] != LINE_END:
                raise ValueError(f"the '$' ending section {number} is not followed by CR LF")
            position += 3
    return sections, text[position + 1:]


def outline_fault(instructions):
    """What keeps the picture from being one clean closed outline, or None: it must come back to its start
    and pass no grid point twice, and no two of its diagonals may cross inside a cell."""
    x, y = digit_value(instructions[2]), digit_value(instructions[3])
    start = (x, y)
    passed = {start}
    diagonal_cells = set()
    moves = moves_of(instructions)
    for number, (count, direction) in enumerate(moves):
        dx, dy = DIRECTION_STEPS[direction]
        for step in range(count):
            if dx and dy:
                cell = (min(x, x + dx), min(y, y + dy))
                if cell in diagonal_cells:
                    return f"move {number}: two diagonals cross in the cell at column {cell[0]}, row {cell[1]}"
                diagonal_cells.add(cell)
            x, y = x + dx, y + dy
            last = number == len(moves) - 1 and step == count - 1
            if (x, y) in passed and not (last and (x, y) == start):
                return f"move {number}: the outline passes column {x}, row {y} twice"
            passed.add((x, y))
    if (x, y) != start:
        return "the outline does not return to its start"
    return None


def outline_shape(instructions):
    """The picture as a set of unit edges, moved to its top left: the same drawing gives the same shape
    wherever it starts and whichever way round it goes."""
    x, y = digit_value(instructions[2]), digit_value(instructions[3])
    edges = set()
    for count, direction in moves_of(instructions):
        dx, dy = DIRECTION_STEPS[direction]
        for _ in range(count):
            edges.add(frozenset({(x, y), (x + dx, y + dy)}))
            x, y = x + dx, y + dy
    points = [p for edge in edges for p in edge]
    left, top = min(p[0] for p in points), min(p[1] for p in points)
    return frozenset(frozenset((px - left, py - top) for px, py in edge) for edge in edges)


def turned_and_mirrored(shape):
    """The shape (as outline_shape gives it) in all eight turns and mirror images, each moved to its top
    left: a picture and its twin turned on the page share one of them."""
    maps = [lambda x, y: (x, y), lambda x, y: (-y, x), lambda x, y: (-x, -y), lambda x, y: (y, -x),
            lambda x, y: (-x, y), lambda x, y: (y, x), lambda x, y: (x, -y), lambda x, y: (-y, -x)]
    variants = []
    for move in maps:
        edges = [frozenset(move(*p) for p in edge) for edge in shape]
        points = [p for edge in edges for p in edge]
        left, top = min(p[0] for p in points), min(p[1] for p in points)
        variants.append(frozenset(frozenset((px - left, py - top) for px, py in edge) for edge in edges))
    return variants


def tier_fault(tier, instructions):
    """Why the picture does not belong to its tier, or None."""
    if tier not in TIER_RULES:
        return f"tier {tier!r} is none of {', '.join(TIERS)}"
    fewest, most, diagonals = TIER_RULES[tier]
    moves = moves_of(instructions)
    if not fewest <= len(moves) <= most:
        return f"{len(moves)} moves; {tier} pictures have {fewest} to {most}"
    if not diagonals and any(direction in "2468" for _, direction in moves):
        return f"a diagonal move; {tier} pictures have straight moves only"
    return None


def tier_order_fault(records):
    """Within a series the tiers run from easy to hard; each later series starts again from easy."""
    for before, after in zip(records, records[1:]):
        if after.series < before.series:
            return f"record {after.index} is in series {after.series}, after series {before.series}"
        if after.series == before.series and TIERS.index(after.tier) < TIERS.index(before.tier):
            return (f"record {after.index} ({after.picture}) is {after.tier}, after the {before.tier} "
                    f"record {before.index} of the same series")
    return None


# Every record the game has shipped, in catalogue order. Players' progress is one digit per record by
# place, so this list may only grow at its end.
SHIPPED_RECORDS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "catalogue_records.txt"
SHIPPED_HEADER = """# Every dictation the game has shipped, in catalogue order: place, series, tier, picture, record.
# Players' progress is stored as one digit per place, so lines are only ever added at the end (an author
# line is only shown, and may be renamed); tools/make_dictations.py appends them, and the catalogue check
# compares Dictations.txt with this list.
"""


@dataclasses.dataclass(frozen=True)
class ShippedRecord:
    index: int
    series: int
    tier: str
    picture: str
    author: str
    instructions: str

    def line(self):
        return (f"{self.index}\t{self.series}\t{self.tier}\t{self.picture}\t"
                f"{self.author}{AUTHOR_END}{self.instructions}")


def read_shipped_records(path):
    """The records of the list; raises ValueError on a line that does not read."""
    records = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 5 or AUTHOR_END not in fields[4] or not fields[0].isdigit() or not fields[1].isdigit():
            raise ValueError(f"{path.name} line {number} is not place, series, tier, picture and record")
        author, instructions = fields[4].rsplit(AUTHOR_END, 1)
        records.append(ShippedRecord(int(fields[0]), int(fields[1]), fields[2], fields[3], author, instructions))
        if records[-1].index != len(records) - 1:
            raise ValueError(f"{path.name} line {number} is place {fields[0]}, expected {len(records) - 1}")
    return records


def write_shipped_records(path, records):
    path.write_text(SHIPPED_HEADER + "".join(r.line() + "\n" for r in records), encoding="utf-8")
