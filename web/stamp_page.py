#!/usr/bin/python3
"""Gives one build of the page its version: the program's files copied under names that carry it, the page,
the web app manifest and its icons, and the service worker that keeps exactly these files for offline play.

Usage: stamp_page.py PAGE_FOLDER BUILD_FOLDER ASSETS_FOLDER LANGUAGES_HEADER

There is one manifest per language of the game, with the game's name in it as the language's text table
has it; the page links the one of the player's language. LANGUAGES_HEADER is the game's table of
languages (src/game/content/languages.h), which says which text table is which language.

The version is a digest of everything served, so any change makes a new one and a browser's cache can keep
every versioned file forever; only index.html and service-worker.js must be asked for again (README).
version.json lists the version's files for whoever deploys them: those of a first visit, and apart those the
page fetches only when asked (the worksheet's module).
"""

import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

PROGRAM = ["dictation.js", "dictation.wasm", "dictation.data"]
# The worksheet's module, fetched only when a player prints: kept for offline play once fetched, never
# before (version.json lists it apart, as "onDemand").
ON_DEMAND = ["worksheet.js", "worksheet.wasm"]
TEMPLATES = ["index.html", "service-worker.js", "manifest.webmanifest", "icon.svg"]
ICON_SIZES = [192, 512]
# The installed app's name is the main page's headline, its short name the list's and its description the
# first words of how to play; they are found by their English texts, on the same line of every table.
ENGLISH_TABLE = "01"
ENGLISH_NAME = "Graphic Dictation"
ENGLISH_SHORT_NAME = "Dictations"
ENGLISH_DESCRIPTION = "A dictation is a picture hidden in moves."
DEFAULT_LANGUAGE = "en"


def table_lines(file):
    return [line.rstrip("\r").removesuffix(";") for line in file.read_text(encoding="utf-8").split("\n")]


def line_of(lines, text, whole=True):
    for number, line in enumerate(lines):
        if line == text or (not whole and line.startswith(text)):
            return number
    sys.exit(f"the English table has no line \"{text}\"")


def names_by_language(assets, languages_header):
    """{code: (name, short name, description)} for every language with a text table and a locale."""
    tables = dict((code, index) for index, code in
                  re.findall(r'\{"(\d\d)", "[^"]*", "([a-z]+)"', languages_header.read_text(encoding="utf-8")))
    english = table_lines(assets / "resources" / f"{ENGLISH_TABLE}.txt")
    wanted = [line_of(english, ENGLISH_NAME), line_of(english, ENGLISH_SHORT_NAME),
              line_of(english, ENGLISH_DESCRIPTION, whole=False)]
    names = {}
    for locale in sorted((assets / "locales").glob("*.json")):
        code = json.loads(locale.read_text(encoding="utf-8"))["code"]
        if code not in tables:
            sys.exit(f"no text table for the locale {code} in {languages_header}")
        lines = table_lines(assets / "resources" / f"{tables[code]}.txt")
        names[code] = tuple(lines[number] for number in wanted)
    if DEFAULT_LANGUAGE not in names:
        sys.exit(f"no locale {DEFAULT_LANGUAGE}")
    return names


def digest(files):
    whole = hashlib.sha256()
    for file in files:
        whole.update(file.name.encode())
        whole.update(file.read_bytes())
    return whole.hexdigest()[:12]


def fill(template, values):
    for key, value in values.items():
        template = template.replace(f"@{key}@", value)
    return template


def main(page, build, assets, languages_header):
    names_of = names_by_language(assets, languages_header)
    version = digest([build / name for name in PROGRAM + ON_DEMAND] + [page / name for name in TEMPLATES] +
                     [languages_header] + sorted((assets / "resources").glob("0*.txt")))
    # Earlier versions' files go; a server keeps what it still serves.
    for old in (list(build.glob("dictation-*.*")) + list(build.glob("worksheet-*.*")) + list(build.glob("icon-*.png")) +
                list(build.glob("manifest-*"))):
        old.unlink()
    names = {}
    for name in PROGRAM + ON_DEMAND:
        stem, suffix = name.split(".")
        names[name] = f"{stem}-{version}.{suffix}"
        shutil.copyfile(build / name, build / names[name])
    icons = {}
    for size in ICON_SIZES:
        icons[size] = f"icon-{version}-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(page / "icon.svg"), "-o",
                        str(build / icons[size])], check=True)
    manifests = {}
    for code, (name, short_name, description) in names_of.items():
        manifests[code] = f"manifest-{version}-{code}.webmanifest"
        (build / manifests[code]).write_text(fill((page / "manifest.webmanifest").read_text(encoding="utf-8"), {
            "LANGUAGE": code,
            "NAME": json.dumps(name, ensure_ascii=False)[1:-1],
            "SHORT_NAME": json.dumps(short_name, ensure_ascii=False)[1:-1],
            "DESCRIPTION": json.dumps(description, ensure_ascii=False)[1:-1],
            "ICON192": icons[192],
            "ICON512": icons[512],
        }), encoding="utf-8")
    files = ["index.html", names["dictation.js"], names["dictation.wasm"], names["dictation.data"],
             *manifests.values(), icons[192], icons[512]]
    on_demand = [names[name] for name in ON_DEMAND]
    (build / "index.html").write_text(fill((page / "index.html").read_text(encoding="utf-8"), {
        "VERSION": version,
        "SCRIPT": names["dictation.js"],
        "WASM": names["dictation.wasm"],
        "DATA": names["dictation.data"],
        "PROGRAM_FILES": json.dumps({name: names[name] for name in ["dictation.wasm", "dictation.data", *ON_DEMAND]}),
        "MANIFEST": manifests[DEFAULT_LANGUAGE],
        "MANIFESTS": json.dumps(manifests),
        "ICON192": icons[192],
    }), encoding="utf-8")
    (build / "service-worker.js").write_text(fill((page / "service-worker.js").read_text(encoding="utf-8"), {
        "VERSION": version,
        "FILES": json.dumps(files),
        "ON_DEMAND": json.dumps(on_demand),
    }), encoding="utf-8")
    (build / "version.json").write_text(
        json.dumps({"version": version, "files": files, "onDemand": on_demand}, indent=2) + "\n", encoding="utf-8")
    print(f"The page's version {version}: {', '.join(files)}")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*(Path(argument) for argument in sys.argv[1:]))
