#!/usr/bin/env python3
"""Checks the built-in text resources: the catalogue "Dictations" and the text tables "00", "01", ...

Reads the files the way the game reads them, prints one line per dictation (moves, size, tier), then
every problem it finds, one line each, and a summary; exits with 1 when there is any problem.
Run from anywhere: python3 tools/check_resources.py [--resources DIR] [--records FILE]
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import dictation_format as fmt  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent

SCREEN_TEXTS = 109  # the labels read 0..58, the voice 59..68; code reads 69..82; sharing 83..98; worksheets 99..108
COLOUR_WORDS = 8
MIN_MOVES = 4  # the board lays moves out in rows of three and needs a second row
LIST_PAGE = 8
PAGE_COUNTER_PREFIX = 40
HEADLINES = {0, 1, 2, 3, 4, 26, 42, 43}
BUTTONS = {1, 2, 3, 4, 10, 11, 13, 14, 15, 16, 17, 19, 23, 24, 26, 29, 31, 35, 37, 41, 42, 43, 48, 49, 50, 52}
MAX_HEADLINE = 22
MAX_BUTTON = 18
MAX_NAME = 18
MAX_AUTHOR = 24
COUNT_DIGITS = fmt.DIGITS[1:fmt.MAX_MOVE + 1]


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append(f"{where}: {message}")


def read_text(path, report):
    data = path.read_bytes()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        report.add(path.name, f"not UTF-8 ({error})")
        return None
    if re.search(r"\r(?!\n)|(?<!\r)\n", text):
        report.add(path.name, "has a line end that is not CR LF")
    return text


def check_tail(name, tail, report):
    if tail not in ("", fmt.LINE_END):
        report.add(name, f"text after the end marker: {tail[:20]!r}")


def check_instructions(where, instructions, report):
    if len(instructions) % 2 or len(instructions) < 4 + 2 * MIN_MOVES:
        report.add(where, f"{len(instructions)} characters: needs the 4 header characters and {MIN_MOVES} or more "
                          "count/direction pairs")
        return
    left, top = instructions[0], instructions[1]
    if not ("1" <= left <= "9" and "1" <= top <= "9"):
        report.add(where, f"information characters {left!r} {top!r} must be digits 1..9 (they are shown as written)")
        return
    found = len(report.problems)
    for position, char in enumerate(instructions[2:4], start=2):
        if char not in fmt.DIGITS:
            report.add(where, f"header character {position} {char!r} is not a count digit")
            return
    for index, (count, direction) in enumerate(zip(instructions[4::2], instructions[5::2])):
        if count not in COUNT_DIGITS:
            report.add(where, f"move {index} count {count!r} must be 1..{fmt.MAX_MOVE} ('1'..'9', 'A'..'D')")
        if direction not in fmt.DIRECTION_STEPS:
            report.add(where, f"move {index} direction {direction!r} must be '1'..'8'")
    if len(report.problems) > found:
        return
    points = fmt.trace(instructions)
    xs, ys = [x for x, _ in points], [y for _, y in points]
    if min(xs) != 0 or min(ys) != 0:
        report.add(where, f"start column/row {instructions[2]}{instructions[3]} do not put the picture's left and top "
                          f"edges on column 0 and row 0 (it reaches column {min(xs)}, row {min(ys)})")
    if max(xs) - min(xs) > fmt.MAX_EXTENT or max(ys) - min(ys) > fmt.MAX_EXTENT:
        report.add(where, f"{max(xs) - min(xs)} x {max(ys) - min(ys)} cells, larger than the preview's "
                          f"{fmt.MAX_EXTENT} x {fmt.MAX_EXTENT}")
    column, row = points[0][0] - min(xs), points[0][1] - min(ys)
    if int(left) <= column or int(top) <= row:
        report.add(where, f"start dot {left} / {top} cells in, but the picture reaches {column} / {row} cells further "
                          "left / up: it would run off the sheet")
    fault = fmt.outline_fault(instructions)
    if fault:
        report.add(where, fault)


def check_shipped_places(records, shipped, report):
    """Every record the game has shipped keeps its place and its text, and every record is in the list."""
    for old in shipped:
        if old.index >= len(records):
            report.add(fmt.SHIPPED_RECORDS.name, f"record {old.index} ({old.picture}) is gone from the catalogue")
        elif records[old.index] != (old.author, old.instructions):
            report.add(fmt.SHIPPED_RECORDS.name, f"record {old.index} ({old.picture}) changed or moved: the catalogue "
                                                 "only grows at its end")
    if len(records) > len(shipped):
        report.add(fmt.SHIPPED_RECORDS.name, f"records {len(shipped)} to {len(records) - 1} are not in the list: "
                                             "run tools/make_dictations.py")


def check_tiers(records, shipped, report):
    for old in shipped:
        if old.index < len(records) and records[old.index] == (old.author, old.instructions):
            fault = fmt.tier_fault(old.tier, old.instructions)
            if fault:
                report.add(f"record {old.index} ({old.picture})", fault)
    fault = fmt.tier_order_fault(shipped)
    if fault:
        report.add(fmt.SHIPPED_RECORDS.name, fault)


def check_unique(records, report, shipped_count=None):
    """No two records draw the same picture; a new record (after the `shipped_count` shipped ones, whose
    places cannot change) is not a turned or mirrored copy of another either."""
    seen = {}
    for index, (_, instructions) in enumerate(records):
        try:
            shape = fmt.outline_shape(instructions)
        except (ValueError, KeyError, IndexError):
            continue  # already reported as unreadable
        if shape in seen:
            report.add(f"record {index}", f"draws the same picture as record {seen[shape]}")
        elif shipped_count is not None and index >= shipped_count:
            twins = [seen[variant] for variant in fmt.turned_and_mirrored(shape) if variant in seen]
            if twins:
                report.add(f"record {index}", f"draws record {min(twins)} turned or mirrored")
        seen.setdefault(shape, index)


def print_dictations(records, shipped):
    by_place = {record.index: record for record in shipped}
    for index, (_, instructions) in enumerate(records):
        known = by_place.get(index)
        try:
            points = fmt.trace(instructions)
            size = f"{max(x for x, _ in points)} x {max(y for _, y in points)}"
        except (ValueError, KeyError, IndexError):
            size = "?"
        picture, tier = (known.picture, known.tier) if known else ("?", "?")
        print(f"{index:3}  {picture:14} {(len(instructions) - 4) // 2:3} moves  {size:>7}  {tier}")


def check_catalogue(path, report):
    text = read_text(path, report)
    if text is None:
        return None
    try:
        records, tail = fmt.parse_catalogue(text)
    except ValueError as error:
        report.add(path.name, str(error))
        return None
    check_tail(path.name, tail, report)
    if not records:
        report.add(path.name, "the catalogue is empty")
    if records and len(records) % LIST_PAGE == 0:
        report.add(path.name, f"{len(records)} dictations, a multiple of {LIST_PAGE}: the list would end on an empty "
                              "page")
    for index, (author, instructions) in enumerate(records):
        where = f"{path.name} record {index}"
        if not author.strip() or author != author.strip():
            report.add(where, f"author {author!r} is empty or has spaces at an end")
        if len(author) > MAX_AUTHOR:
            report.add(where, f"author {author!r} is longer than {MAX_AUTHOR} characters for its line in the list")
        check_instructions(where, instructions, report)
    return records


def check_entry_length(where, index, text, report):
    for group, limit, kind in ((HEADLINES, MAX_HEADLINE, "headline"), (BUTTONS, MAX_BUTTON, "button label")):
        if index in group and len(text) > limit:
            report.add(where, f"{len(text)} characters, more than {limit} for a {kind}: {text!r}")


def check_text_table(path, dictations, report):
    text = read_text(path, report)
    if text is None:
        return
    try:
        (names, screen_texts, colour_words), tail = fmt.parse_text_table(text)
    except ValueError as error:
        report.add(path.name, str(error))
        return
    check_tail(path.name, tail, report)
    if dictations is not None and len(names) != dictations:
        report.add(path.name, f"{len(names)} dictation names for {dictations} dictations")
    if len(screen_texts) != SCREEN_TEXTS:
        report.add(path.name, f"{len(screen_texts)} screen texts, {SCREEN_TEXTS} expected")
    if len(colour_words) != COLOUR_WORDS:
        report.add(path.name, f"{len(colour_words)} colour words, {COLOUR_WORDS} expected")
    for section, entries in (("name", names), ("screen text", screen_texts), ("colour word", colour_words)):
        for index, entry in enumerate(entries):
            where = f"{path.name} {section} {index}"
            trimmed = entry.rstrip(" ") if section == "screen text" and index == PAGE_COUNTER_PREFIX else entry
            if not trimmed.strip() or trimmed != trimmed.strip():
                report.add(where, f"{entry!r} is empty or has spaces at an end")
            if section == "name" and len(entry) > MAX_NAME:
                report.add(where, f"{len(entry)} characters, more than {MAX_NAME} for a list entry: {entry!r}")
            if section == "screen text":
                check_entry_length(where, index, entry, report)
    if len(screen_texts) > PAGE_COUNTER_PREFIX and not screen_texts[PAGE_COUNTER_PREFIX].endswith(" "):
        report.add(f"{path.name} screen text {PAGE_COUNTER_PREFIX}",
                   "the page counter prefix needs a trailing space before the page numbers")


def game_languages():
    """(index, name, code) of every language the game offers, as src/game/content/languages.h lists them."""
    source = (REPOSITORY / "src" / "game" / "content" / "languages.h").read_text(encoding="utf-8")
    return re.findall(r'\{"(\d\d)", "([^"]+)", "([a-z]+)"', source)


def check_languages(tables, locales, report):
    """The selector offers one language per text table, in index order, each under the display name of its
    locale, and every locale has a language."""
    offered = game_languages()
    if [index for index, _, _ in offered] != [table.stem for table in tables]:
        report.add("languages.h", f"offers {[i for i, _, _ in offered]}, the text tables are "
                                  f"{[t.stem for t in tables]}")
    names = {}
    for path in sorted(locales.glob("*.json")):
        try:
            locale = json.loads(path.read_text(encoding="utf-8"))
            names[locale["code"]] = locale["displayName"]
        except (ValueError, KeyError, TypeError) as error:
            report.add(path.name, f"does not read as a locale ({error})")
    for index, name, code in offered:
        if names.get(code) != name:
            report.add("languages.h", f"{index} {name!r} ({code}): its locale {code}.json is named {names.get(code)!r}")
    for code in sorted(set(names) - {code for _, _, code in offered}):
        report.add(f"{code}.json", "no language of the game uses this locale")
    return len(offered)


def check_kept_byte_for_byte(paths, report):
    """Git must not touch the line ends of these files (.gitattributes marks them -text)."""
    try:
        result = subprocess.run(["git", "-C", str(REPOSITORY), "check-attr", "text", "--"] + [str(p) for p in paths],
                                capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        print("note: git could not tell the attributes of these files; the .gitattributes rule was not checked")
        return
    for line in result.stdout.splitlines():
        if not line.endswith(": text: unset"):
            report.add(line.split(":")[0], "git may convert its line ends: mark it -text in .gitattributes")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", type=pathlib.Path, default=REPOSITORY / "assets" / "resources")
    parser.add_argument("--records", type=pathlib.Path, default=fmt.SHIPPED_RECORDS)
    parser.add_argument("--locales", type=pathlib.Path, default=REPOSITORY / "assets" / "locales")
    arguments = parser.parse_args()
    report = Report()
    catalogue = arguments.resources / "Dictations.txt"
    records = check_catalogue(catalogue, report) if catalogue.exists() else None
    if not catalogue.exists():
        report.add(catalogue.name, "missing")
    dictations = len(records) if records is not None else None
    try:
        shipped = fmt.read_shipped_records(arguments.records)
    except (OSError, ValueError) as error:
        report.add(arguments.records.name, f"the list of shipped records does not read: {error}")
        shipped = []
    if records is not None:
        check_unique(records, report, len(shipped))
        check_shipped_places(records, shipped, report)
        check_tiers(records, shipped, report)
        print_dictations(records, shipped)
    tables = sorted(arguments.resources.glob("[0-9][0-9].txt"))
    expected = [f"{index:02}.txt" for index in range(len(tables))]
    if [table.name for table in tables] != expected or len(tables) < 2:
        report.add("text tables", f"found {[t.name for t in tables]}, expected 00.txt, 01.txt, ... without gaps")
    for table in tables:
        check_text_table(table, dictations, report)
    languages = check_languages(tables, arguments.locales, report)
    check_kept_byte_for_byte([catalogue] + tables, report)
    for problem in report.problems:
        print(problem)
    tiers = ", ".join(f"{sum(r.tier == tier for r in shipped)} {tier}" for tier in fmt.TIERS)
    series = len({r.series for r in shipped})
    checked = (f"{dictations or 0} dictations ({tiers}; {series} series), {len(tables)} text tables, "
               f"{languages} languages")
    if report.problems:
        print(f"{len(report.problems)} problems ({checked})")
        sys.exit(1)
    print(f"resources are well formed ({checked})")


if __name__ == "__main__":
    main()
