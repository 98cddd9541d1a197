"""The dictation resource format, shared by the content tools.

An instruction string is two information characters (how many cells from the left and from the top of
the sheet the start dot goes), the start column and row of the picture in the preview, then one
count/direction pair per move. Counts are base-36 digits; directions are '1'..'8' clockwise from up.
"""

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
# The start dot goes this many cells further in than the picture's own left and top edges.
SHEET_MARGIN = 2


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
